#include "engine/render/Renderer.h"

#include "engine/render/RenderBackend.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"

#include <cmath>

namespace engine {

namespace {

// Room for a full frame of a busy scene, so steady frames do not allocate.
constexpr size_t kReservedQuads = 1024;

// SDL refuses a whole call when one texture coordinate leaves 0..1, so a
// sprite whose rectangle pokes past its texture (a fill stretched from a tiny
// white picture) would blank its batch: coordinates are held to the edge.
float toEdge(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }

double area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}

Vertex toPixels(const Vertex& v, float flipHeight) {
    return {v.x, flipHeight - v.y, v.color, toEdge(v.u), toEdge(v.v)};
}

}  // namespace

Renderer::Renderer(RenderBackend* backend) : _backend(backend) {
    _batch.reserve(kReservedQuads * 4);
    _indices.reserve(kReservedQuads * 6);
    _flipHeight = static_cast<float>(_backend->pixelHeight());
}

Renderer::~Renderer() {
    if (_batchTexture) _batchTexture->release();
}

void Renderer::beginFrame(const Color4B& clear) {
    _batch.clear();
    _indices.clear();
    useTexture(nullptr);
    _counts = FrameCounts{};
    _lastDrawn = nullptr;
    _flipHeight = static_cast<float>(_backend->pixelHeight());
    _backend->clear(clear);
}

void Renderer::useTexture(Texture2D* texture) {
    if (texture == _batchTexture) return;
    flush();
    if (texture) texture->retain();
    if (_batchTexture) _batchTexture->release();
    _batchTexture = texture;
}

void Renderer::drawQuad(Texture2D* texture, const Vertex (&corners)[4]) {
    useTexture(texture);
    const int base = static_cast<int>(_batch.size());
    for (const Vertex& corner : corners) _batch.push_back(toPixels(corner, _flipHeight));
    // Bottom-left, bottom-right, top-left, then top-left, bottom-right, top-right.
    const int quad[6] = {base, base + 1, base + 2, base + 2, base + 1, base + 3};
    _counts.coveredPixels += area(corners[0], corners[1], corners[2]) + area(corners[2], corners[1], corners[3]);
    _indices.insert(_indices.end(), quad, quad + 6);
}

void Renderer::drawTriangles(Texture2D* texture, const Vertex* vertices, size_t count) {
    useTexture(texture);
    count -= count % 3;
    for (size_t i = 0; i < count; i += 3) _counts.coveredPixels += area(vertices[i], vertices[i + 1], vertices[i + 2]);
    for (size_t i = 0; i < count; ++i) {
        _indices.push_back(static_cast<int>(_batch.size()));
        _batch.push_back(toPixels(vertices[i], _flipHeight));
    }
}

void Renderer::flush() {
    if (_indices.empty()) return;
    TextureHandle handle = nullptr;
    // A texture that cannot be made in the backend draws nothing rather than a solid block.
    if (!_batchTexture || (handle = _batchTexture->handleFor(_backend))) {
        if (_counts.drawCalls > 0 && handle != _lastDrawn) ++_counts.textureSwitches;
        ++_counts.drawCalls;
        _lastDrawn = handle;
        _backend->drawGeometry(handle, _batch.data(), static_cast<int>(_batch.size()), _indices.data(),
                               static_cast<int>(_indices.size()));
    }
    _batch.clear();
    _indices.clear();
}

void Renderer::endFrame() {
    flush();
    useTexture(nullptr);
    _lastCounts = _counts;
    _backend->present();
}

int Renderer::pixelWidth() const { return _backend->pixelWidth(); }

int Renderer::pixelHeight() const { return _backend->pixelHeight(); }

std::vector<uint8_t> Renderer::readPixels() const { return _backend->readPixels(); }

bool Renderer::screenshot(const std::string& path) const {
    const std::vector<uint8_t> pixels = readPixels();
    const int w = pixelWidth();
    const int h = pixelHeight();
    if (pixels.size() != static_cast<size_t>(w) * h * 4) return false;
    return Image::savePng(path, w, h, pixels.data());
}

}  // namespace engine
