// Feeds any bytes to the streamed music path of the audio kit: the stream is
// opened, played looping for a few seconds and stopped, so every read, seek
// and restart the mixer does on the output's thread meets the damaged data.
// Whatever the pages claim after the headers, the playback must stay inside
// its buffers and end cleanly.

#include "SpeakerRig.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr size_t kMaxInput = 1 << 20;
// A few blocks past the length of a short stream, so the loop restarts it.
constexpr int kMixFrames = 4096;
constexpr int kMixPasses = 24;

}  // namespace

FIZZLE_SUPPRESS_VORBISFILE_LEAK

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    static SpeakerRig rig;
    audio::Sound* sound = rig.speaker->createStreamedSound(data, size);
    if (!sound) return 0;
    if (sound->frames() == 0 || (sound->channels() != 1 && sound->channels() != 2)) __builtin_trap();
    sound->setLoop(true);
    rig.speaker->play(sound);
    for (int pass = 0; pass < kMixPasses; ++pass) rig.out->advance(kMixFrames);
    sound->release();
    rig.speaker->pump();
    return 0;
}
