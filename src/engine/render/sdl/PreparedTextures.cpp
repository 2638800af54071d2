/*
 * Keeps tinted, already scaled copies of texture pieces, so that a piece drawn the same way frame
 * after frame can be drawn from its copy. copyFor counts the presents through which a key stays in
 * use and has make render the copy once the run is long enough. That count only moves when
 * presented is called, which also drops copies long out of use. The two rectangle tests at the end
 * tell whether a quad is a plain upright rectangle and give its rectangles in pixels.
 */
#include "engine/render/sdl/PreparedTextures.h"

#include <cmath>
#include <tuple>

namespace engine {

// The texture must stay the first field compared: forget relies on all keys of one texture lying
// side by side in the map.
bool PreparedTextures::Key::operator<(const Key& o) const {
    return std::make_tuple(texture, source.x, source.y, source.w, source.h, width, height, color.r, color.g, color.b,
                           color.a) < std::make_tuple(o.texture, o.source.x, o.source.y, o.source.w, o.source.h,
                                                      o.width, o.height, o.color.r, o.color.g, o.color.b, o.color.a);
}

SDL_Texture* PreparedTextures::copyFor(const Key& key) {
    Copy& copy = _copies[key];
    if (!copy.texture) {
        // A present without a use restarts the run: last used at 7, a use at 8 continues it, one
        // at 9 starts again from 9.
        if (copy.last + 1 < _presents) copy.since = _presents;
        // When make fails the texture stays null, so the next use tries again.
        if (_presents - copy.since >= kSteadyPresents) copy.texture = make(key);
    }
    copy.last = _presents;
    return copy.texture;
}

SDL_Texture* PreparedTextures::make(const Key& key) {
    SDL_Texture* made = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!made) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(key.texture, &blend);
    // Copied without blending, SDL's modulation writes the tinted colours and the faded alpha as they are.
    const bool done = SDL_SetRenderTarget(_renderer, made) == 0 &&
                      SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE) == 0 &&
                      SDL_SetTextureColorMod(key.texture, key.color.r, key.color.g, key.color.b) == 0 &&
                      SDL_SetTextureAlphaMod(key.texture, key.color.a) == 0 &&
                      SDL_RenderCopy(_renderer, key.texture, &key.source, nullptr) == 0;
    // Undone after a failure too, since the source texture and the renderer's target are shared
    // with other drawing.
    SDL_SetTextureColorMod(key.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.texture, 255);
    SDL_SetTextureBlendMode(key.texture, blend);
    SDL_SetRenderTarget(_renderer, target);
    if (!done) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    return made;
}

void PreparedTextures::presented() {
    ++_presents;
    if (_presents % kUnusedPresents != 0) return;
    for (auto it = _copies.begin(); it != _copies.end();) {
        // Sweeps run only every kUnusedPresents presents, so an idle copy lasts from that many to
        // just under twice as many.
        if (it->second.last + kUnusedPresents > _presents) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = _copies.erase(it);
    }
}

void PreparedTextures::forget(SDL_Texture* texture) {
    // The smallest possible key of this texture, so the walk starts at its first copy.
    for (auto it = _copies.lower_bound(
             Key{texture, {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}, INT32_MIN, INT32_MIN, Color4B(0, 0, 0, 0)});
         it != _copies.end() && it->first.texture == texture;) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = _copies.erase(it);
    }
}

void PreparedTextures::clear() {
    for (auto& [key, copy] : _copies) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    }
    _copies.clear();
}

bool PreparedTextures::uprightFill(const Vertex* q, SDL_FRect& target) {
    auto sameColor = [](const Color4B& a, const Color4B& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    // Bottom-left and bottom-right share a row (y down in pixels: the larger y), top ones another.
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[2].x || q[1].x != q[3].x ||
        !sameColor(q[0].color, q[1].color) || !sameColor(q[0].color, q[2].color) ||
        !sameColor(q[0].color, q[3].color)) {
        return false;
    }
    // Corners at x 10 and 30, y 50 and 20 give {10, 20, 20, 30}; fmin and fabs accept mirrored
    // quads as well.
    target = SDL_FRect{std::fmin(q[0].x, q[1].x), std::fmin(q[0].y, q[2].y), std::fabs(q[1].x - q[0].x),
                       std::fabs(q[0].y - q[2].y)};
    return target.w > 0.0f && target.h > 0.0f;
}

bool PreparedTextures::uprightRectangle(const Vertex* q, int textureWidth, int textureHeight, SDL_Rect& source,
                                        SDL_FRect& target) {
    if (!uprightFill(q, target) || q[0].v != q[1].v || q[2].v != q[3].v || q[0].u != q[2].u || q[1].u != q[3].u)
        return false;
    // Unmirrored: u grows with x, v with y.
    if (!(q[1].x > q[0].x && q[1].u > q[0].u && q[0].y > q[2].y && q[0].v > q[2].v)) return false;
    // Edges are rounded, not sizes, so neighbouring pieces meet: at width 10, u 0.25 to 0.5 gives
    // x 3, w 2, and 0.5 to 0.75 gives x 5, w 3.
    source.x = static_cast<int>(std::lround(q[0].u * textureWidth));
    source.y = static_cast<int>(std::lround(q[2].v * textureHeight));
    source.w = static_cast<int>(std::lround(q[1].u * textureWidth)) - source.x;
    source.h = static_cast<int>(std::lround(q[0].v * textureHeight)) - source.y;
    return source.w > 0 && source.h > 0;
}

}  // namespace engine
