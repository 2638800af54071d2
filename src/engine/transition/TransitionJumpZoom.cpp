/*
 * Splits progress into three equal phases, each clamped to 0..1, and builds a scale and an offset
 * for each scene from them. Outside its own phase a value rests at 0 or 1, so no phase needs a
 * branch of its own.
 */
#include "engine/transition/TransitionJumpZoom.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kSmall = 0.5f;
}  // namespace

void TransitionJumpZoom::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float t = progress();
    const Size win = winSize();
    const Point centre(win.width * 0.5f, win.height * 0.5f);
    // Thirds: the old scene shrinks, both jump, the new scene grows.
    const float shrink = std::clamp(t * 3.0f, 0.0f, 1.0f);
    const float jump = easeInOut(std::clamp(t * 3.0f - 1.0f, 0.0f, 1.0f));
    const float grow = std::clamp(t * 3.0f - 2.0f, 0.0f, 1.0f);
    // Both scenes share this arc, which is zero at either end of the jump and peaks at a fifth of
    // the window height.
    const float hop = win.height * 0.2f * std::sin(kPi * jump);

    const float outScale = 1.0f - (1.0f - kSmall) * shrink;
    // Scaling about the centre applies before the translation, so the jump distance is not scaled.
    const AffineTransform outMove =
        AffineTransform::translation(-win.width * jump, hop).concat(about(centre, outScale, outScale, 0.0f));
    visitScene(_outScene, renderer, nodeToWorld, outMove, parentAlpha);

    // Until the jump starts, the incoming scene would lie wholly beyond the right edge.
    if (jump <= 0.0f) return;
    const float inScale = kSmall + (1.0f - kSmall) * grow;
    const AffineTransform inMove =
        AffineTransform::translation(win.width * (1.0f - jump), hop).concat(about(centre, inScale, inScale, 0.0f));
    visitScene(_inScene, renderer, nodeToWorld, inMove, parentAlpha);
}

}  // namespace engine
