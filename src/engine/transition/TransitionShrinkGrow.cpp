/*
 * Draws both scenes scaled about pivots at two thirds and one third of the window's width, with
 * sizes that add up to 1: at an eased progress of 0.25 they are 0.75 and 0.25.
 */
#include "engine/transition/TransitionShrinkGrow.h"

namespace engine {

void TransitionShrinkGrow::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float t = easeOut(progress());
    const Size win = winSize();
    const Point outPivot(win.width * 2.0f / 3.0f, win.height * 0.5f);
    const Point inPivot(win.width / 3.0f, win.height * 0.5f);
    const float outSize = 1.0f - t;
    if (outSize > 0.0f) {
        visitScene(_outScene, renderer, nodeToWorld, about(outPivot, outSize, outSize, 0.0f), parentAlpha);
    }
    if (t > 0.0f) visitScene(_inScene, renderer, nodeToWorld, about(inPivot, t, t, 0.0f), parentAlpha);
}

}  // namespace engine
