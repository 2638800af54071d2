#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// Collects the textured, tinted triangles of a frame and hands them to the
// backend in as few calls as it can: consecutive triangles with the same
// texture go out together.
class Renderer {
public:
    // The backend is not owned and must outlive the renderer.
    explicit Renderer(RenderBackend* backend);
    ~Renderer();

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame cleared to the colour.
    void beginFrame(const Color4B& clear);
    // Queues a quad: corners bottom-left, bottom-right, top-left, top-right. A null
    // texture draws a solid colour.
    void drawQuad(Texture2D* texture, const Vertex (&corners)[4]);
    // Queues triangles (three vertices each).
    void drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count);
    // Sends what is queued to the backend.
    void flush();
    // Flushes and shows the frame.
    void endFrame();

    // Window size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    // The last finished frame as RGBA bytes, top row first; empty when the backend cannot read it.
    std::vector<uint8_t> readPixels() const;
    // Writes the last finished frame as a PNG file; false on failure.
    bool screenshot(const std::string& path) const;

    RenderBackend* backend() const { return _backend; }

    // What a frame asked of the backend: a phone's GPU pays per draw call and
    // per change of texture.
    struct FrameCounts {
        int drawCalls = 0;
        int textureSwitches = 0;
        // Pixels covered by the frame's triangles, overlaps counted each time
        // (over the output's size: the overdraw in screens).
        double coveredPixels = 0.0;
    };
    // The counts of the last finished frame.
    const FrameCounts& lastFrameCounts() const { return _lastCounts; }

private:
    void useTexture(Texture2D* texture);

    RenderBackend* _backend;
    // Retained while its triangles wait in the batch.
    Texture2D* _batchTexture = nullptr;
    // Vertices already in backend pixels (y flipped).
    std::vector<Vertex> _batch;
    std::vector<int> _indices;
    FrameCounts _counts;
    FrameCounts _lastCounts;
    // The texture of the last draw call, for counting switches.
    TextureHandle _lastDrawn = nullptr;
    // The output height in pixels, taken at beginFrame; flips y.
    float _flipHeight = 0.0f;
};

}  // namespace engine
