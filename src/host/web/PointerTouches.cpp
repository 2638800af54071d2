/*
 * Turns pointer events into touch calls on the frame loop through a map of held pointers, which a
 * pointer enters on Down and leaves on Up, Cancel or cancelAll, freeing its touch id for the next
 * press.
 */
#include "host/web/PointerTouches.h"

#include "host/runner/FrameLoop.h"

namespace host {

void PointerTouches::handle(Phase phase, long pointer, const engine::Point& canvasPoint) {
    const auto held = _held.find(pointer);
    if (phase == Phase::Down) {
        if (held != _held.end()) return;
        const int id = freeTouchId();
        _held.emplace(pointer, Held{id, canvasPoint});
        _loop.touchDown(id, canvasPoint);
        return;
    }
    if (held == _held.end()) return;
    const int id = held->second.touchId;
    held->second.last = canvasPoint;
    switch (phase) {
        case Phase::Move:
            _loop.touchMove(id, canvasPoint);
            break;
        case Phase::Up:
            // Erasing invalidates held, so the id was copied out above.
            _held.erase(held);
            _loop.touchUp(id, canvasPoint);
            break;
        case Phase::Cancel:
            _held.erase(held);
            _loop.touchCancel(id, canvasPoint);
            break;
        case Phase::Down:
            break;
    }
}

void PointerTouches::cancelAll() {
    std::map<long, Held> held;
    // The map is already empty when the touchCancel calls run.
    held.swap(_held);
    for (const auto& entry : held) _loop.touchCancel(entry.second.touchId, entry.second.last);
}

int PointerTouches::freeTouchId() const {
    // With ids 0 and 2 in use this returns 1.
    for (int id = 0;; ++id) {
        bool used = false;
        for (const auto& entry : _held) used = used || entry.second.touchId == id;
        if (!used) return id;
    }
}

}  // namespace host
