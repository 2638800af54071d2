#pragma once

#include "frw/math/path.h"

#include <algorithm>
#include <cstdint>

// Small helpers for the two-value tweens and opacities of the play field.
namespace worldpath {

// Restarts path as a tween from one value to another with the path class's
// duration parameter (two values cover half of it).
template <class T>
void start(frw::math::path<T>& path, const T& from, const T& to, float duration) {
    path.clear();
    path.push(from);
    path.push(to);
    path._duration = duration;
    path.start();
}

template <class T>
bool finished(const frw::math::path<T>& path) {
    return path._state == frw::math::path<T>::kPathFinished;
}

// An opacity byte from a value that may stray outside 0..255.
inline uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

}  // namespace worldpath
