#pragma once

namespace engine {

class Touch;
class TouchEvent;

// Receiver of targeted touches. touchBegan decides whether the delegate claims
// the touch; only a claimed touch's moves, end or cancel reach the delegate.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // A finger went down; return true to claim this touch.
    virtual bool touchBegan(Touch* touch, TouchEvent* event) = 0;
    // A claimed touch moved.
    virtual void touchMoved(Touch* /*touch*/, TouchEvent* /*event*/) {}
    // A claimed touch ended (finger lifted).
    virtual void touchEnded(Touch* /*touch*/, TouchEvent* /*event*/) {}
    // A claimed touch was taken away by the system; no end follows.
    virtual void touchCancelled(Touch* /*touch*/, TouchEvent* /*event*/) {}
};

}  // namespace engine
