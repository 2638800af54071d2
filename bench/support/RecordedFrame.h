#pragma once

// A frame's draw list as the engine hands it to the SDL backend, recorded for
// a raw replay and for the frame's coverage (the fill limit's input).

#include "support/FillReference.h"

#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <vector>

namespace benchframe {

// One drawGeometry call as the engine made it.
struct Batch {
    SDL_Texture* texture;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The blend mode the engine drew it with (opaque pictures drawn one to one are copied).
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

// The SDL backend over a surface of the renderer's own layout that can keep
// the batches it is given, and knows which textures are of one colour.
class RecordingBackend final : public engine::SdlRenderBackend {
public:
    explicit RecordingBackend(SDL_Surface* surface)
        : SdlRenderBackend(SDL_CreateSoftwareRenderer(surface), surface, false) {}

    engine::TextureHandle createTexture(int width, int height, const uint8_t* rgba) override {
        engine::TextureHandle texture = SdlRenderBackend::createTexture(width, height, rgba);
        bool uniform = texture != nullptr;
        for (size_t i = 1; uniform && i < size_t(width) * height; ++i)
            uniform = std::memcmp(rgba, rgba + i * 4, 4) == 0;
        if (uniform) _uniform[static_cast<SDL_Texture*>(texture)] = SDL_Color{rgba[0], rgba[1], rgba[2], rgba[3]};
        return texture;
    }
    void drawGeometry(engine::TextureHandle texture, const engine::Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override {
        SdlRenderBackend::drawGeometry(texture, vertices, vertexCount, indices, indexCount);
        if (!_recording) return;
        const auto* sdl = reinterpret_cast<const SDL_Vertex*>(vertices);
        Batch batch{static_cast<SDL_Texture*>(texture), std::vector<SDL_Vertex>(sdl, sdl + vertexCount),
                    std::vector<int>(indices, indices + indexCount)};
        if (batch.texture) SDL_GetTextureBlendMode(batch.texture, &batch.blend);
        _batches.push_back(std::move(batch));
    }
    bool setRenderTarget(engine::TextureHandle target) override {
        if (_recording) _offscreen = true;
        return SdlRenderBackend::setRenderTarget(target);
    }

    void record(bool on) { _recording = on; }
    std::vector<Batch> takeBatches() { return std::move(_batches); }
    // True when a recorded frame drew off-screen, which the replay cannot.
    bool drewOffscreen() const { return _offscreen; }
    // The colour of a texture whose pixels are all alike.
    const SDL_Color* uniformColor(SDL_Texture* texture) const {
        auto found = _uniform.find(texture);
        return found == _uniform.end() ? nullptr : &found->second;
    }

private:
    bool _recording = false;
    bool _offscreen = false;
    std::vector<Batch> _batches;
    std::map<SDL_Texture*, SDL_Color> _uniform;
};

// The frame's coverage: opaque copies and untextured opaque fills are copied, the rest blended.
inline benchfill::Coverage coverageOf(const std::vector<Batch>& batches, int width, int height) {
    benchfill::Coverage coverage;
    for (const Batch& batch : batches) {
        for (size_t t = 0; t + 3 <= batch.indices.size(); t += 3) {
            const SDL_Vertex& a = batch.vertices[batch.indices[t]];
            const SDL_Vertex& b = batch.vertices[batch.indices[t + 1]];
            const SDL_Vertex& c = batch.vertices[batch.indices[t + 2]];
            const double area = benchfill::visibleArea(a.position.x, a.position.y, b.position.x, b.position.y,
                                                       c.position.x, c.position.y, width, height);
            const bool copied = batch.texture ? batch.blend == SDL_BLENDMODE_NONE : a.color.a == 255;
            (copied ? coverage.copied : coverage.blended) += area;
        }
    }
    return coverage;
}

}  // namespace benchframe
