/*
 * Blends a node's opacity between two byte values. FadeTo does the work: its start reads the
 * current opacity and update writes the blend, while FadeIn and FadeOut only fix both ends.
 */
#include "engine/action/ActionFade.h"

#include "engine/node/Node.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* action = new FadeTo();
    action->initWithDuration(duration, opacity);
    action->autorelease();
    return action;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _to = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    // Computed in float, so a fade may also fall: from 200 to 100, t = 0.25 gives 200 - 25 = 175.
    const float value = _from + (static_cast<float>(_to) - _from) * t;
    _target->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* action = new FadeIn();
    action->initWithDuration(duration, 255);
    action->autorelease();
    return action;
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow the base call, which has just stored the node's current opacity here.
    _from = 0;
}

FadeOut* FadeOut::create(float duration) {
    FadeOut* action = new FadeOut();
    action->initWithDuration(duration, 0);
    action->autorelease();
    return action;
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    _from = 255;
}

}  // namespace engine
