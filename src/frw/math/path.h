#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>
#include <vector>

namespace frw {
namespace math {

// Two floats that a path can tween, as positions and scales are.
struct vertex {
    float x = 0.0f;
    float y = 0.0f;

    vertex() = default;
    vertex(float vx, float vy) : x(vx), y(vy) {}

    vertex operator+(const vertex& o) const { return {x + o.x, y + o.y}; }
    vertex operator-(const vertex& o) const { return {x - o.x, y - o.y}; }
    vertex operator*(float s) const { return {x * s, y * s}; }
};

// A tween over key values of T (float, vertex or engine::Point): segment i
// runs from value i to value i + 1 in its own time (by default the duration
// divided by the number of values, so n values cover (n - 1) / n of it), with
// linear interpolation inside. Callers own paths by value: clear(), push the
// values, set _duration (and _loop), start(), then update(dt) every frame.
// update crosses at most one segment boundary per call and subtracts the
// overshoot from the next segment; a finished path keeps returning _last.
template <class T>
class path {
public:
    enum State { kPathIdle = 0, kPathComputed = 1, kPathRunning = 2, kPathFinished = 3 };

    // No values, duration 0.
    path() : path(0.0f, {}) {}
    // The values with default segment times; idle.
    path(float duration, std::vector<T> values)
        : _index(0),
          _segmentElapsed(0.0f),
          _duration(duration),
          _elapsed(0.0f),
          _totalTime(0.0f),
          _segmentTime(0.0f),
          _loop(false),
          _state(kPathIdle),
          _last() {
        for (const T& value : values) push(value);
    }

    // Appends a value with the default segment time.
    void push(const T& value) { push(value, -1.0f); }
    // Appends a value whose segment (from it to the next) takes time seconds.
    void push(const T& value, float time) {
        _values.push_back(value);
        _times.push_back(time);
    }

    // Fixes the segment times; false (state unchanged) without values or with duration 0.
    bool compute() {
        _elapsed = 0.0f;
        _totalTime = 0.0f;
        if (_values.empty() || _duration == 0.0f) return false;
        _state = kPathComputed;
        _segmentTime = _duration / static_cast<float>(_values.size());
        for (float& time : _times) {
            if (time < 0.0f) time = _segmentTime;
            _totalTime += time;
        }
        return true;
    }

    // Idle, no values, not looping.
    void clear() {
        _state = kPathIdle;
        _index = 0;
        _elapsed = 0.0f;
        _totalTime = 0.0f;
        _loop = false;
        _values.clear();
        _times.clear();
    }

    // Computes the path if it is idle and, when it is computed, runs it from the start.
    void start() {
        if (!_values.empty()) _segmentTime = _duration / static_cast<float>(_values.size());
        if (_state == kPathIdle && !compute()) return;
        _state = kPathRunning;
        _segmentElapsed = 0.0f;
        _index = 0;
        _elapsed = 0.0f;
    }

    // Advances a running path by dt and returns its value; progress, when
    // given, receives the fraction of the total time gone (0 once finished).
    T update(float dt, float* progress = nullptr) {
        switch (_state) {
            case kPathIdle:
                return first();
            case kPathComputed:
                _index = 0;
                _segmentElapsed = 0.0f;
                return first();
            case kPathRunning:
                return run(dt, progress);
            case kPathFinished:
                if (progress) *progress = 0.0f;
                return _last;
            default:
                return T();
        }
    }

    int _index;
    float _segmentElapsed;
    float _duration;
    float _elapsed;
    float _totalTime;
    float _segmentTime;
    bool _loop;
    int _state;
    std::vector<T> _values;
    std::vector<float> _times;
    T _last;

private:
    T first() const { return _values.empty() ? T() : _values.front(); }
    T lastValue() const { return _values.empty() ? T() : _values.back(); }

    T run(float dt, float* progress) {
        if (_duration == 0.0f) return lastValue();
        const size_t i = static_cast<size_t>(_index);
        if (_index < 0 || i >= _values.size() || i >= _times.size()) return lastValue();
        const float t = _times[i];
        _segmentElapsed += dt;
        _elapsed += dt;
        if (progress) *progress = _totalTime > 0.0f ? std::min(_elapsed / _totalTime, 1.0f) : 1.0f;
        // Never before the segment's start: the overshoot taken from it may exceed dt.
        const float f = t > 0.0f ? std::clamp(_segmentElapsed / t, 0.0f, 1.0f) : 1.0f;
        if (t < _segmentElapsed) {
            _segmentElapsed = t - _segmentElapsed;
            ++_index;
            if (static_cast<size_t>(_index) + 1 >= _values.size()) {
                _state = kPathFinished;
                if (!_loop) return lastValue();
                _state = kPathRunning;
                _segmentElapsed = 0.0f;
                _elapsed = 0.0f;
                _index = 0;
                return first();
            }
        }
        const T& from = _values[i];
        const T& to = i + 1 < _values.size() ? _values[i + 1] : from;
        _last = from + (to - from) * f;
        return _last;
    }
};

}  // namespace math
}  // namespace frw
