#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <vector>

namespace engine {

// A texture living in a backend; opaque to everything else.
using TextureHandle = void*;

// Where frames are drawn: a window or an off-screen surface. Everything the
// engine draws goes through this interface, so the core never sees the
// graphics library.
class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend();

    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Output size in pixels.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    // Fills the frame being drawn with a colour.
    virtual void clear(const Color4B& color) = 0;
    // Draws indexed triangles, vertices in pixels (origin top-left, y down),
    // blended by alpha and tinted by the vertex colours; a null texture draws
    // the vertex colours alone.
    virtual void drawGeometry(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) = 0;
    // Finishes the frame and shows it.
    virtual void present() = 0;
    // The last presented frame as RGBA bytes, top row first, pixelWidth() *
    // pixelHeight() * 4 of them; empty when the backend cannot read it back.
    virtual std::vector<uint8_t> readPixels() const = 0;

    // A new texture from RGBA bytes, top row first; null on failure.
    virtual TextureHandle createTexture(int width, int height, const uint8_t* rgba) = 0;
    // Frees a texture this backend created (its current generation only).
    virtual void destroyTexture(TextureHandle texture) = 0;

    // A texture of width x height pixels that can be drawn into (see
    // setRenderTarget) and drawn like any other; freed with destroyTexture.
    // Null when the backend cannot draw off-screen (the default).
    virtual TextureHandle createRenderTarget(int /*width*/, int /*height*/) { return nullptr; }
    // Sends what is drawn from now on into target (made by createRenderTarget),
    // or back into the frame for null; false when that is not possible.
    virtual bool setRenderTarget(TextureHandle target) { return target == nullptr; }

    // Forgets every texture (the drawing context was lost). Textures drawn
    // afterwards are created again from their pixels.
    void dropAllTextures();
    // Stamp of the backend's current set of textures: unique across all
    // backends and changed by dropAllTextures, so a handle remembered with its
    // stamp is known to be stale when the stamps differ.
    uint64_t textureGeneration() const { return _generation; }
    // The live backend whose current stamp this is, or null (dropped or destroyed).
    static RenderBackend* forGeneration(uint64_t generation);

protected:
    // Frees every texture the backend has made; called by dropAllTextures and
    // by derived destructors.
    virtual void destroyAllTextures() = 0;

private:
    uint64_t _generation;
};

}  // namespace engine
