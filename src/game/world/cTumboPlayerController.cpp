/*
 * Turns touches into a drag and a launch of the current ball. onCallback filters the touches and
 * passes them to touchBegan, touchMoved and touchEnded, which record the finger and the direction
 * towards it. In between, onUpdate moves the ball after the finger frame by frame, until the
 * release gives its body a velocity. _phase tells what the ball is doing, while _dragging tells
 * whether a finger holds it.
 */
#include "game/world/cTumboPlayerController.h"

#include "frw/callback/manager.h"
#include "frw/ipt/designPoint.h"
#include "frw/math/exact.h"
#include "frw/math/random.h"
#include "frw/time/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneGame.h"
#include "game/world/CollisionBody.h"
#include "game/world/ControllerSettings.h"
#include "game/world/cTumboBall.h"
#include "game/world/detail/Notify.h"

#include <algorithm>
#include <cmath>

// All controllers share these three, and each new one overwrites them from ControllerSettings, so
// the values here last only until the first is built.
double cTumboPlayerController::distanceToRun = 15.0;
double cTumboPlayerController::maxspeed = 30.0;
double cTumboPlayerController::kSpeed = 0.5;

namespace {

// A release closer than this to where the drag began is a tap, points.
constexpr float kTapDistance = 5.0f;
// A dragged ball this near the finger has arrived, points.
constexpr float kArrivedDistance = 10.0f;
// Speed of a dragged ball following the finger, points per second.
constexpr float kFollowSpeed = 220.0f;
// Launch speed per unit of kSpeed, points per second, and the longest frame the speed counts.
constexpr float kLaunchSpeed = 140.0f;
constexpr float kLongestFrame = 1.0f / 30.0f;

using frw::math::distance;

// The unit vector from a to b; zero when they coincide.
engine::Point unit(const engine::Point& a, const engine::Point& b) {
    const float d = distance(a, b);
    // Avoids a division by zero; a zero direction leaves the ball where it is.
    if (d <= 0.0f) return engine::Point(0.0f, 0.0f);
    return engine::Point((b.x - a.x) / d, (b.y - a.y) / d);
}

void rest(CollisionBody* body) {
    if (!body) return;
    body->setLinearVelocity(engine::Point(0.0f, 0.0f));
    body->setDensity(0.0f);
    body->setForce(engine::Point(0.0f, 0.0f));
}

}  // namespace

cTumboPlayerController::cTumboPlayerController() : _ball(nullptr), _phase(kIdle), _enabled(true), _dragging(false) {
    *frw::callback::manager::TouchBegan() += this;
    *frw::callback::manager::TouchMove() += this;
    *frw::callback::manager::TouchEnd() += this;
    ControllerSettings settings;
    settings.load();
    distanceToRun = settings.distanceToRun;
    maxspeed = settings.maxspeed;
    kSpeed = settings.kSpeed;
}

// The callbacks were given this object's pointer, so each one joined in the constructor must be
// left here.
cTumboPlayerController::~cTumboPlayerController() {
    *frw::callback::manager::TouchBegan() -= this;
    *frw::callback::manager::TouchMove() -= this;
    *frw::callback::manager::TouchEnd() -= this;
}

// The ball is borrowed: pass null before it is released, because later touches read its position.
void cTumboPlayerController::set(cTumboBall* ball) {
    _ball = ball;
    if (!ball) return;
    _dragStart = engine::Point(0.0f, 0.0f);
    _phase = kIdle;
}

void cTumboPlayerController::stop() {
    if (_ball) rest(_ball->getCollisionObject());
    _phase = kIdle;
}

bool cTumboPlayerController::pointInside(const engine::Point& p) const {
    const float dx = p.x - kCircleX;
    const float dy = p.y - kCircleY;
    return dx * dx + dy * dy < kCircleRadius * kCircleRadius;
}

engine::Point cTumboPlayerController::ballPosition() const { return _ball->position(); }

void cTumboPlayerController::onCallback(frw::callback::manager* kind) {
    const bool playing = !SceneGame::pause || SceneGame::disableball;
    if (!playing || !_ball || !_enabled) return;
    if (kind == frw::callback::manager::TouchBegan()) {
        touchBegan(frw::ipt::designPoint(kind));
    } else if (kind == frw::callback::manager::TouchMove()) {
        touchMoved(frw::ipt::designPoint(kind));
    } else if (kind == frw::callback::manager::TouchEnd()) {
        touchEnded();
    }
}

void cTumboPlayerController::touchBegan(const engine::Point& p) {
    // A launched ball that has left the circle cannot be caught again, wherever the finger is.
    if (!pointInside(p) || !pointInside(ballPosition())) return;
    // Must come before the phase is set, as stop puts it back to idle.
    stop();
    _dragging = true;
    _phase = kTouched;
    _dragStart = _dragCurrent = p;
    _direction = unit(ballPosition(), _dragCurrent);
}

void cTumboPlayerController::touchMoved(const engine::Point& p) {
    if (!_dragging) return;
    _dragCurrent = p;
    _phase = kDragging;
    _direction = unit(ballPosition(), _dragCurrent);
}

void cTumboPlayerController::touchEnded() {
    if (!_dragging) return;
    _dragging = false;
    _phase = kIdle;
    if (distance(_dragStart, _dragCurrent) < kTapDistance) return;
    // The ball has caught up with the finger: with distanceToRun at 15, a gap of 12 leaves it
    // lying where it was dragged.
    if (distance(ballPosition(), _dragCurrent) <= distanceToRun) return;
    _direction = unit(ballPosition(), _dragCurrent);
    _phase = kLaunched;
    // The length of the drag does not change the speed. With kSpeed at 0.5, a frame of 0.05 s
    // counts as 1/30 s and gives about 2.33.
    const float speed = std::min(frw::time::manager::_dtime, kLongestFrame) * kLaunchSpeed * static_cast<float>(kSpeed);
    if (CollisionBody* body = _ball->getCollisionObject()) {
        body->setLinearVelocity(engine::Point(_direction.x * speed, _direction.y * speed));
    }
    worldnotify::playSound(frw::math::random::Float() < 0.5f ? kSoundLaunch1 : kSoundLaunch2);
}

void cTumboPlayerController::onUpdate(float dt) {
    if (_phase == kTouched) {
        _phase = kDragging;
    } else if (_phase == kDragging && _ball) {
        follow(dt);
    }
}

void cTumboPlayerController::follow(float dt) {
    const engine::Point at = ballPosition();
    // A later move of the same finger resumes the drag, since _dragging stays set.
    if (distance(at, _dragCurrent) < kArrivedDistance && pointInside(_dragCurrent)) {
        _phase = kIdle;
        return;
    }
    const engine::Point next(at.x + _direction.x * kFollowSpeed * dt, at.y + _direction.y * kFollowSpeed * dt);
    // A finger outside the circle leads the ball only up to the edge, where it waits with the
    // phase still dragging.
    if (!pointInside(next)) return;
    _ball->setPosition(next.x, next.y);
    rest(_ball->getCollisionObject());
}

bool cTumboPlayerController::isDone() { return false; }
