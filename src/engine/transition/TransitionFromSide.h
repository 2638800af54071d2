#pragma once

#include "engine/transition/TransitionEffect.h"

namespace engine {

// The incoming scene enters from one side of the screen. It either moves in
// over the outgoing scene, which stays in place, or slides in together with
// it, pushing it out the opposite side.
class TransitionFromSide : public TransitionEffect {
public:
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

protected:
    // from: the side, as a unit step in window sizes ((-1, 0) is the left);
    // pushOut: the outgoing scene slides away too.
    TransitionFromSide(const Point& from, bool pushOut) : _from(from), _pushOut(pushOut) {}

private:
    Point _from;
    bool _pushOut;
};

// Moves in from the left over the outgoing scene.
class TransitionMoveInL : public TransitionFromSide {
public:
    TransitionMoveInL() : TransitionFromSide(Point(-1.0f, 0.0f), false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionMoveInL* create(float duration, Scene* incoming) {
        return createEffect<TransitionMoveInL>(duration, incoming);
    }
};

// Moves in from the right over the outgoing scene.
class TransitionMoveInR : public TransitionFromSide {
public:
    TransitionMoveInR() : TransitionFromSide(Point(1.0f, 0.0f), false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionMoveInR* create(float duration, Scene* incoming) {
        return createEffect<TransitionMoveInR>(duration, incoming);
    }
};

// Moves in from the top over the outgoing scene.
class TransitionMoveInT : public TransitionFromSide {
public:
    TransitionMoveInT() : TransitionFromSide(Point(0.0f, 1.0f), false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionMoveInT* create(float duration, Scene* incoming) {
        return createEffect<TransitionMoveInT>(duration, incoming);
    }
};

// Moves in from the bottom over the outgoing scene.
class TransitionMoveInB : public TransitionFromSide {
public:
    TransitionMoveInB() : TransitionFromSide(Point(0.0f, -1.0f), false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionMoveInB* create(float duration, Scene* incoming) {
        return createEffect<TransitionMoveInB>(duration, incoming);
    }
};

// Slides in from the left, pushing the outgoing scene out to the right.
class TransitionSlideInL : public TransitionFromSide {
public:
    TransitionSlideInL() : TransitionFromSide(Point(-1.0f, 0.0f), true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionSlideInL* create(float duration, Scene* incoming) {
        return createEffect<TransitionSlideInL>(duration, incoming);
    }
};

// Slides in from the right, pushing the outgoing scene out to the left.
class TransitionSlideInR : public TransitionFromSide {
public:
    TransitionSlideInR() : TransitionFromSide(Point(1.0f, 0.0f), true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionSlideInR* create(float duration, Scene* incoming) {
        return createEffect<TransitionSlideInR>(duration, incoming);
    }
};

// Slides in from the top, pushing the outgoing scene out at the bottom.
class TransitionSlideInT : public TransitionFromSide {
public:
    TransitionSlideInT() : TransitionFromSide(Point(0.0f, 1.0f), true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionSlideInT* create(float duration, Scene* incoming) {
        return createEffect<TransitionSlideInT>(duration, incoming);
    }
};

// Slides in from the bottom, pushing the outgoing scene out at the top.
class TransitionSlideInB : public TransitionFromSide {
public:
    TransitionSlideInB() : TransitionFromSide(Point(0.0f, -1.0f), true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionSlideInB* create(float duration, Scene* incoming) {
        return createEffect<TransitionSlideInB>(duration, incoming);
    }
};

}  // namespace engine
