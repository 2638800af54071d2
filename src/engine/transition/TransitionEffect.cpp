/*
 * Turns scheduled frame time into a progress value and supplies the drawing helpers that concrete
 * transitions share. Entering resets the clock and schedules tick, which adds up dt until progress
 * reaches 1 and then finishes the transition. Effects read progress() while drawing and place the
 * scenes through visitScene.
 */
#include "engine/transition/TransitionEffect.h"

#include "engine/director/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const char* const kTickKey = "engine::TransitionEffect::tick";
}  // namespace

void TransitionEffect::onEnter() {
    TransitionScene::onEnter();
    _elapsed = 0.0f;
    _progress = 0.0f;
    schedule(kTickKey, [this](float dt) { tick(dt); });
}

void TransitionEffect::tick(float dt) {
    _elapsed += dt;
    // A duration of zero or less completes on the first tick instead of dividing by it; an
    // overshoot such as 1.1 s of 1 s is clamped to 1.
    _progress = _duration > 0.0f ? std::min(1.0f, _elapsed / _duration) : 1.0f;
    if (_progress >= 1.0f) {
        // Stopped before finish() so that no later tick can finish the transition twice.
        unschedule(kTickKey);
        finish();
    }
}

Size TransitionEffect::winSize() { return Director::getInstance()->getWinSize(); }

Rect TransitionEffect::winRect() {
    const Size win = winSize();
    return Rect(0.0f, 0.0f, win.width, win.height);
}

void TransitionEffect::cornersOf(const Rect& r, Point (&corners)[4]) {
    corners[0] = Point(r.getMinX(), r.getMinY());
    corners[1] = Point(r.getMaxX(), r.getMinY());
    corners[2] = Point(r.getMinX(), r.getMaxY());
    corners[3] = Point(r.getMaxX(), r.getMaxY());
}

void TransitionEffect::visitScene(Scene* scene, Renderer* renderer, const AffineTransform& world,
                                  const AffineTransform& effect, float alpha) {
    if (alpha <= 0.0f) return;
    // The right-hand factor of concat applies first: world places the scene, then effect moves the
    // result in window points.
    scene->visit(renderer, effect.concat(world), alpha);
}

AffineTransform TransitionEffect::about(const Point& pivot, float sx, float sy, float degrees) {
    return AffineTransform::translation(pivot.x, pivot.y)
        .concat(AffineTransform::rotationClockwise(degrees))
        .concat(AffineTransform::scaling(sx, sy))
        .concat(AffineTransform::translation(-pivot.x, -pivot.y));
}

void TransitionEffect::drawCut(Renderer* renderer, const AffineTransform& world, float alpha) {
    visitScene(_progress < 0.5f ? _outScene : _inScene, renderer, world, AffineTransform::identity(), alpha);
}

// 12 columns on a 480 x 320 window give 8 rows; the minimum of 1 keeps callers from dividing by
// zero.
int TransitionEffect::rowsFor(int cols) {
    const Size win = winSize();
    if (win.width <= 0.0f) return cols;
    return std::max(1, static_cast<int>(std::lround(cols * win.height / win.width)));
}

float TransitionEffect::easeInOut(float t) { return t * t * (3.0f - 2.0f * t); }

float TransitionEffect::easeOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace engine
