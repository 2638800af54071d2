#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace host {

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

    // interval in seconds; presentWaits when presenting waits for the
    // display. Without a clock and a sleep, SDL's are used.
    FramePacing(double interval, bool presentWaits, Clock clock = {}, Sleep sleep = {});

    // Starts a frame: the seconds since the previous one started (one
    // interval for the first, which has nothing to measure).
    double beginFrame();
    // Ends the frame's work: waits for the next frame's slot.
    void endFrame();

    // Start-to-start times in seconds of the frames measured, in order.
    const std::vector<double>& frameTimes() const { return _frameTimes; }
    // "frame pacing: N frames, median X ms, 99th percentile Y ms (interval Z ms)".
    std::string summary() const;

    // The q-quantile (0..1) of a set of seconds, nearest rank; 0 for none.
    static double quantile(std::vector<double> seconds, double q);

private:
    double _interval;
    bool _presentWaits;
    Clock _clock;
    Sleep _sleep;
    double _lastStart = 0.0;
    double _nextSlot = 0.0;
    bool _started = false;
    std::vector<double> _frameTimes;
};

}  // namespace host
