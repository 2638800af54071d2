#pragma once

#include "engine/base/Geometry.h"

#include <vector>

// The eight areas of the world map as tap rectangles in layout units (320 x
// 480, origin top left, y down), in the order they are tried.
class WorldMapAree {
public:
    // One area: its rectangle and the area index it stands for.
    struct area {
        // Top-left corner and size, layout units.
        float x;
        float y;
        float width;
        float height;
        // The area of the game, 0 to 7.
        int index;

        // Where the area's markers appear: the middle of the rectangle,
        // a third of the way down.
        engine::Point anchor() const { return engine::Point(x + width * 0.5f, y + height / 3.0f); }
    };

    // The game's eight areas, 0 to 7.
    WorldMapAree();

    // The first area whose rectangle holds p strictly inside (a point on a
    // border belongs to none there), or null. The table owns the result.
    const area* find(const engine::Point& p) const;
    // The area with that index, or null when the table has none.
    const area* get(int index) const;

    // In table order.
    std::vector<area> _aree;
};
