/*
 * Forwards engine touches to the callback kinds for as long as the object lives, since
 * construction registers it and destruction removes it. Began, moved and ended each pick their
 * kind and share dispatch, which copies the touch into that kind before running it.
 */
#include "frw/ipt/manager.h"

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "frw/callback/manager.h"

namespace frw {
namespace ipt {

manager::manager() { engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true); }

manager::~manager() { engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this); }

bool manager::touchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    dispatch(callback::manager::TouchBegan(), touch, event);
    return true;
}

void manager::touchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    dispatch(callback::manager::TouchMove(), touch, event);
}

void manager::touchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    dispatch(callback::manager::TouchEnd(), touch, event);
}

void manager::touchCancelled(engine::Touch*, engine::TouchEvent*) {}

void manager::dispatch(callback::manager* kind, engine::Touch* touch, engine::TouchEvent* event) {
    const engine::Point location = touch->getLocationInView();
    // The kind carries the touch to its receivers, so every field must be set before
    // kind->dispatch runs; designPoint reads _x and _y from it.
    kind->_id = touch->getID();
    kind->_x = location.x;
    kind->_y = location.y;
    kind->_touch = touch;
    kind->_event = event;
    kind->dispatch(0.0f);
}

}  // namespace ipt
}  // namespace frw
