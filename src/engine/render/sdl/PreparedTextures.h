#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Vertex.h"

#include <SDL.h>

#include <cstdint>
#include <map>

namespace engine {

// Copies of textures prepared for SDL's software renderer, which has fast
// paths only for a picture copied one to one without modulation: a part of a
// texture scaled to the size it is drawn at, tinted and faded by the colour it
// is drawn with. SDL makes each copy itself (its own scaling and modulation,
// written without blending), so a prepared picture differs from the one drawn
// directly only by rounding. A copy is made once the same one has been asked
// for in a few presents in a row (a fade or a zoom changes every frame and
// is drawn directly) and freed when it has not been used for a while.
class PreparedTextures {
public:
    struct Key {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        int width = 0;
        int height = 0;
        Color4B color;
        bool operator<(const Key& other) const;
    };

    // Presents in a row a copy is asked for before it is made, and presents after its last use it is kept.
    static constexpr uint64_t kSteadyPresents = 3;
    static constexpr uint64_t kUnusedPresents = 120;

    // Copies are made on renderer in format (an SDL_PixelFormatEnum).
    PreparedTextures(SDL_Renderer* renderer, uint32_t format) : _renderer(renderer), _format(format) {}
    ~PreparedTextures() { clear(); }
    PreparedTextures(const PreparedTextures&) = delete;
    PreparedTextures& operator=(const PreparedTextures&) = delete;

    // The copy for key, drawn with blending and no modulation; null while it
    // is not yet worth making, or when it cannot be made.
    SDL_Texture* copyFor(const Key& key);
    // A frame was presented: counts presents and frees the copies long unused.
    void presented();
    // Frees the copies of a texture about to be destroyed, or all of them.
    void forget(SDL_Texture* texture);
    void clear();
    size_t size() const { return _copies.size(); }

    // The source rectangle (texels) and the target rectangle (pixels) of a quad
    // as the Renderer sends it (corners bottom-left, bottom-right, top-left,
    // top-right): true when it is upright, unmirrored and of one colour.
    static bool uprightRectangle(const Vertex* corners, int textureWidth, int textureHeight, SDL_Rect& source,
                                 SDL_FRect& target);

    // The same for a quad drawn without a texture: true when it is an upright rectangle of one colour.
    static bool uprightFill(const Vertex* corners, SDL_FRect& target);

private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        uint64_t since = 0;
        uint64_t last = 0;
    };
    SDL_Texture* make(const Key& key);

    SDL_Renderer* _renderer;
    uint32_t _format;
    std::map<Key, Copy> _copies;
    uint64_t _presents = 0;
};

}  // namespace engine
