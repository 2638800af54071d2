#include "host/runner/FramePacing.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace host {

void FrameTimeHistogram::add(double seconds) {
    const double bin = std::floor(std::max(0.0, seconds) / kBinSeconds);
    ++_bins[bin < static_cast<double>(kBins) ? static_cast<size_t>(bin) : kBins];
    ++_count;
    _longest = std::max(_longest, seconds);
}

double FrameTimeHistogram::quantile(double q) const {
    if (_count == 0) return 0.0;
    const size_t rank = std::max<size_t>(1, static_cast<size_t>(std::ceil(q * static_cast<double>(_count))));
    size_t seen = 0;
    for (size_t bin = 0; bin < kBins; ++bin) {
        seen += _bins[bin];
        if (seen >= rank) {
            // The slowest frames' bin is told exactly.
            if (seen == _count && _longest < static_cast<double>(bin + 1) * kBinSeconds) return _longest;
            return (static_cast<double>(bin) + 0.5) * kBinSeconds;
        }
    }
    return _longest;
}

namespace {

FramePacing::Clock sdlClock() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 origin = SDL_GetPerformanceCounter();
    return [=] { return static_cast<double>(SDL_GetPerformanceCounter() - origin) / ticksPerSecond; };
}

// The system's sleep wakes within a fraction of a millisecond: only the last
// fifth of a millisecond is waited out on the clock, which a late wake-up shortens.
void systemSleep(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (seconds > FramePacing::kSpinSeconds)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds - FramePacing::kSpinSeconds));
    while (Clock::now() < until) {
    }
}

}  // namespace

FramePacing::FramePacing(double interval, bool presentWaits, Clock clock, Sleep sleep)
    : _interval(interval > 0.0 ? interval : 1.0 / 60.0),
      _presentWaits(presentWaits),
      _clock(clock ? std::move(clock) : sdlClock()),
      _sleep(sleep ? std::move(sleep) : systemSleep) {}

double FramePacing::beginFrame() {
    const double start = _clock();
    double elapsed = _interval;
    if (!_started) {
        _started = true;
        _nextSlot = start;
    } else {
        elapsed = start - _lastStart;
        _frameTimes.add(elapsed);
    }
    _lastStart = start;
    _nextSlot += _interval;
    // Behind by more than a frame: the schedule starts again from here.
    if (start > _nextSlot) _nextSlot = start + _interval;
    return elapsed;
}

void FramePacing::endFrame() {
    const double rest = _nextSlot - _clock();
    // With vsync the present has waited already, unless it plainly did not (a hidden window).
    if (rest <= 0.0 || (_presentWaits && rest < _interval / 2.0)) return;
    _sleep(rest);
}

std::string FramePacing::summary() const {
    char text[160];
    std::snprintf(text, sizeof(text),
                  "frame pacing: %zu frames, median %.2f ms, 99th percentile %.2f ms (interval %.2f ms)",
                  _frameTimes.count(), _frameTimes.quantile(0.5) * 1000.0, _frameTimes.quantile(0.99) * 1000.0,
                  _interval * 1000.0);
    return text;
}

}  // namespace host
