/*
 * Turns a node by blending from the rotation read at the start. RotateTo works out a delta of at
 * most half a turn at that moment, while RotateBy uses its given delta unchanged.
 */
#include "engine/action/ActionRotate.h"

#include "engine/node/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* action = new RotateTo();
    action->initWithDuration(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    _end = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // The remainder lies within -180..180. From 350 to 10 the difference -340 becomes 20, so the
    // node turns forward through 360.
    _delta = std::remainder(_end - _start, 360.0f);
}

void RotateTo::update(float t) {
    // The end is the asked angle itself, not an equivalent one a turn away.
    _target->setRotation(t >= 1.0f ? _end : _start + _delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    RotateBy* action = new RotateBy();
    action->initWithDuration(duration, degrees);
    action->autorelease();
    return action;
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    // Not reduced to one turn: 720 makes two full turns.
    _delta = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) { _target->setRotation(_start + _delta * t); }

}  // namespace engine
