/*
 * Scales a node by blending each axis from the scale read at the start. The shared update needs
 * only start and delta, so ScaleBy reuses it and replaces just the deltas, treating the stored end
 * values as factors.
 */
#include "engine/action/ActionScale.h"

#include "engine/node/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = new ScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    // Worked out at the start, not at creation, so the action goes from whatever scale the node
    // has by then.
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float t) {
    const float x = _startX + _deltaX * t;
    const float y = _startY + _deltaY * t;
    // A uniform scale goes through setScale, which derived nodes may override.
    if (x == y) {
        _target->setScale(x);
    } else {
        _target->setScaleX(x);
        _target->setScaleY(y);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* action = new ScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the deltas set by the base call, whose start values it needs. With start 2 and
    // factor 3 the delta is 6 - 2 = 4, so t = 0.5 gives scale 4.
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

}  // namespace engine
