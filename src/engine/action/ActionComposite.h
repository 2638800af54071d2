#pragma once

#include "engine/action/Action.h"

#include <cstddef>
#include <vector>

namespace engine {

// Waits for its duration.
class DelayTime : public ActionInterval {
public:
    // An autoreleased wait of duration seconds.
    static DelayTime* create(float duration);
};

// Runs actions one after the other; its duration is the sum of theirs. An
// instant action in the list runs once when the sequence reaches it.
class Sequence : public ActionInterval {
public:
    // An autoreleased sequence of the actions (retained); null when the list
    // is empty or holds a null action.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // The same for actions given one by one.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, FiniteTimeAction* second, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, second, more...});
    }
    ~Sequence() override;
    // Second stage of a default-constructed sequence; false as create fails.
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> _actions;
    // When each action starts, in seconds from the start of the sequence.
    std::vector<float> _starts;
    size_t _current = 0;
};

// Runs actions side by side; its duration is the longest of theirs.
class Spawn : public ActionInterval {
public:
    // An autoreleased spawn of the actions (retained); null when the list is
    // empty or holds a null action.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    // The same for actions given one by one.
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, FiniteTimeAction* second, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, second, more...});
    }
    ~Spawn() override;
    // Second stage of a default-constructed spawn; false as create fails.
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    // An autoreleased repetition of action (retained); null when action is null.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    // Second stage of a default-constructed repeat; false when action is null.
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned _times = 0;
    unsigned _completed = 0;
};

// Runs an action again and again until it is stopped; never done.
class RepeatForever : public Action {
public:
    // An autoreleased endless repetition of action (retained); null when action is null.
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    // Second stage of a default-constructed repeat; false when action is null.
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

private:
    ActionInterval* _inner = nullptr;
};

}  // namespace engine
