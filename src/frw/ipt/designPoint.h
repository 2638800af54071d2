#pragma once

#include "engine/base/Geometry.h"

namespace frw {
namespace callback {
class manager;
}  // namespace callback

namespace ipt {

// A point in window pixels (origin top-left, y down) in the 320 x 480 design
// space: the exact inverse of how the screen draws a design point (its ratio
// and black band), so that a touch lands on what is drawn under the finger.
// Without a screen the window is the design space.
engine::Point designPoint(const engine::Point& window);

// The location of the touch a touch kind is dispatching, in the design space.
engine::Point designPoint(const callback::manager* touch);

}  // namespace ipt
}  // namespace frw
