#pragma once

#include "engine/action/Action.h"

#include <cstdint>

namespace engine {

// Changes the target's opacity from its value at the start to a given one over the duration.
class FadeTo : public ActionInterval {
public:
    // An autoreleased fade to opacity (0..255); initWithDuration is its second stage.
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t _from = 255;
    uint8_t _to = 255;
};

// Fades the target in from fully transparent to opaque over the duration.
class FadeIn : public FadeTo {
public:
    // An autoreleased fade in over duration seconds.
    static FadeIn* create(float duration);
    void startWithTarget(Node* target) override;
};

// Fades the target out from opaque to fully transparent over the duration.
class FadeOut : public FadeTo {
public:
    // An autoreleased fade out over duration seconds.
    static FadeOut* create(float duration);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
