#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace frw {
namespace res {

class sprite;

// A process-wide scroll offset and a list of sprites that follow it. Nothing
// reads these yet; update() is the hook where a scrolling scene would move them.
class scroll {
public:
    // Back to (0, 0).
    static void reset();
    // Sets the offset, then calls update().
    static void set(float x, float y);
    // Does nothing.
    static void update();
    // The offset, for reading and writing.
    static engine::Point& point();
    // Appends a sprite (not owned).
    static void push(sprite* s);

    static engine::Point _value;
    static std::vector<sprite*> _sprites;
};

}  // namespace res
}  // namespace frw
