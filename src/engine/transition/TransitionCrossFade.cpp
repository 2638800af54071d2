#include "engine/transition/TransitionCrossFade.h"

#include <cmath>

namespace engine {

void TransitionCrossFade::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float t = progress();
    visitScene(_outScene, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha);
    // Fading the picture of the whole scene, not each of its sprites, so that
    // overlapping sprites do not show through one another.
    if (_incoming.capture(renderer, _inScene, nodeToWorld)) {
        const uint8_t alpha = static_cast<uint8_t>(std::lround(255.0f * t * parentAlpha));
        Point to[4];
        cornersOf(winRect(), to);
        _incoming.drawRect(renderer, winRect(), to, Color4B(255, 255, 255, alpha));
    } else {
        visitScene(_inScene, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha * t);
    }
}

}  // namespace engine
