#pragma once

#include "engine/base/Geometry.h"

namespace host {

// A point of the game's 320 x 480 logical space (origin top-left, y down). Kept in
// double precision so that window pixels -> logical -> window pixels comes back exact.
struct LogicalPoint {
    double x = 0.0;
    double y = 0.0;
};

// Places the logical space on a window exactly where the game draws it: with
// the screen's design area of a window of that size (MyScreen::designArea),
// its ratios and its black bands.
class ScreenMapping {
public:
    // Window size in pixels; an empty window maps one to one.
    ScreenMapping(double windowWidth, double windowHeight);

    // A logical point in window pixels (UI coordinates: origin top-left, y down).
    engine::Point toWindow(const LogicalPoint& logical) const;
    // A window pixel point (UI coordinates) in logical units.
    LogicalPoint toLogical(const engine::Point& window) const;

private:
    double _scaleX;
    double _scaleY;
    double _offsetX;
    double _offsetY;
};

}  // namespace host
