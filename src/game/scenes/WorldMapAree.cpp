/*
 * Holds the map's fixed tap rectangles and looks them up by point or by area index.
 */
#include "game/scenes/WorldMapAree.h"

WorldMapAree::WorldMapAree()
    : _aree{{12.0f, 342.0f, 140.0f, 100.0f, 0}, {168.0f, 372.0f, 140.0f, 100.0f, 1}, {184.0f, 271.0f, 126.0f, 75.0f, 2},
            {20.0f, 246.0f, 132.0f, 78.0f, 3},  {166.0f, 186.0f, 115.0f, 70.0f, 4},  {18.0f, 151.0f, 120.0f, 70.0f, 5},
            {185.0f, 90.0f, 100.0f, 60.0f, 6},  {52.0f, 54.0f, 100.0f, 52.0f, 7}} {}

const WorldMapAree::area* WorldMapAree::find(const engine::Point& p) const {
    for (const area& a : _aree) {
        // With strict comparisons, x = 12 misses area 0 while 12.5 can hit it. The rectangles
        // don't overlap, so at most one matches.
        if (a.x < p.x && p.x < a.x + a.width && a.y < p.y && p.y < a.y + a.height) return &a;
    }
    return nullptr;
}

const WorldMapAree::area* WorldMapAree::get(int index) const {
    for (const area& a : _aree) {
        if (a.index == index) return &a;
    }
    return nullptr;
}
