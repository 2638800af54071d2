#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Changes the target's colour from its value at the start to a given one over the duration.
class TintTo : public ActionInterval {
public:
    // An autoreleased tint; initWithDuration is its second stage.
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    bool initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _to;
    Color3B _from;
};

// Adds signed amounts to the target's colour channels over the duration
// (each channel stays within 0..255).
class TintBy : public ActionInterval {
public:
    // An autoreleased tint; initWithDuration is its second stage.
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool initWithDuration(float duration, int deltaRed, int deltaGreen, int deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int _delta[3] = {0, 0, 0};
    Color3B _from;
};

}  // namespace engine
