#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

// Frame times gathered into bins of a hundredth of a millisecond, so that an
// hours-long session keeps its statistics in a fixed amount of memory. Times
// beyond the last bin are counted together, with the longest kept exactly.
class FrameTimeHistogram {
public:
    static constexpr double kBinSeconds = 0.00001;
    static constexpr size_t kBins = 25000;  // a quarter of a second

    void add(double seconds);
    size_t count() const { return _count; }
    // The q-quantile (0..1) by nearest rank, to the middle of its bin (the
    // longest time for the slowest bin); 0 for none.
    double quantile(double q) const;

private:
    std::vector<uint32_t> _bins = std::vector<uint32_t>(kBins + 1, 0);
    size_t _count = 0;
    double _longest = 0.0;
};

// Keeps a window session's frames at the director's interval and measures
// them. Each frame is given the real time since the previous one began; after
// its work the loop waits for the frame's slot on a steady schedule (a late
// frame moves the schedule on rather than hurrying the next ones). When the
// renderer waits for the display at each present (vsync), that wait paces the
// frames and no more is added unless the present plainly did not wait.
class FramePacing {
public:
    // Seconds on a steady clock, and a wait of about that many seconds.
    using Clock = std::function<double()>;
    using Sleep = std::function<void(double seconds)>;

    // The longest the default wait watches the clock rather than sleeping.
    static constexpr double kSpinSeconds = 0.0002;

    // interval in seconds; presentWaits when presenting waits for the
    // display. Without a clock and a sleep, SDL's clock and the system's
    // sleep are used (the last fifth of a millisecond watched on the clock).
    FramePacing(double interval, bool presentWaits, Clock clock = {}, Sleep sleep = {});

    // Starts a frame: the seconds since the previous one started (one
    // interval for the first, which has nothing to measure).
    double beginFrame();
    // Ends the frame's work: waits for the next frame's slot.
    void endFrame();

    // Start-to-start times of the frames measured.
    const FrameTimeHistogram& frameTimes() const { return _frameTimes; }
    // "frame pacing: N frames, median X ms, 99th percentile Y ms (interval Z ms)".
    std::string summary() const;

private:
    double _interval;
    bool _presentWaits;
    Clock _clock;
    Sleep _sleep;
    double _lastStart = 0.0;
    double _nextSlot = 0.0;
    bool _started = false;
    FrameTimeHistogram _frameTimes;
};

}  // namespace host
