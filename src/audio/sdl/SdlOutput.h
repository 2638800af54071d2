#pragma once

#include <cstdint>
#include <memory>

#include "audio/Output.h"
#include "audio/Speaker.h"

namespace audio {

// The default SDL audio device, opened at kSampleRate, 16-bit stereo (SDL
// converts if the device wants another format). The device's thread pulls
// from the source; destroying the output closes the device and waits for
// that thread to leave the source.
class SdlOutput : public Output {
public:
    ~SdlOutput() override;

    // Opens the device and starts it; false when SDL has no audio or the
    // device cannot be opened.
    bool start(Source& source) override;
    void setPaused(bool paused) override;

private:
    Source* _source = nullptr;
    uint32_t _device = 0;
    bool _subsystem = false;
};

// A speaker on the default SDL audio device; null when there is none or it
// cannot be opened, so the caller may fall back to a NullOutput.
std::unique_ptr<Speaker> openSdlSpeaker();

}  // namespace audio
