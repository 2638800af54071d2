#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

// An action that does all its work in one step and is then done.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const override;
};

// Calls a function once.
class CallFunc : public ActionInstant {
public:
    // An autoreleased action calling func; null when func is empty.
    static CallFunc* create(std::function<void()> func);
    // Second stage of a default-constructed action; false when func is empty.
    bool initWithFunction(std::function<void()> func);

    void update(float t) override;

private:
    std::function<void()> _func;
};

// Makes the target visible.
class Show : public ActionInstant {
public:
    // An autoreleased show.
    static Show* create();
    void update(float t) override;
};

// Makes the target invisible.
class Hide : public ActionInstant {
public:
    // An autoreleased hide.
    static Hide* create();
    void update(float t) override;
};

// Puts the target at a position.
class Place : public ActionInstant {
public:
    // An autoreleased placing at position; initWithPosition is its second stage.
    static Place* create(const Point& position);
    bool initWithPosition(const Point& position);
    void update(float t) override;

private:
    Point _position;
};

}  // namespace engine
