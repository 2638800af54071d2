#pragma once

#include "engine/transition/TransitionEffect.h"
#include "engine/transition/detail/SceneCapture.h"

#include <vector>

namespace engine {

// A wipe: a growing region of the screen shows the incoming scene over the
// outgoing one. This class wipes diagonally, from the top-left corner to the
// bottom-right one; the classes below give the other shapes.
class TransitionProgress : public TransitionEffect {
public:
    TransitionProgress() = default;
    // An autoreleased transition to incoming; null when init fails.
    static TransitionProgress* create(float duration, Scene* incoming) {
        return createEffect<TransitionProgress>(duration, incoming);
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

protected:
    // showsOutgoing: the region shows the outgoing scene over the incoming one.
    explicit TransitionProgress(bool showsOutgoing) : _showsOutgoing(showsOutgoing) {}
    // Appends the region for progress t as triangles in window points.
    virtual void region(float t, const Size& win, std::vector<Point>& triangles) const;

private:
    bool _showsOutgoing = false;
    detail::SceneCapture _top;
};

// Wipes from the left edge to the right.
class TransitionProgressHorizontal : public TransitionProgress {
public:
    TransitionProgressHorizontal() = default;
    // An autoreleased transition to incoming; null when init fails.
    static TransitionProgressHorizontal* create(float duration, Scene* incoming) {
        return createEffect<TransitionProgressHorizontal>(duration, incoming);
    }

protected:
    void region(float t, const Size& win, std::vector<Point>& triangles) const override;
};

// Wipes from the top edge down.
class TransitionProgressVertical : public TransitionProgress {
public:
    TransitionProgressVertical() = default;
    // An autoreleased transition to incoming; null when init fails.
    static TransitionProgressVertical* create(float duration, Scene* incoming) {
        return createEffect<TransitionProgressVertical>(duration, incoming);
    }

protected:
    void region(float t, const Size& win, std::vector<Point>& triangles) const override;
};

// A rectangle grows from the centre out to the edges.
class TransitionProgressInOut : public TransitionProgress {
public:
    TransitionProgressInOut() = default;
    // An autoreleased transition to incoming; null when init fails.
    static TransitionProgressInOut* create(float duration, Scene* incoming) {
        return createEffect<TransitionProgressInOut>(duration, incoming);
    }

protected:
    void region(float t, const Size& win, std::vector<Point>& triangles) const override;
};

// The outgoing scene shrinks into a rectangle at the centre.
class TransitionProgressOutIn : public TransitionProgress {
public:
    TransitionProgressOutIn() : TransitionProgress(true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionProgressOutIn* create(float duration, Scene* incoming) {
        return createEffect<TransitionProgressOutIn>(duration, incoming);
    }

protected:
    void region(float t, const Size& win, std::vector<Point>& triangles) const override;
};

// A hand sweeps counter-clockwise from twelve o'clock.
class TransitionProgressRadialCCW : public TransitionProgress {
public:
    TransitionProgressRadialCCW() = default;
    // An autoreleased transition to incoming; null when init fails.
    static TransitionProgressRadialCCW* create(float duration, Scene* incoming) {
        return createEffect<TransitionProgressRadialCCW>(duration, incoming);
    }

protected:
    void region(float t, const Size& win, std::vector<Point>& triangles) const override;
};

// A hand sweeps clockwise from twelve o'clock.
class TransitionProgressRadialCW : public TransitionProgress {
public:
    TransitionProgressRadialCW() = default;
    // An autoreleased transition to incoming; null when init fails.
    static TransitionProgressRadialCW* create(float duration, Scene* incoming) {
        return createEffect<TransitionProgressRadialCW>(duration, incoming);
    }

protected:
    void region(float t, const Size& win, std::vector<Point>& triangles) const override;
};

}  // namespace engine
