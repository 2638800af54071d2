#pragma once

#include "frw/math/path.h"

namespace frw {
namespace res {
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// The water that the drop bonus pours into the centre of the play field:
// it flows in, stays up for 10 s pulsing between 90 % and 100 % of its size,
// then drains away. While it is up (isShow) the centre swallows balls instead
// of ending the level. Owned by the balls manager.
class _WATER {
public:
    // Off, flowing in, the two halves of the pulse, draining.
    enum State { kIdle = 0, kFlowingIn = 1, kGrowing = 2, kShrinking = 3, kDraining = 4 };

    // The three sprites at the centre, invisible; state idle.
    _WATER();
    ~_WATER();
    _WATER(const _WATER&) = delete;
    _WATER& operator=(const _WATER&) = delete;

    // Starts the flow in; the first call puts the sprites into resources.
    void show(frw::res::manager* resources);
    // From the moment the water centre shows until it has drained.
    bool isShow() const { return _state >= kGrowing; }
    // Advances the effect by dt seconds.
    void update(float dt);
    // One of State.
    int getState() const { return _state; }
    // Seconds of the 10 the water has left before it drains.
    float getTimeLeft() const { return _time; }

private:
    frw::res::sprite* _in;
    frw::res::sprite* _centre;
    frw::res::sprite* _vortex;
    frw::math::path<float> _inPath;
    frw::math::path<float> _growPath;
    frw::math::path<float> _shrinkPath;
    frw::res::manager* _resources;
    float _time;
    float _angle;
    int _state;
};
