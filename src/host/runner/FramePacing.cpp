#include "host/runner/FramePacing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

namespace {

// SDL_Delay may oversleep by a scheduler tick: the last stretch is waited out
// by watching the clock.
constexpr double kSpinSeconds = 0.002;

FramePacing::Clock sdlClock() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 origin = SDL_GetPerformanceCounter();
    return [=] { return static_cast<double>(SDL_GetPerformanceCounter() - origin) / ticksPerSecond; };
}

void sdlSleep(double seconds) {
    if (seconds > kSpinSeconds) SDL_Delay(static_cast<Uint32>((seconds - kSpinSeconds) * 1000.0));
}

}  // namespace

FramePacing::FramePacing(double interval, bool presentWaits, Clock clock, Sleep sleep)
    : _interval(interval > 0.0 ? interval : 1.0 / 60.0),
      _presentWaits(presentWaits),
      _clock(clock ? std::move(clock) : sdlClock()),
      _sleep(sleep ? std::move(sleep) : sdlSleep) {}

double FramePacing::beginFrame() {
    const double start = _clock();
    double elapsed = _interval;
    if (!_started) {
        _started = true;
        _nextSlot = start;
    } else {
        elapsed = start - _lastStart;
        _frameTimes.push_back(elapsed);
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
    while (_clock() < _nextSlot) {
    }
}

double FramePacing::quantile(std::vector<double> seconds, double q) {
    if (seconds.empty()) return 0.0;
    const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<double>(seconds.size())));
    const size_t index = std::min(seconds.size() - 1, rank == 0 ? 0 : rank - 1);
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(index), seconds.end());
    return seconds[index];
}

std::string FramePacing::summary() const {
    char text[160];
    std::snprintf(text, sizeof(text),
                  "frame pacing: %zu frames, median %.2f ms, 99th percentile %.2f ms (interval %.2f ms)",
                  _frameTimes.size(), quantile(_frameTimes, 0.5) * 1000.0, quantile(_frameTimes, 0.99) * 1000.0,
                  _interval * 1000.0);
    return text;
}

}  // namespace host
