/*
 * Fills a rectangle with one colour by sending a single quad to the renderer. The colour given at
 * creation is split into the node's colour and opacity, so later changes to either show in the
 * next draw.
 */
#include "engine/node/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Named explicitly because the virtual init would lead back here without end. It sets the
    // window size and a centred anchor; the size is then replaced, so a 100 x 50 layer pivots at
    // (50, 25).
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    if (!renderer) return;
    const Color3B& color = getColor();
    // Adding 0.5 rounds to nearest: opacity 255 under a parent alpha of 0.5 gives 128.
    const Color4B tint(color.r, color.g, color.b, static_cast<uint8_t>(getOpacity() * parentAlpha + 0.5f));
    const float w = _contentSize.width;
    const float h = _contentSize.height;
    const Point corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({w, 0}), nodeToWorld.apply({0, h}),
                              nodeToWorld.apply({w, h})};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = Vertex{corners[i].x, corners[i].y, tint, 0.0f, 0.0f};
    renderer->drawQuad(nullptr, quad);
}

}  // namespace engine
