#pragma once

#include "engine/transition/TransitionEffect.h"
#include "engine/transition/detail/SceneCapture.h"

namespace engine {

// The incoming scene fades in over the outgoing one.
class TransitionCrossFade : public TransitionEffect {
public:
    // An autoreleased cross-fade to incoming; null when init fails.
    static TransitionCrossFade* create(float duration, Scene* incoming) {
        return createEffect<TransitionCrossFade>(duration, incoming);
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

private:
    detail::SceneCapture _incoming;
};

}  // namespace engine
