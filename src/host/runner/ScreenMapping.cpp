/*
 * Converts points between the game's logical space and window pixels with a scale and an offset
 * per axis, both taken once from the design area at construction.
 */
#include "host/runner/ScreenMapping.h"

#include "game/MyScreen.h"

namespace host {

ScreenMapping::ScreenMapping(double windowWidth, double windowHeight)
    : _scaleX(1.0), _scaleY(1.0), _offsetX(0.0), _offsetY(0.0) {
    // Fractions are dropped first, so a width of 0.5 counts as empty and keeps the one-to-one
    // mapping.
    const int width = static_cast<int>(windowWidth);
    const int height = static_cast<int>(windowHeight);
    if (width <= 0 || height <= 0) return;
    const MyScreen::DesignArea area = MyScreen::designArea(width, height);
    _scaleX = area.ratio.x;
    _scaleY = area.ratio.y;
    _offsetX = area.band.x;
    _offsetY = area.band.y;
}

engine::Point ScreenMapping::toWindow(const LogicalPoint& logical) const {
    return {static_cast<float>(logical.x * _scaleX + _offsetX), static_cast<float>(logical.y * _scaleY + _offsetY)};
}

// Undoes toWindow in reverse order: with scale 2 and offset 40, logical 20 becomes 80, and (80 -
// 40) / 2 gives 20 again.
LogicalPoint ScreenMapping::toLogical(const engine::Point& window) const {
    return {(window.x - _offsetX) / _scaleX, (window.y - _offsetY) / _scaleY};
}

}  // namespace host
