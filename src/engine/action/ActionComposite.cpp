/*
 * Combines actions into larger ones by passing time on to children. Sequence, Spawn and Repeat
 * have a fixed length and translate their own progress into that of their children, while
 * RepeatForever forwards raw frame time to its child. Children are retained at init and released
 * in the destructor. Since a child's update may stop or restart the composite, the run count is
 * read first and compared before the composite's state is touched again.
 */
#include "engine/action/ActionComposite.h"

#include <algorithm>

namespace engine {

// A child action runs between its startWithTarget and its stop, and has a
// target exactly then; the composites below use that to know which children
// still need stopping.

DelayTime* DelayTime::create(float duration) {
    DelayTime* action = new DelayTime();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* action = new Sequence();
    if (!action->initWithActions(actions)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) action->release();
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    // Both checks come before the first retain, so a refused list leaves nothing to undo, and a
    // second init cannot mix two lists.
    if (actions.empty() || !_actions.empty()) return false;
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) return false;
    float total = 0.0f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        _actions.push_back(action);
        // Durations 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
        _starts.push_back(total);
        total += action->getDuration();
    }
    return ActionInterval::initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
}

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped in update and later ones
    // have not started. After the last child, _current equals the size.
    if (_current < _actions.size() && _actions[_current]->getTarget()) _actions[_current]->stop();
    ActionInterval::stop();
}

// One large step may finish several children, and each still gets its start, its final update(1)
// and its stop, in order. With durations 1, 0 and 2, a first update at t = 0.5 means now = 1.5:
// the first two run to their ends and the third gets 0.5 / 2 = 0.25. At t = 1 the time comparison
// is bypassed, so float rounding cannot leave the last child unfinished.
void Sequence::update(float t) {
    const float now = t * _duration;
    const unsigned run = runCount();
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current];
        if (!action->getTarget()) action->startWithTarget(_target);
        const float start = _starts[_current];
        const float length = action->getDuration();
        // Each action starts where the previous one ended, so now >= start here
        // and an action of length 0 never takes this branch.
        if (t < 1.0f && now < start + length) {
            action->update((now - start) / length);
            return;
        }
        action->update(1.0f);
        // After an interruption, stop() has already dealt with the child or a restart has reset
        // _current, so stopping or advancing here would disturb the new state.
        if (interrupted(run)) return;
        action->stop();
        ++_current;
    }
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* action = new Spawn();
    if (!action->initWithActions(actions)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions) action->release();
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || !_actions.empty()) return false;
    if (std::find(actions.begin(), actions.end(), nullptr) != actions.end()) return false;
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        _actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    return ActionInterval::initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (FiniteTimeAction* action : _actions) {
        if (action->getTarget()) action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const float now = t * _duration;
    const unsigned run = runCount();
    for (FiniteTimeAction* action : _actions) {
        // A child that ended earlier has no target, so it is not updated again while longer ones
        // go on.
        if (!action->getTarget()) continue;
        const float length = action->getDuration();
        // With durations 1 and 4, t = 0.5 means now = 2: the first child is capped at 1 and
        // stopped below, the second gets 0.5. A child of length 0 goes straight to 1, which also
        // avoids dividing by zero.
        const float progress = (t < 1.0f && length > 0.0f) ? std::min(1.0f, now / length) : 1.0f;
        action->update(progress);
        if (interrupted(run)) return;
        if (progress >= 1.0f) action->stop();
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    Repeat* repeat = new Repeat();
    if (!repeat->initWithAction(action, times)) {
        repeat->release();
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action || _inner) return false;
    action->retain();
    _inner = action;
    _times = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With zero times the child is never started, and the total length of 0 ends the repeat on its
    // first step.
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const float rounds = t * static_cast<float>(_times);
    const unsigned run = runCount();
    // Finishes each round that has fully passed. With 3 times and t = 0.7, rounds is 2.1, so from
    // the start two rounds complete and the last line gives the third about 0.1. At t = 1 the
    // remaining rounds finish regardless of rounding, which also covers a child of length 0.
    while (_completed < _times && (t >= 1.0f || rounds >= static_cast<float>(_completed + 1))) {
        _inner->update(1.0f);
        if (interrupted(run)) return;
        _inner->stop();
        ++_completed;
        // Restarting resets the child's own progress, which a composite child needs to run again
        // from its beginning. After the last round it stays stopped.
        if (_completed < _times) _inner->startWithTarget(_target);
    }
    if (_completed < _times) _inner->update(rounds - static_cast<float>(_completed));
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    RepeatForever* repeat = new RepeatForever();
    if (!repeat->initWithAction(action)) {
        repeat->release();
        return nullptr;
    }
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action || _inner) return false;
    action->retain();
    _inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner->getTarget()) _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const unsigned run = runCount();
    // With no total length to take a fraction of, the child keeps its own clock and is stepped
    // directly.
    _inner->step(dt);
    if (interrupted(run) || !_inner->isDone()) return;
    // Start the next round with the time the last one ran over.
    const float overshoot = _inner->getElapsed() - _inner->getDuration();
    // The overshoot had to be read before this restart, because starting again sets the elapsed
    // time to 0.
    _inner->stop();
    _inner->startWithTarget(_target);
    // The first step after a start ignores its dt, so this one uses up that tick. If a 1 second
    // child reached 1.2, the step below then puts the new round at 0.2 instead of losing that
    // time.
    _inner->step(0.0f);
    // The zero step also runs the child's update, which may have stopped this action.
    if (interrupted(run)) return;
    _inner->step(overshoot);
}

// Never done by itself; it runs until something stops it.
bool RepeatForever::isDone() const { return false; }

}  // namespace engine
