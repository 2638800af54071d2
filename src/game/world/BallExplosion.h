#pragma once

#include "engine/base/Geometry.h"
#include "frw/math/path.h"

namespace frw {
namespace res {
class manager;
class managerBatch;
class sprite;
}  // namespace res
}  // namespace frw

// The burst of a normal ball: smoke, debris and a blast that grow, turn and
// fade out at the ball's place. Owned by its ball, made once with it and
// reused if it runs again.
class BallExplosion {
public:
    // Creates the three sprites, transparent and invisible, drawn through the
    // batch manager b above the balls; m is kept for the ball's other effects.
    BallExplosion(frw::res::manager* m, frw::res::managerBatch* b);
    // Takes the sprites out of the batch and releases them.
    ~BallExplosion();

    BallExplosion(const BallExplosion&) = delete;
    BallExplosion& operator=(const BallExplosion&) = delete;

    // Shows the sprites at p (logical coordinates) and starts the burst from its beginning.
    void run(const engine::Point& p);
    // Advances a running burst by dt seconds; once all three sprites have
    // faded out they are hidden and the burst stops.
    void update(float dt);
    // True from run() until the burst has ended.
    bool isRunning() const { return _running; }

    frw::res::sprite* _smoke;
    frw::res::sprite* _debris;
    frw::res::sprite* _blast;
    frw::math::path<float> _smokeScale;
    frw::math::path<float> _smokeAlpha;
    frw::math::path<float> _debrisScale;
    frw::math::path<float> _debrisAlpha;
    frw::math::path<float> _blastScale;
    frw::math::path<float> _blastAlpha;
    // Degrees, clockwise.
    float _smokeAngle;
    float _blastAngle;
    bool _running;
    frw::res::manager* _manager;
    frw::res::managerBatch* _batch;
};
