#pragma once

#include "engine/action/Action.h"

namespace engine {

// Turns the target to an angle (degrees, clockwise) the short way round over its duration.
class RotateTo : public ActionInterval {
public:
    // An autoreleased turn; initWithDuration is its second stage.
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end = 0.0f;
    float _start = 0.0f;
    float _delta = 0.0f;
};

// Turns the target by an angle (degrees, clockwise; may exceed a full turn) over its duration.
class RotateBy : public ActionInterval {
public:
    // An autoreleased turn; initWithDuration is its second stage.
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta = 0.0f;
    float _start = 0.0f;
};

}  // namespace engine
