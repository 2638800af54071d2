/*
 * Produces a timed, randomly directed shake as a signed amplitude times a small offset. start()
 * arms the timers, update() steps them and its caller then reads shift(). From idle the offset is
 * still (0, 0), so the first 0.1 s passes without a visible shift.
 */
#include "game/scenes/CurtainShake.h"

#include "frw/math/random.h"

namespace {

constexpr float kFlipTime = 0.1f;

}  // namespace

CurtainShake::CurtainShake() : _phase(0), _amplitude(0.0f), _timeLeft(0.0f), _flipTimer(0.0f), _offset(0.0f, 0.0f) {}

void CurtainShake::start(float amplitude, float seconds) {
    _flipTimer = kFlipTime;
    _timeLeft = seconds;
    _amplitude = amplitude;
    _phase = 1;
}

bool CurtainShake::update(float dt) {
    if (_amplitude == 0.0f) return false;
    _timeLeft -= dt;
    if (_timeLeft < 0.0f) {
        _amplitude = 0.0f;
        _phase = 0;
        _offset = engine::Point(0.0f, 0.0f);
    }
    if (_phase == 0) return true;
    _flipTimer -= 2.0f * dt;
    if (_flipTimer >= 0.0f) return true;
    _amplitude = -_amplitude;
    _flipTimer = kFlipTime;
    if (_phase == 1) {
        _phase = 2;
    } else {
        // A full phase pair has ended; (0, 0) may be drawn too, which rests the curtain for 0.1 s.
        _phase = 1;
        const int x = frw::math::random::Range(-1, 1);
        const int y = frw::math::random::Range(-1, 1);
        _offset = engine::Point(static_cast<float>(x), static_cast<float>(y));
    }
    return true;
}
