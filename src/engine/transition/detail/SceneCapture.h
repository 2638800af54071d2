#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/RenderBackend.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Node;
class Renderer;

namespace detail {

// One corner of a triangle cut from a captured picture: where it is drawn and
// which point of the captured scene it shows (both in window points), and its tint.
struct MappedVertex {
    Point to;
    Point from;
    Color4B color;
};

// A window-sized off-screen picture of a scene for effects that cut a scene
// into pieces (tiles, strips, wipes, a turning page). Taken anew each frame;
// the backend's picture is kept between frames and made again after the
// drawing context was lost.
class SceneCapture {
public:
    SceneCapture() = default;
    ~SceneCapture();
    SceneCapture(const SceneCapture&) = delete;
    SceneCapture& operator=(const SceneCapture&) = delete;

    // Draws scene, over opaque black, into the picture. False when the backend
    // cannot draw off-screen; nothing is drawn then.
    bool capture(Renderer* renderer, Node* scene, const AffineTransform& world);
    // Draws triangles of the picture, three vertices each.
    void drawMapped(Renderer* renderer, const MappedVertex* vertices, size_t count);
    void drawMapped(Renderer* renderer, const std::vector<MappedVertex>& vertices) {
        drawMapped(renderer, vertices.data(), vertices.size());
    }
    // Draws the part `from` of the picture into the quad `to` (corners
    // bottom-left, bottom-right, top-left, top-right).
    void drawRect(Renderer* renderer, const Rect& from, const Point (&to)[4], const Color4B& color);
    // Appends the two triangles drawRect draws, for drawing many pieces at once.
    static void appendRect(std::vector<MappedVertex>& vertices, const Rect& from, const Point (&to)[4],
                           const Color4B& color);

private:
    void dropTarget();

    RenderBackend* _backend = nullptr;
    TextureHandle _target = nullptr;
    uint64_t _generation = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace detail
}  // namespace engine
