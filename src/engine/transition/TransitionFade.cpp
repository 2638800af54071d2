/*
 * Shows one scene at a time under a full-window coloured quad whose opacity rises to the half-way
 * point and falls again, which hides the switch between the scenes.
 */
#include "engine/transition/TransitionFade.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming) {
    return create(duration, incoming, Color3B::black());
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    TransitionFade* fade = createEffect<TransitionFade>(duration, incoming);
    // The colour is set after init, and only on success, since createEffect returns null on
    // failure.
    if (fade) fade->_color = color;
    return fade;
}

void TransitionFade::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float t = progress();
    visitScene(t < 0.5f ? _outScene : _inScene, renderer, nodeToWorld, AffineTransform::identity(), parentAlpha);
    // The veil is opaque at half-time, when the scenes change places.
    const float veil = 1.0f - std::fabs(2.0f * t - 1.0f);
    // At t = 0.25 the veil is 0.5, so with a parentAlpha of 1 the quad's alpha rounds to 128.
    const Color4B color(_color.r, _color.g, _color.b, static_cast<uint8_t>(std::lround(255.0f * veil * parentAlpha)));
    Point corners[4];
    cornersOf(winRect(), corners);
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = Vertex{corners[i].x, corners[i].y, color, 0.0f, 0.0f};
    renderer->drawQuad(nullptr, quad);
}

}  // namespace engine
