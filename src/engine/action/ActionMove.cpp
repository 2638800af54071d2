/*
 * Moves a node along a straight line. Each update computes the position afresh from start and
 * delta, so rounding does not build up, and position changes made by others meanwhile are
 * overwritten. MoveTo only derives the delta and shares the update.
 */
#include "engine/action/ActionMove.h"

#include "engine/node/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    MoveBy* action = new MoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool MoveBy::initWithDuration(float duration, const Point& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float t) { _target->setPosition(_start + _delta * t); }

MoveTo* MoveTo::create(float duration, const Point& position) {
    MoveTo* action = new MoveTo();
    action->initWithDuration(duration, position);
    action->autorelease();
    return action;
}

bool MoveTo::initWithDuration(float duration, const Point& position) {
    _end = position;
    return ActionInterval::initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the _start just read by the base call. From (10, 0) to (30, 40) the delta is (20, 40).
    _delta = _end - _start;
}

}  // namespace engine
