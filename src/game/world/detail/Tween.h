#pragma once

#include "frw/math/path.h"
#include "game/world/detail/Paths.h"

#include <initializer_list>

// Float paths of several keys for the ball effects (two-key tweens: worldpath).
namespace tween {

// One key value of a path; a negative time takes the path's default segment time.
struct key {
    float value;
    float time = -1.0f;
};

// Rebuilds p from the keys over duration seconds, idle until started.
inline void fill(frw::math::path<float>& p, float duration, std::initializer_list<key> keys) {
    p.clear();
    for (const key& k : keys) p.push(k.value, k.time);
    p._duration = duration;
}

// Advances p by dt and returns its value; a path that has ended holds its last
// key value (the path itself would go on returning its last in-between value).
inline float advance(frw::math::path<float>& p, float dt) {
    const float value = p.update(dt);
    if (worldpath::finished(p) && !p._values.empty()) return p._values.back();
    return value;
}

}  // namespace tween
