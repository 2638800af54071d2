#pragma once

#include "engine/base/Geometry.h"
#include "frw/math/path.h"

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// One picture of a bonus effect: it turns at a steady speed while its scale
// and alpha follow their paths.
class BonusEffectLayer {
public:
    // Creates the sprite from a definition file's character, pushed into m, invisible, at scale 0.
    BonusEffectLayer(frw::res::manager* m, const char* file, const char* name);
    // Takes the sprite out of its manager and releases it.
    ~BonusEffectLayer();

    BonusEffectLayer(const BonusEffectLayer&) = delete;
    BonusEffectLayer& operator=(const BonusEffectLayer&) = delete;

    // Shows the sprite and restarts both paths.
    void run();
    // Turns by _speed x dt and applies the paths advanced by dt (a path that
    // has ended holds its last key value).
    void update(float dt);
    // True when both paths have ended.
    bool isDone();
    // Angle 0, scale 0, opacity 0, invisible.
    void reset();
    // Places the sprite (logical coordinates) / sets its draw priority.
    void position(const engine::Point& p);
    void priority(int z);

    frw::res::sprite* _sprite;
    frw::math::path<float> _scale;
    frw::math::path<float> _alpha;
    frw::res::manager* _manager;
    // Degrees, clockwise.
    float _angle;
    // Degrees per second.
    float _speed;
};
