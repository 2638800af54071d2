/*
 * Renders a scene into an off-screen target and draws triangles cut from the result. capture() has
 * to succeed before drawMapped() has anything to show; the target, its size and the backend
 * generation it belongs to are remembered together, so a change in one of them leads to a new
 * target. Both steps flush the renderer around direct backend calls to keep the drawing order
 * right.
 */
#include "engine/transition/detail/SceneCapture.h"

#include "engine/node/Node.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {
namespace detail {

SceneCapture::~SceneCapture() { dropTarget(); }

void SceneCapture::dropTarget() {
    // Only while the backend still holds this generation of textures: a lost
    // context or a destroyed backend has freed the picture already.
    if (_target && RenderBackend::forGeneration(_generation) == _backend) _backend->destroyTexture(_target);
    // Cleared even when nothing was destroyed, so a stale handle is never used again.
    _target = nullptr;
    _backend = nullptr;
}

bool SceneCapture::capture(Renderer* renderer, Node* scene, const AffineTransform& world) {
    RenderBackend* backend = renderer->backend();
    const int width = renderer->pixelWidth();
    const int height = renderer->pixelHeight();
    if (_target &&
        (backend != _backend || backend->textureGeneration() != _generation || width != _width || height != _height)) {
        // A target of another size or generation cannot be reused; dropping it lets the next block
        // make a new one.
        dropTarget();
    }
    if (!_target) {
        _target = backend->createRenderTarget(width, height);
        if (!_target) return false;
        _backend = backend;
        _generation = backend->textureGeneration();
        _width = width;
        _height = height;
    }
    // Geometry queued so far belongs to the current target and must be drawn before the switch.
    renderer->flush();
    if (!backend->setRenderTarget(_target)) return false;
    backend->clear(Color4B(0, 0, 0, 255));
    // Captured at full opacity; callers apply the parent's alpha through the vertex tint, so
    // passing it here would apply it twice.
    scene->visit(renderer, world, 1.0f);
    // The scene's queued geometry must reach the picture before the target is switched back.
    renderer->flush();
    backend->setRenderTarget(nullptr);
    return true;
}

void SceneCapture::drawMapped(Renderer* renderer, const MappedVertex* vertices, size_t count) {
    if (!_target) return;
    // Drops an incomplete last triangle: 7 vertices become 6.
    count -= count % 3;
    if (count == 0) return;
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    std::vector<Vertex> out(count);
    std::vector<int> indices(count);
    for (size_t i = 0; i < count; ++i) {
        // The backend takes pixels with y down; the picture's rows start at the top.
        const MappedVertex& v = vertices[i];
        // Both y values are flipped. With a height of 600, a point at y 0 is drawn at pixel row
        // 600 and reads texture coordinate 1, the bottom of the picture.
        out[i] = Vertex{v.to.x, h - v.to.y, v.color, v.from.x / w, 1.0f - v.from.y / h};
        indices[i] = static_cast<int>(i);
    }
    // The call below goes straight to the backend, so anything still queued has to be drawn first
    // to stay underneath.
    renderer->flush();
    _backend->drawGeometry(_target, out.data(), static_cast<int>(count), indices.data(), static_cast<int>(count));
}

void SceneCapture::drawRect(Renderer* renderer, const Rect& from, const Point (&to)[4], const Color4B& color) {
    std::vector<MappedVertex> vertices;
    appendRect(vertices, from, to, color);
    drawMapped(renderer, vertices);
}

void SceneCapture::appendRect(std::vector<MappedVertex>& vertices, const Rect& from, const Point (&to)[4],
                              const Color4B& color) {
    const Point bl(from.getMinX(), from.getMinY()), br(from.getMaxX(), from.getMinY());
    const Point tl(from.getMinX(), from.getMaxY()), tr(from.getMaxX(), from.getMaxY());
    // The two triangles share the diagonal from bottom-right to top-left, so those corners appear
    // twice. Each destination corner is paired with the same corner of the source, which is why
    // the order of `to` matters.
    vertices.insert(vertices.end(), {{to[0], bl, color},
                                     {to[1], br, color},
                                     {to[2], tl, color},
                                     {to[2], tl, color},
                                     {to[1], br, color},
                                     {to[3], tr, color}});
}

}  // namespace detail
}  // namespace engine
