/*
 * Builds the affine matrices that place and turn things, and composes and inverts them. Each
 * factory starts from the identity defaults and sets only the fields it needs.
 */
#include "engine/base/Geometry.h"

#include <cmath>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    AffineTransform t;
    // At 90 degrees cs is about 0 and sn 1, so (1, 0) maps to (0, -1), a clockwise turn with y up.
    t.a = cs;
    t.b = -sn;
    t.c = sn;
    t.d = cs;
    return t;
}

AffineTransform AffineTransform::concat(const AffineTransform& first) const {
    AffineTransform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a zero scale, has no inverse; the identity
    // avoids dividing by zero.
    if (det == 0.0f) return identity();
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

}  // namespace engine
