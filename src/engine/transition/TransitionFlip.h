#pragma once

#include "engine/transition/TransitionEffect.h"

namespace engine {

// The screen turns over like a card: the outgoing scene turns edge-on during
// the first half, the incoming one turns face-on during the second, darkening
// as they pass edge-on. The axis is vertical, horizontal or a diagonal;
// optionally the card also backs away and returns while it turns.
class TransitionFlip : public TransitionEffect {
public:
    // The axis the card turns around.
    enum class Axis { Vertical, Horizontal, Diagonal };

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

protected:
    TransitionFlip(Axis axis, bool zoom) : _axis(axis), _zoom(zoom) {}

private:
    Axis _axis;
    bool _zoom;
};

// Horizontal flip: turns around the vertical axis.
class TransitionFlipX : public TransitionFlip {
public:
    TransitionFlipX() : TransitionFlip(Axis::Vertical, false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionFlipX* create(float duration, Scene* incoming) {
        return createEffect<TransitionFlipX>(duration, incoming);
    }
};

// Vertical flip: turns around the horizontal axis.
class TransitionFlipY : public TransitionFlip {
public:
    TransitionFlipY() : TransitionFlip(Axis::Horizontal, false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionFlipY* create(float duration, Scene* incoming) {
        return createEffect<TransitionFlipY>(duration, incoming);
    }
};

// Turns around the diagonal from the bottom-left to the top-right corner.
class TransitionFlipAngular : public TransitionFlip {
public:
    TransitionFlipAngular() : TransitionFlip(Axis::Diagonal, false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionFlipAngular* create(float duration, Scene* incoming) {
        return createEffect<TransitionFlipAngular>(duration, incoming);
    }
};

// Turns around the diagonal while backing away to half size and returning.
class TransitionZoomFlipAngular : public TransitionFlip {
public:
    TransitionZoomFlipAngular() : TransitionFlip(Axis::Diagonal, true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionZoomFlipAngular* create(float duration, Scene* incoming) {
        return createEffect<TransitionZoomFlipAngular>(duration, incoming);
    }
};

}  // namespace engine
