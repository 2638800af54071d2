#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Tag.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts it on its
// target, steps it every frame and stops it when it is done. An action runs on
// one target at a time.
class Action : public Ref {
public:
    // Binds the action to target and resets its progress.
    virtual void startWithTarget(Node* target);
    // Unbinds the action; called when it finishes or is removed.
    virtual void stop();
    // Advances the action by dt seconds of frame time.
    virtual void step(float dt);
    // Applies the action at progress t, 0 (start) to 1 (end).
    virtual void update(float t);
    // Whether the action has reached its end.
    virtual bool isDone() const;

    // The node the action runs on; null while it is not running.
    Node* getTarget() const { return _target; }
    // Tag to find the action by (kTagInvalid by default).
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    // Whether the action was stopped or restarted since `run` was read from
    // runCount(). Composites check it after calling into a child, whose
    // callback may have stopped them.
    bool interrupted(unsigned run) const { return run != _runCount; }
    unsigned runCount() const { return _runCount; }

    Node* _target = nullptr;
    int _tag = kTagInvalid;

private:
    unsigned _runCount = 0;
};

// An action with a known length.
class FiniteTimeAction : public Action {
public:
    // Length in seconds (0 for instant actions).
    float getDuration() const { return _duration; }
    // Changes the length; only before the action starts.
    void setDuration(float duration) { _duration = duration; }

protected:
    float _duration = 0.0f;
};

// An action spread over its duration. The frame in which it first steps shows
// its start (progress 0); later frames add their time. An action of duration 0
// jumps to its end on its first step.
class ActionInterval : public FiniteTimeAction {
public:
    // Sets the length in seconds (negative counts as 0).
    bool initWithDuration(float duration);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Seconds counted since the action started.
    float getElapsed() const { return _elapsed; }

protected:
    float _elapsed = 0.0f;
    bool _firstTick = true;
};

}  // namespace engine
