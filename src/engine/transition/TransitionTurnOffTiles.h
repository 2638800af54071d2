#pragma once

#include "engine/transition/TransitionEffect.h"
#include "engine/transition/detail/SceneCapture.h"

#include <vector>

namespace engine {

// The outgoing scene breaks into tiles that switch off one by one in a random
// order (the same in every run), uncovering the incoming scene.
class TransitionTurnOffTiles : public TransitionEffect {
public:
    // An autoreleased transition to incoming; null when init fails.
    static TransitionTurnOffTiles* create(float duration, Scene* incoming) {
        return createEffect<TransitionTurnOffTiles>(duration, incoming);
    }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

private:
    // For each tile, the share of the effect after which it is off.
    std::vector<float> _offAt;
    int _cols = 0;
    int _rows = 0;
    detail::SceneCapture _outgoing;
};

}  // namespace engine
