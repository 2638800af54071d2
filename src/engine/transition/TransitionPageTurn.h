#pragma once

#include "engine/transition/TransitionEffect.h"
#include "engine/transition/detail/SceneCapture.h"

namespace engine {

// The outgoing scene is a page turned forward: it curls up from the right edge,
// bottom corner first, and rolls over to the left, its shaded back showing,
// uncovering the incoming scene beneath.
class TransitionPageTurn : public TransitionEffect {
public:
    // An autoreleased transition to incoming; null when init fails.
    static TransitionPageTurn* create(float duration, Scene* incoming) {
        return createEffect<TransitionPageTurn>(duration, incoming);
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

private:
    detail::SceneCapture _page;
};

}  // namespace engine
