// Feeds any bytes to the Ogg Vorbis path of the audio kit: decoding, the limits
// on channels, rates and length, resampling, then a moment of mixing of
// whatever sound comes out. It must stay inside its buffers and never fill the
// memory, whatever the pages and headers claim.

#include "SpeakerRig.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr size_t kMaxInput = 1 << 20;
constexpr int kMixFrames = 4096;

}  // namespace

FIZZLE_SUPPRESS_VORBISFILE_LEAK

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    static SpeakerRig rig;
    audio::Sound* sound = rig.speaker->createSound(data, size);
    if (!sound) return 0;
    if (sound->frames() == 0 || (sound->channels() != 1 && sound->channels() != 2)) __builtin_trap();
    rig.speaker->play(sound);
    rig.out->advance(kMixFrames);
    sound->release();
    rig.speaker->pump();
    return 0;
}
