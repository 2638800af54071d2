#pragma once

#include "engine/transition/TransitionEffect.h"
#include "engine/transition/detail/SceneCapture.h"

namespace engine {

// The outgoing scene breaks into tiles that shrink and fade away in a wave
// crossing the screen diagonally, uncovering the incoming scene.
class TransitionFadeTiles : public TransitionEffect {
public:
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

protected:
    // towardTopRight: the wave starts at the bottom-left corner; else at the top-right.
    explicit TransitionFadeTiles(bool towardTopRight) : _towardTopRight(towardTopRight) {}

private:
    bool _towardTopRight;
    detail::SceneCapture _outgoing;
};

// Tiles fade in a wave toward the bottom-left corner.
class TransitionFadeBL : public TransitionFadeTiles {
public:
    TransitionFadeBL() : TransitionFadeTiles(false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionFadeBL* create(float duration, Scene* incoming) {
        return createEffect<TransitionFadeBL>(duration, incoming);
    }
};

// Tiles fade in a wave toward the top-right corner.
class TransitionFadeTR : public TransitionFadeTiles {
public:
    TransitionFadeTR() : TransitionFadeTiles(true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionFadeTR* create(float duration, Scene* incoming) {
        return createEffect<TransitionFadeTR>(duration, incoming);
    }
};

}  // namespace engine
