#pragma once

#include "engine/base/Ref.h"
#include "engine/touch/TouchDelegate.h"

namespace frw {
namespace callback {
class manager;
}  // namespace callback

namespace ipt {

// Turns every touch the engine delivers into the TouchBegan, TouchMove and
// TouchEnd callback kinds, at once. Claims every touch at priority 0 and
// swallows it, so delegates with a lower priority (menus) see touches first.
class manager : public engine::TouchDelegate, public engine::Ref {
public:
    // Registers with the engine's touch dispatcher.
    manager();
    // Unregisters.
    ~manager() override;

    // Dispatches TouchBegan; always claims the touch.
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    // Dispatches TouchMove.
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    // Dispatches TouchEnd.
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    // A cancelled touch dispatches nothing.
    void touchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    static void dispatch(callback::manager* kind, engine::Touch* touch, engine::TouchEvent* event);
};

}  // namespace ipt
}  // namespace frw
