/*
 * Offsets the two scenes by fractions of the window, easing the incoming one to rest at zero.
 */
#include "engine/transition/TransitionFromSide.h"

namespace engine {

void TransitionFromSide::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float away = 1.0f - easeOut(progress());
    const Size win = winSize();
    const Point inOffset(_from.x * win.width * away, _from.y * win.height * away);
    // Keeps the scenes one window apart: entering from the left with away at 0.5, they sit at -0.5
    // and +0.5 widths.
    const Point outOffset =
        _pushOut ? Point(inOffset.x - _from.x * win.width, inOffset.y - _from.y * win.height) : Point();
    visitScene(_outScene, renderer, nodeToWorld, AffineTransform::translation(outOffset.x, outOffset.y), parentAlpha);
    visitScene(_inScene, renderer, nodeToWorld, AffineTransform::translation(inOffset.x, inOffset.y), parentAlpha);
}

}  // namespace engine
