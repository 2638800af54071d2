#include "host/runner/ScreenMapping.h"

namespace host {

namespace {

constexpr double kLogicalWidth = 320.0;
constexpr double kLogicalHeight = 480.0;
constexpr double kTallAspect = 1.5;

}  // namespace

ScreenMapping::ScreenMapping(double windowWidth, double windowHeight) {
    _scaleX = windowWidth / kLogicalWidth;
    if (windowWidth > 0.0 && windowHeight / windowWidth >= kTallAspect) {
        _scaleY = windowWidth * kTallAspect / kLogicalHeight;
        _offsetY = (windowHeight - windowWidth * kTallAspect) * 0.5;
    } else {
        _scaleY = windowHeight / kLogicalHeight;
        _offsetY = 0.0;
    }
}

engine::Point ScreenMapping::toWindow(const LogicalPoint& logical) const {
    return {static_cast<float>(logical.x * _scaleX), static_cast<float>(logical.y * _scaleY + _offsetY)};
}

LogicalPoint ScreenMapping::toLogical(const engine::Point& window) const {
    LogicalPoint logical;
    if (_scaleX != 0.0) logical.x = window.x / _scaleX;
    if (_scaleY != 0.0) logical.y = (window.y - _offsetY) / _scaleY;
    return logical;
}

}  // namespace host
