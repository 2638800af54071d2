#pragma once

#include "engine/base/Geometry.h"

#include <cmath>

namespace frw {
namespace math {

// Lengths that come out the same to the bit on every processor and C library.
// std::hypot is only required to be close, and glibc, musl (the browser's) and
// the phone's libraries each round it their own way; a square root of the
// exact sum of the squares (floats squared in double lose nothing) is
// correctly rounded by IEEE 754 everywhere.
inline float length(float dx, float dy) {
    const double x = dx;
    const double y = dy;
    return static_cast<float>(std::sqrt(x * x + y * y));
}

inline float distance(const engine::Point& a, const engine::Point& b) { return length(a.x - b.x, a.y - b.y); }

}  // namespace math
}  // namespace frw
