#pragma once

#include <cstdint>
#include <vector>

#include "audio/Output.h"

namespace audio {

// An output without a device: mixing happens only when the caller advances it,
// so playback time follows the caller's clock exactly (headless runs, tests).
class NullOutput : public Output {
public:
    bool start(Source& source) override;
    void setPaused(bool paused) override;

    // Mixes the next `frames` frames into samples(); while paused (or before
    // start) they are silence and no playback moves on.
    void advance(int frames);
    // Advances by a span of time in seconds. The fraction of a frame left over
    // is carried to the next call, so many short steps mix as many frames as
    // one long step of the same total. A step is cut to kMaxStepSeconds.
    void advanceTime(double seconds);
    static constexpr double kMaxStepSeconds = 60.0;
    // With false, advance() moves every playback on without mixing (samples()
    // stays silent): the clock of a run nobody listens to. On at start.
    void setMixes(bool mixes) { _mixes = mixes; }
    // The interleaved stereo samples of the last advance (two per frame).
    const std::vector<int16_t>& samples() const { return _samples; }

private:
    Source* _source = nullptr;
    bool _paused = false;
    bool _mixes = true;
    double _carry = 0.0;
    std::vector<int16_t> _samples;
};

}  // namespace audio
