#pragma once

#include "engine/transition/TransitionEffect.h"
#include "engine/transition/detail/SceneCapture.h"

namespace engine {

// The outgoing scene splits into three strips that slide apart in alternate
// directions (columns up and down, rows left and right), uncovering the
// incoming scene.
class TransitionSplit : public TransitionEffect {
public:
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

protected:
    explicit TransitionSplit(bool columns) : _columns(columns) {}

private:
    bool _columns;
    detail::SceneCapture _outgoing;
};

// Splits into columns that slide up and down.
class TransitionSplitCols : public TransitionSplit {
public:
    TransitionSplitCols() : TransitionSplit(true) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionSplitCols* create(float duration, Scene* incoming) {
        return createEffect<TransitionSplitCols>(duration, incoming);
    }
};

// Splits into rows that slide left and right.
class TransitionSplitRows : public TransitionSplit {
public:
    TransitionSplitRows() : TransitionSplit(false) {}
    // An autoreleased transition to incoming; null when init fails.
    static TransitionSplitRows* create(float duration, Scene* incoming) {
        return createEffect<TransitionSplitRows>(duration, incoming);
    }
};

}  // namespace engine
