/*
 * Actions that finish in a single step. The step ignores the elapsed time and calls update with 1,
 * where each subclass does its work on the target or calls its function; isDone holds from the
 * outset.
 */
#include "engine/action/ActionInstant.h"

#include "engine/node/Node.h"

namespace engine {

void ActionInstant::step(float) { update(1.0f); }

bool ActionInstant::isDone() const { return true; }

CallFunc* CallFunc::create(std::function<void()> func) {
    CallFunc* action = new CallFunc();
    if (!action->initWithFunction(std::move(func))) {
        // Not autoreleased yet, so the reference from new is given back directly.
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool CallFunc::initWithFunction(std::function<void()> func) {
    // Calling an empty std::function throws, so it is refused here rather than when the action
    // runs.
    if (!func) return false;
    _func = std::move(func);
    return true;
}

void CallFunc::update(float) {
    // Copy: the function may drop the last reference to this action.
    std::function<void()> func = _func;
    func();
}

Show* Show::create() {
    Show* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float) { _target->setVisible(true); }

Hide* Hide::create() {
    Hide* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float) { _target->setVisible(false); }

Place* Place::create(const Point& position) {
    Place* action = new Place();
    action->initWithPosition(position);
    action->autorelease();
    return action;
}

bool Place::initWithPosition(const Point& position) {
    // Stored as an absolute position; the node's position at the start plays no part.
    _position = position;
    return true;
}

void Place::update(float) { _target->setPosition(_position); }

}  // namespace engine
