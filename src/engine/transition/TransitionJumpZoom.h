#pragma once

#include "engine/transition/TransitionEffect.h"

namespace engine {

// The outgoing scene shrinks to half size and jumps away to the left while the
// incoming one, at half size, jumps in from the right and grows to full size.
class TransitionJumpZoom : public TransitionEffect {
public:
    // An autoreleased transition to incoming; null when init fails.
    static TransitionJumpZoom* create(float duration, Scene* incoming) {
        return createEffect<TransitionJumpZoom>(duration, incoming);
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;
};

}  // namespace engine
