#pragma once

#include "engine/action/Action.h"

namespace engine {

// Runs an inner action with its progress reshaped by a curve; same duration.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    // Wraps action (retained) with a curve rate; false when action is null.
    bool initWithAction(ActionInterval* action, float rate);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // The curve's exponent.
    float getRate() const { return _rate; }

protected:
    // The inner action's progress at progress t.
    virtual float ease(float t) const = 0;

    ActionInterval* _inner = nullptr;
    float _rate = 1.0f;
};

// Starts slowly and speeds up: t to the power rate.
class EaseIn : public ActionEase {
public:
    // An autoreleased ease around action (retained); null when action is null.
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

// Starts fast and slows down: t to the power 1 / rate.
class EaseOut : public ActionEase {
public:
    // An autoreleased ease around action (retained); null when action is null.
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

// Slow at both ends, fast in the middle.
class EaseInOut : public ActionEase {
public:
    // An autoreleased ease around action (retained); null when action is null.
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

}  // namespace engine
