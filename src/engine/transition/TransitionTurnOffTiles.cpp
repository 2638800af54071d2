/*
 * Draws the incoming scene, then covers it with those tiles of the outgoing scene's picture whose
 * switch-off time has not come. The times are worked out on the first draw that gets a picture and
 * kept for later frames, so a tile that is off stays off as progress rises.
 */
#include "engine/transition/TransitionTurnOffTiles.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace engine {

namespace {

constexpr int kColumns = 12;

// A fixed shuffle of 0..count-1, so that every run turns the tiles off alike.
std::vector<int> shuffledOrder(int count) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    uint32_t state = 0x2545F491u;
    for (int i = count - 1; i > 0; --i) {
        // Unsigned arithmetic wraps, so the sequence is the same on every platform. The lowest
        // bits of such a generator repeat quickly, which is why the next line shifts them out.
        state = state * 1664525u + 1013904223u;
        std::swap(order[static_cast<size_t>(i)], order[(state >> 8) % static_cast<uint32_t>(i + 1)]);
    }
    return order;
}

}  // namespace

void TransitionTurnOffTiles::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    visitScene(_inScene, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha);
    if (!_outgoing.capture(renderer, _outScene, nodeToWorld)) {
        drawCut(renderer, nodeToWorld, parentAlpha);
        return;
    }
    if (_offAt.empty()) {
        _cols = kColumns;
        _rows = rowsFor(_cols);
        const int count = _cols * _rows;
        const std::vector<int> order = shuffledOrder(count);
        _offAt.resize(order.size());
        // Here order[rank] is the tile that goes off at that rank. With 96 tiles the first goes at
        // 1/96 and the last at 1, so all are present at progress 0 and none is left at 1.
        for (int rank = 0; rank < count; ++rank) _offAt[static_cast<size_t>(order[rank])] = (rank + 1.0f) / count;
    }
    const float t = progress();
    const Size win = winSize();
    const float tileW = win.width / _cols;
    const float tileH = win.height / _rows;
    const Color4B tint(255, 255, 255, static_cast<uint8_t>(255.0f * parentAlpha));
    std::vector<detail::MappedVertex> pieces;
    for (int row = 0; row < _rows; ++row) {
        for (int col = 0; col < _cols; ++col) {
            // Tiles are numbered row by row, matching the count used for the shuffle.
            if (t >= _offAt[static_cast<size_t>(row * _cols + col)]) continue;
            const Rect tile(col * tileW, row * tileH, tileW, tileH);
            Point to[4];
            cornersOf(tile, to);
            detail::SceneCapture::appendRect(pieces, tile, to, tint);
        }
    }
    _outgoing.drawMapped(renderer, pieces);
}

}  // namespace engine
