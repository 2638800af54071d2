#pragma once

#include "engine/action/Action.h"

namespace engine {

// Scales the target to a scale (x and y) over its duration.
class ScaleTo : public ActionInterval {
public:
    // An autoreleased scaling, uniform or per axis; initWithDuration is its second stage.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endX = 1.0f;
    float _endY = 1.0f;
    float _startX = 1.0f;
    float _startY = 1.0f;
    float _deltaX = 0.0f;
    float _deltaY = 0.0f;
};

// Multiplies the target's scale by a factor (x and y) over its duration; the
// factors take the place of the end scale.
class ScaleBy : public ScaleTo {
public:
    // An autoreleased scaling, uniform or per axis.
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
};

}  // namespace engine
