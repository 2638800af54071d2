/*
 * Provides the default action behaviour and the clock that turns frame time into progress for
 * timed actions. Starting and stopping both raise the run count, which is how a caller notices
 * that a callback ended or restarted its run.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    ++_runCount;
}

void Action::stop() {
    _target = nullptr;
    ++_runCount;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const { return true; }

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(duration, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0f;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    // The first step ignores dt, so progress begins at 0 however long that frame was.
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0.0f;
    } else {
        _elapsed += dt;
    }
    const float progress = _duration > 0.0f ? std::min(1.0f, _elapsed / _duration) : 1.0f;
    update(progress);
}

// Without the first-tick test, a duration of 0 would count as done before update(1) ran.
bool ActionInterval::isDone() const { return !_firstTick && _elapsed >= _duration; }

}  // namespace engine
