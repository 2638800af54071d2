// Feeds any bytes to the Ogg Vorbis path of the audio kit: decoding, the limits
// on channels, rates and length, resampling, then a moment of mixing of
// whatever sound comes out. It must stay inside its buffers and never fill the
// memory, whatever the pages and headers claim.

#include "audio/Speaker.h"
#include "audio/headless/NullOutput.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr size_t kMaxInput = 1 << 20;
constexpr int kMixFrames = 4096;

// One speaker for the whole run, on an output that mixes only when told.
struct Rig {
    Rig() {
        auto output = std::make_unique<audio::NullOutput>();
        out = output.get();
        speaker = audio::Speaker::create(std::move(output));
    }
    audio::NullOutput* out;
    std::unique_ptr<audio::Speaker> speaker;
};

}  // namespace

// libvorbisfile 1.3.7 itself loses 8 bytes when ov_open_callbacks refuses
// some damaged headers; the kit has nothing to free there. The library is
// built without frame pointers, so its frames name only the module. The
// tests' sanitizer run still sees a kit that forgets ov_clear.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    static Rig rig;
    audio::Sound* sound = rig.speaker->createSound(data, size);
    if (!sound) return 0;
    if (sound->frames() == 0 || (sound->channels() != 1 && sound->channels() != 2)) __builtin_trap();
    rig.speaker->play(sound);
    rig.out->advance(kMixFrames);
    sound->release();
    rig.speaker->pump();
    return 0;
}
