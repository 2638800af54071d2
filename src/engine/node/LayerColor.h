#pragma once

#include "engine/node/Layer.h"

namespace engine {

// A layer filled with one colour: a solid rectangle of its content size,
// drawn with its colour and opacity.
class LayerColor : public Layer {
public:
    // A new autoreleased window-sized layer of the colour (alpha = opacity).
    static LayerColor* create(const Color4B& color);
    // A new autoreleased layer of the colour, width x height points.
    static LayerColor* create(const Color4B& color, float width, float height);
    // Second stages of a default-constructed layer: init is transparent black,
    // initWithColor window-sized or width x height.
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;
};

}  // namespace engine
