/*
 * Advances a ball by one frame: the state step first, then the parts that trail it. step is a
 * state machine that carries the ball through intro, preview, play, alignment and burst, mostly
 * one transition per frame, while contacts and outside calls set some of its states. The shadow,
 * mouse, spark, explosion and shaking run on their own timers whatever the state, so a burst goes
 * on after the ball is hidden. Followers read position(), which is why they come after step.
 */
#include "game/world/cTumboBall.h"

#include "frw/math/exact.h"
#include "frw/math/random.h"
#include "frw/message/parameters.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneGame.h"
#include "game/world/BallExplosion.h"
#include "game/world/BallTypes.h"
#include "game/world/CollisionBody.h"
#include "game/world/Mouse.h"
#include "game/world/detail/BallLayout.h"
#include "game/world/detail/Notify.h"
#include "game/world/detail/Paths.h"

#include <algorithm>
#include <cmath>

// The ball's frame: the state step and the pieces that follow the ball.

namespace {

using namespace balllayout;
using worldpath::finished;
using worldpath::toByte;

// Serves as both opacity and scale of the waiting ball.
constexpr float kPreviewAlpha = 0.8f;
// The player ball has left the centre circle beyond this distance.
constexpr float kLeaveCentre = 20.0f;

}  // namespace

void cTumboBall::onUpdate(float dt) {
    if (SceneGame::pause) return;
    cTumboItem::onUpdate(dt);
    step(dt);
    // Has to follow step, whose alpha() call in the preview fade gives the shadow an opacity
    // again.
    if ((_state == kStatePreviewFade || _state == kStatePreview) && _shadow) _shadow->setOpacity(0);
    if (_type == kBallBonus) updateColourCycle(dt);
    // The reflex is in a manager only from the end of the slide, where stepAlign pushes it, until
    // its animation finishes and it is popped here.
    if (_reflex && _reflex->_manager) {
        _reflex->position(position());
        if (_reflex->isAnimationFinished()) {
            _reflex->setOpacity(0);
            _reflex->pop();
            _reflex->setVisible(false);
        }
    }
    updateFollowers();
    updateMouse(dt);
    updateSpark(dt);
    if (_explosion && _explosion->isRunning()) _explosion->update(dt);
    // Comes last, so the shadow and mouse were placed before this frame's shake moves the ball.
    updateVibration(dt);
}

void cTumboBall::step(float dt) {
    switch (_state) {
        case kStateWaitIntro:
            alpha(0.0f);
            position(kCentre);
            return;
        case kStateIntroDelay:
            alpha(0.0f);
            position(kCentre);
            _introDelay -= dt;
            if (_introDelay >= 0.0f) return;
            worldnotify::playSound(frw::math::random::Float() < 0.5f ? kSoundLaunch1 : kSoundLaunch2);
            // The flight ends where the body stands, so the body must be at its slot before the
            // delay runs out; until then only the sprite is held at the centre.
            worldpath::start(_introPosition, kCentre, _body ? _body->getPosition() : kCentre, kIntroDuration);
            worldpath::start(_introAlpha, 0.0f, 1.0f, kIntroDuration);
            _state = kStateIntroFlight;
            _introDelay = 0.0f;
            if (_mouse) _mouse->visible(true);
            return;
        case kStateIntroFlight: {
            const engine::Point p = _introPosition.update(dt);
            const float a = _introAlpha.update(dt);
            alpha(a);
            position(p);
            if (finished(_introPosition) && finished(_introAlpha)) place();
            return;
        }
        case kStateShow:
            _alphaProgress = 0.0f;
            _fadeSpeed = kFadeSpeed;
            _state = kStateComingUp;
            return;
        case kStatePreviewFade:
            _alphaProgress += dt * _fadeSpeed;
            if (_alphaProgress >= kPreviewAlpha) {
                _alphaProgress = kPreviewAlpha;
                _state = kStatePreview;
            }
            alpha(_alphaProgress);
            setScale(_alphaProgress);
            return;
        case kStateComingUp:
            _alphaProgress += dt * _fadeSpeed;
            if (_alphaProgress >= 1.0f) {
                _state = kStatePlay;
                // The moving body is built only at full size, so it starts from where the sprite
                // is now. The min() calls below keep an overshoot such as 1.05 from showing.
                buildBody(true, position(), 0.0001f);
            }
            alpha(std::min(_alphaProgress, 1.0f));
            setScale(std::min(_alphaProgress, 1.0f));
            return;
        case kStatePlaced:
            // Motion is cleared each frame so that a hit leaves no speed on a resting ball.
            if (_body) {
                _body->setLinearVelocity(engine::Point());
                _body->setImpulse(engine::Point());
            }
            return;
        case kStateAligning:
            stepAlign(dt);
            return;
        case kStatePlay:
            // _leftCentre latches, so the scene is told once per ball, when the body is more than
            // kLeaveCentre from the centre.
            if (!_leftCentre && _body) {
                const engine::Point d = _body->getPosition() - kCentre;
                if (frw::math::length(d.x, d.y) > kLeaveCentre) {
                    _leftCentre = true;
                    frw::message::parameters params;
                    params << 1;
                    worldnotify::send("GAMESCENE", 1, &params);
                }
            }
            return;
        case kStateDying:
            // Bursts on the first frame below zero: a delay of 0.1 s with 0.04 s frames gives
            // 0.06, 0.02, then -0.02, so the third. The points were already sent by dead().
            _deathDelay -= dt;
            if (_deathDelay >= 0.0f) return;
            showExplosion();
            _state = kStateExploding;
            return;
        case kStateExploding:
            setVisible(false);
            if (_shadow) _shadow->setVisible(false);
            if (_mouse) {
                // Hiding the ball hides its mouse too, so the mouse is shown again before it runs
                // off.
                _mouse->visible(true);
                _mouse->escape();
            }
            _state = kStateRemoving;
            return;
        case kStateRemoving:
            _state = kStateRemoved;
            return;
        case kStateFadingOut:
            // A fade starting from zero takes half a second; the clamp keeps the scale from going
            // negative.
            _alphaProgress += 2.0f * dt;
            if (_alphaProgress > 1.0f) {
                _alphaProgress = 1.0f;
                _state = kStateGone;
                // The body goes too, or the sprite would follow it back.
                setPosition(kParked.x, kParked.y);
                position(kParked);
            }
            setScale(1.0f - _alphaProgress);
            return;
        case kStateStopped:
            // Requested on each frame, so the shaking can outlast the one second of a single
            // request.
            startVibration(0.0f, 1.0f);
            if (_body) {
                _body->awake(false);
                _body->active(false);
                _body->setLinearVelocity(engine::Point());
                _body->setImpulse(engine::Point());
            }
            return;
        default:
            return;
    }
}

void cTumboBall::updateFollowers() {
    if (_shadow) _shadowPlacement.place(_shadow, position() + kShadowOffset);
}

void cTumboBall::updateMouse(float dt) {
    if (!_mouse) return;
    _mouse->follow(position());
    // The wake delay holds back only a placed ball's mouse; in other states it is updated at once,
    // which lets an escape run.
    if (_state == kStatePlaced && _mouseWakeDelay > 0.0f) {
        _mouseWakeDelay -= dt;
        if (_mouseWakeDelay > 0.0f) return;
    }
    const bool calling = _mouse->update(dt);
    // A call does not restart shaking that is already waiting or under way.
    if (calling && _state == kStatePlaced && _vibrationState <= 0) startVibration(0.0f, 0.4f);
}

void cTumboBall::showSpark(const engine::Point& p) {
    if (!_spark) return;
    _spark->position(p);
    _sparkAngle = 0.0f;
    _spark->rotation(0.0f);
    _sparkAlpha = 1.0f;
    _spark->setOpacity(255);
    _spark->setVisible(true);
}

void cTumboBall::updateSpark(float dt) {
    // Visibility doubles as the running flag. Losing 1.5 per second, the spark lasts about 0.67 s
    // and turns by about 20 in that time.
    if (!_spark || !_spark->isVisible()) return;
    _sparkAlpha -= 1.5f * dt;
    _sparkAngle += 30.0f * dt;
    _spark->rotation(_sparkAngle);
    _spark->setOpacity(toByte(_sparkAlpha * 255.0f));
    if (_sparkAlpha <= 0.0f) _spark->setVisible(false);
}

void cTumboBall::updateVibration(float dt) {
    // 0 is idle, 1 waits out the delay and 2 shakes; when the delay ends, shaking begins in the
    // same frame.
    if (_vibrationState == 1) {
        _vibrationDelay -= dt;
        if (_vibrationDelay < 0.0f) _vibrationState = 2;
    }
    if (_vibrationState != 2) return;
    _vibrationDuration -= dt;
    if (_vibrationDuration <= 0.0f) {
        position(_vibrationOrigin);
        _vibrationState = 0;
        return;
    }
    const float shake = static_cast<float>(frw::math::random::Range(-2, 2));
    const bool alongX = frw::math::random::Float() > 0.5f;
    // The offset is taken from the stored origin and not the current place, so shakes do not add
    // up to a drift; the end puts the ball back there.
    position(_vibrationOrigin + (alongX ? engine::Point(shake, 0.0f) : engine::Point(0.0f, shake)));
}

void cTumboBall::updateColourCycle(float dt) {
    if (_colours.empty()) return;
    const float t = _colourCycle.update(dt);
    const float o = static_cast<float>(getOpacity()) / 255.0f;
    for (frw::res::sprite* colour : _colours) colour->position(position());
    frw::res::sprite* current = _colours[static_cast<size_t>(_currentColour)];
    frw::res::sprite* next = _colours[static_cast<size_t>(_nextColour)];
    if (!finished(_colourCycle)) {
        // Cross-fade scaled by the ball's own opacity. With t = 0.25 and an opaque ball, the
        // current colour gets 0.6 (153) and the next 0.2 (51).
        current->setOpacity(toByte((1.0f - t) * o * 0.8f * 255.0f));
        next->setOpacity(toByte(t * o * 0.8f * 255.0f));
        return;
    }
    current->setOpacity(0);
    next->setOpacity(toByte(o * 0.8f * 255.0f));
    const int count = static_cast<int>(_colours.size());
    // Both indices move on together and wrap: of three colours, the pair 1, 2 becomes 2, 0. The
    // colour just faded in thus becomes the one to fade out, with no jump in brightness.
    _currentColour = (_currentColour + 1) % count;
    _nextColour = (_nextColour + 1) % count;
    worldpath::start(_colourCycle, 0.0f, 1.0f, kColourCycleDuration);
}
