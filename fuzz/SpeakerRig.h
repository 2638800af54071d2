// The speaker the audio fuzz targets play through: one for the whole run, on an
// output that mixes only when told, so each input is mixed for a known span.
#pragma once

#include "audio/Speaker.h"
#include "audio/headless/NullOutput.h"

#include <memory>

struct SpeakerRig {
    SpeakerRig() {
        auto output = std::make_unique<audio::NullOutput>();
        out = output.get();
        speaker = audio::Speaker::create(std::move(output));
    }
    audio::NullOutput* out;
    std::unique_ptr<audio::Speaker> speaker;
};

// libvorbisfile 1.3.7 itself loses 8 bytes when ov_open_callbacks refuses
// some damaged headers; the kit has nothing to free there. The library is
// built without frame pointers, so its frames name only the module. The
// tests' sanitizer run still sees a kit that forgets ov_clear.
#define FIZZLE_SUPPRESS_VORBISFILE_LEAK \
    extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile.so\n"; }
