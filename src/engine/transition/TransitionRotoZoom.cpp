#include "engine/transition/TransitionRotoZoom.h"

namespace engine {

namespace {
// Two turns on the way out and two on the way in.
constexpr float kTurnDegrees = 720.0f;
}  // namespace

void TransitionRotoZoom::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float t = progress();
    const Size win = winSize();
    const Point centre(win.width * 0.5f, win.height * 0.5f);
    const bool outgoing = t < 0.5f;
    // 1 at full size, 0 at the vanishing point in the middle of the effect.
    const float size = outgoing ? 1.0f - easeInOut(2.0f * t) : easeInOut(2.0f * t - 1.0f);
    if (size <= 0.0f) return;
    const float angle = (outgoing ? 1.0f : -1.0f) * kTurnDegrees * (1.0f - size);
    visitScene(outgoing ? _outScene : _inScene, renderer, nodeToWorld, about(centre, size, size, angle), parentAlpha);
}

}  // namespace engine
