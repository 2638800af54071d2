#pragma once

#include <map>

#include "engine/base/Geometry.h"

namespace host {

class FrameLoop;

// The page's pointers (fingers and the mouse's main button) as the engine's
// touches: each pointer held down gets the lowest touch id not in use, keeps
// it until it is lifted or cancelled, and only held pointers move. Points are
// canvas pixels (origin top-left, y down).
class PointerTouches {
public:
    // What a pointer did, as the page reports it.
    enum class Phase { Down = 0, Move = 1, Up = 2, Cancel = 3 };

    explicit PointerTouches(FrameLoop& loop) : _loop(loop) {}

    // Hands one pointer event to the loop's touch dispatch; events of pointers
    // not held (a move without a press, a second press) are dropped.
    void handle(Phase phase, long pointer, const engine::Point& canvasPoint);
    // Cancels every held touch (the page was hidden while fingers were down).
    void cancelAll();
    // How many pointers are held.
    size_t heldCount() const { return _held.size(); }

private:
    struct Held {
        int touchId;
        engine::Point last;
    };

    int freeTouchId() const;

    FrameLoop& _loop;
    std::map<long, Held> _held;
};

}  // namespace host
