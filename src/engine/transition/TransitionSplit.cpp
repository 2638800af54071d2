/*
 * Draws the incoming scene whole, then lays over it a fresh picture of the outgoing one, cut into
 * strips that are sent as a single batch. When no picture can be taken, drawCut() handles the
 * frame instead.
 */
#include "engine/transition/TransitionSplit.h"

#include <vector>

namespace engine {

namespace {
constexpr int kStrips = 3;
}  // namespace

void TransitionSplit::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    visitScene(_inScene, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha);
    if (!_outgoing.capture(renderer, _outScene, nodeToWorld)) {
        drawCut(renderer, nodeToWorld, parentAlpha);
        return;
    }
    // Accelerating, as strips that let go.
    const float p = progress();
    // Halfway through, the strips have moved a quarter of the window; at 1 they have moved its
    // full height or width and are out of it.
    const float shift = p * p;
    const Size win = winSize();
    const Color4B tint(255, 255, 255, static_cast<uint8_t>(255.0f * parentAlpha));
    std::vector<detail::MappedVertex> pieces;
    for (int i = 0; i < kStrips; ++i) {
        const float direction = (i % 2 == 0) ? 1.0f : -1.0f;
        Rect strip;
        Point offset;
        if (_columns) {
            // Multiplying first keeps the division in floating point; i / kStrips alone would be 0
            // for each strip.
            strip = Rect(win.width * i / kStrips, 0.0f, win.width / kStrips, win.height);
            offset = Point(0.0f, direction * shift * win.height);
        } else {
            strip = Rect(0.0f, win.height * i / kStrips, win.width, win.height / kStrips);
            offset = Point(direction * shift * win.width, 0.0f);
        }
        Point to[4];
        cornersOf(Rect(strip.origin.x + offset.x, strip.origin.y + offset.y, strip.size.width, strip.size.height), to);
        detail::SceneCapture::appendRect(pieces, strip, to, tint);
    }
    _outgoing.drawMapped(renderer, pieces);
}

}  // namespace engine
