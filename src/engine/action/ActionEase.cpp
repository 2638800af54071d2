/*
 * Plays an inner interval action along a curve: update receives the progress t, ease bends it and
 * the inner action gets the result. Start and stop are passed on too, so initWithAction must have
 * succeeded before the ease is started.
 */
#include "engine/action/ActionEase.h"

#include <cmath>

namespace engine {

namespace {

// Allocates an ease of type T around action; null when action is null.
template <typename T>
T* makeEase(ActionInterval* action, float rate) {
    T* ease = new T();
    if (!ease->initWithAction(action, rate)) {
        ease->release();
        return nullptr;
    }
    ease->autorelease();
    return ease;
}

}  // namespace

ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action, float rate) {
    // A second call fails as well, so the reference held in _inner is never overwritten and
    // leaked.
    if (!action || _inner) return false;
    action->retain();
    _inner = action;
    _rate = rate;
    return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { _inner->update(ease(t)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return makeEase<EaseIn>(action, rate); }

float EaseIn::ease(float t) const { return std::pow(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return makeEase<EaseOut>(action, rate); }

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / _rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return makeEase<EaseInOut>(action, rate); }

float EaseInOut::ease(float t) const {
    const float twice = t * 2.0f;
    if (twice < 1.0f) return 0.5f * std::pow(twice, _rate);
    return 1.0f - 0.5f * std::pow(2.0f - twice, _rate);
}

}  // namespace engine
