#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>

// The jolt of the result curtain as it lands: a shift of a few layout units
// whose sign flips every 0.05 s and whose direction, drawn from the game's
// random sequence, changes every 0.1 s, for a given time.
class CurtainShake {
public:
    // Idle, no shift.
    CurtainShake();

    // Shakes by `amplitude` layout units for `seconds`.
    void start(float amplitude, float seconds);
    // Advances the shake by dt seconds. True when it was running at the
    // start of the call: the caller then applies shift(), which is (0, 0) in
    // the call that ends the shake.
    bool update(float dt);
    // The current shift in layout units.
    engine::Point shift() const { return engine::Point(_amplitude * _offset.x, _amplitude * _offset.y); }

    // 0 idle; 1 and 2 alternate at every sign flip, a new direction is drawn when 2 ends.
    int32_t _phase;
    // Signed; 0 when idle.
    float _amplitude;
    // Seconds the shake still lasts.
    float _timeLeft;
    // Counts down at twice the frame time to the next sign flip.
    float _flipTimer;
    // Components -1, 0 or 1.
    engine::Point _offset;
};
