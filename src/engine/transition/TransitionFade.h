#pragma once

#include "engine/transition/TransitionEffect.h"

namespace engine {

// The outgoing scene fades out to a colour (black unless given), then the
// incoming scene fades in from it.
class TransitionFade : public TransitionEffect {
public:
    // An autoreleased fade through black to incoming; null when init fails.
    static TransitionFade* create(float duration, Scene* incoming);
    // The same through color.
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

private:
    Color3B _color = Color3B::black();
};

}  // namespace engine
