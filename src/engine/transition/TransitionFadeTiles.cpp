/*
 * Draws the incoming scene in full, then covers it with a captured picture of the outgoing one,
 * cut into a grid of tiles. Each tile's distance from the starting corner delays its own shrinking
 * and fading, and the tiles still visible are collected and drawn together.
 */
#include "engine/transition/TransitionFadeTiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kColumns = 12;
// Share of the duration one tile takes to vanish; the rest staggers the wave.
constexpr float kTileSpan = 0.4f;
}  // namespace

void TransitionFadeTiles::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float t = progress();
    visitScene(_inScene, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha);
    if (!_outgoing.capture(renderer, _outScene, nodeToWorld)) {
        // Without a picture there is nothing to cut up, so the plain change is drawn over the
        // incoming scene.
        drawCut(renderer, nodeToWorld, parentAlpha);
        return;
    }
    const Size win = winSize();
    const int cols = kColumns;
    const int rows = rowsFor(cols);
    const float tileW = win.width / cols;
    const float tileH = win.height / rows;
    // The largest possible fromStart, 18 for 12 x 8 tiles; at least 1 because it is a divisor.
    const float steps = static_cast<float>(std::max(1, cols + rows - 2));
    std::vector<detail::MappedVertex> pieces;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // 0 where the wave starts, 1 at the opposite corner.
            const int fromStart = _towardTopRight ? col + row : (cols - 1 - col) + (rows - 1 - row);
            // Starts spread over 0 to 0.6, so the last tile vanishes exactly at t = 1. A tile at
            // step 9 of 18 starts at 0.3 and is gone by 0.7.
            const float start = (fromStart / steps) * (1.0f - kTileSpan);
            const float gone = std::clamp((t - start) / kTileSpan, 0.0f, 1.0f);
            if (gone >= 1.0f) continue;
            const Rect tile(col * tileW, row * tileH, tileW, tileH);
            const float keep = 1.0f - gone;
            const Rect shrunk(tile.getMidX() - tileW * keep * 0.5f, tile.getMidY() - tileH * keep * 0.5f, tileW * keep,
                              tileH * keep);
            Point to[4];
            cornersOf(shrunk, to);
            const uint8_t alpha = static_cast<uint8_t>(std::lround(255.0f * keep * parentAlpha));
            // The source stays the full tile while the target shrinks, so its picture scales down
            // rather than being cropped.
            detail::SceneCapture::appendRect(pieces, tile, to, Color4B(255, 255, 255, alpha));
        }
    }
    _outgoing.drawMapped(renderer, pieces);
}

}  // namespace engine
