#pragma once

#include "engine/transition/TransitionEffect.h"

namespace engine {

// The outgoing scene shrinks toward a point right of the centre while the
// incoming one grows over it from a point left of the centre.
class TransitionShrinkGrow : public TransitionEffect {
public:
    // An autoreleased transition to incoming; null when init fails.
    static TransitionShrinkGrow* create(float duration, Scene* incoming) {
        return createEffect<TransitionShrinkGrow>(duration, incoming);
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;
};

}  // namespace engine
