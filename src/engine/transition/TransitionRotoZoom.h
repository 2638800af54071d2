#pragma once

#include "engine/transition/TransitionEffect.h"

namespace engine {

// The outgoing scene spins away into the centre; the incoming one spins out of
// it to full size.
class TransitionRotoZoom : public TransitionEffect {
public:
    // An autoreleased transition to incoming; null when init fails.
    static TransitionRotoZoom* create(float duration, Scene* incoming) {
        return createEffect<TransitionRotoZoom>(duration, incoming);
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;
};

}  // namespace engine
