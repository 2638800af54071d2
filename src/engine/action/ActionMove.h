#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target by a distance (points, in its parent's space) over its duration.
class MoveBy : public ActionInterval {
public:
    // An autoreleased move; initWithDuration is its second stage.
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point _delta;
    Point _start;
};

// Moves the target to a position over its duration, from wherever it is when it starts.
class MoveTo : public MoveBy {
public:
    // An autoreleased move; initWithDuration is its second stage.
    static MoveTo* create(float duration, const Point& position);
    bool initWithDuration(float duration, const Point& position);

    void startWithTarget(Node* target) override;

private:
    Point _end;
};

}  // namespace engine
