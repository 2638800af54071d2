/*
 * Draws the engine's triangle batches through an SDL_Renderer, with cheaper routes when that
 * renderer is SDL's software one. createTexture inspects the pixels once and files each texture as
 * opaque or of one colour, and the draw calls choose their route from those sets. drawGeometry
 * sends one-colour and untextured batches to drawFills, takes quads it can from prepared copies,
 * and leaves the remaining stretches to drawRun, which may pass them on to drawFadedRuns. Every
 * route keeps the order of the triangles in the batch, since later ones blend over earlier ones.
 * present() must be called each frame, because the prepared copies are aged by it.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

// The engine's vertex is laid out as SDL's, so batches go to SDL unconverted.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
// Equal size alone would not notice swapped fields, and the reinterpret_casts to SDL_Vertex below
// depend on each offset.
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position), "Vertex position");
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color), "Vertex colour");
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord), "Vertex texture coordinates");

namespace {

// Rows converted per texture upload step: the scratch stays small even for a
// large font page.
constexpr int kUploadRows = 64;

// The format the renderer draws fastest from: the target surface's for the
// software renderer (its blitters have fast paths only between the common
// 32-bit layouts, and none for RGBA bytes into ARGB), else the first the
// renderer lists. A 32-bit format with alpha is needed for blending.
Uint32 nativeFormat(const SDL_RendererInfo* info, const SDL_Surface* surface) {
    // The surface's own format wins over the renderer's list, but only with alpha and four bytes
    // per pixel; a surface without alpha falls through to the list.
    if (surface && SDL_ISPIXELFORMAT_ALPHA(surface->format->format) && surface->format->BytesPerPixel == 4)
        return surface->format->format;
    if (info) {
        for (Uint32 i = 0; i < info->num_texture_formats; ++i) {
            const Uint32 format = info->texture_formats[i];
            if (SDL_ISPIXELFORMAT_ALPHA(format) && SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_FOURCC(format))
                return format;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

// Pixels are in R, G, B, A byte order, so the alpha of pixel 2 is byte 11. One value below 255 is
// enough to disqualify the texture.
bool isOpaque(const uint8_t* rgba, size_t pixels) {
    for (size_t i = 0; i < pixels; ++i) {
        if (rgba[i * 4 + 3] != 255) return false;
    }
    return true;
}

// The colour of every pixel when they are all the same.
bool isUniform(const uint8_t* rgba, size_t pixels, Color4B& color) {
    // Comparing starts at the second pixel, so a 1x1 picture is always uniform. At least one pixel
    // must exist, and color is left untouched when false is returned.
    for (size_t i = 1; i < pixels; ++i) {
        if (std::memcmp(rgba + i * 4, rgba, 4) != 0) return false;
    }
    color = Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
    return true;
}

// The product is computed as int, so it cannot overflow, and the division rounds down: 128 with
// 128 gives 16384 / 255 = 64, while 255 leaves the other value unchanged.
uint8_t modulated(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); }

// Equal within the rounding of texture coordinates held as floats.
bool sameLength(float pixels, float texels) { return std::fabs(pixels - texels) < 1e-3f; }

}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createForSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return nullptr;
    // The constructor is protected, out of reach of std::make_unique. Passing false leaves the
    // surface to the caller when the backend is destroyed.
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, false));
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool ownsSurface)
    : _renderer(renderer), _surface(surface), _ownsSurface(ownsSurface) {
    // Untextured triangles (colour layers) blend by their alpha as textured ones do.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // If the query fails, info is not read: the backend then counts as not software and the format
    // comes from the surface or the default.
    const bool known = SDL_GetRendererInfo(_renderer, &info) == 0;
    _software = known && (info.flags & SDL_RENDERER_SOFTWARE);
    _textureFormat = nativeFormat(known ? &info : nullptr, _surface);
    // Needs the format chosen just above, so that copies are made in the same format as the
    // textures they come from.
    _prepared = std::make_unique<PreparedTextures>(_renderer, _textureFormat);
}

SdlRenderBackend::~SdlRenderBackend() {
    // Textures go before the renderer they belong to. This also empties _prepared, whose own
    // destructor runs after this body, when the renderer no longer exists, and so must find
    // nothing left to free.
    destroyAllTextures();
    SDL_DestroyRenderer(_renderer);
    if (_ownsSurface) SDL_FreeSurface(_surface);
}

bool SdlRenderBackend::presentsOnVsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

std::string SdlRenderBackend::rendererName() const {
    SDL_RendererInfo info;
    // A failed query or a missing name gives an empty string, as std::string cannot be built from
    // a null pointer.
    return SDL_GetRendererInfo(_renderer, &info) == 0 && info.name ? info.name : "";
}

int SdlRenderBackend::pixelWidth() const {
    // The zeros remain if SDL cannot tell the size, and readTarget takes a size of zero as having
    // no picture.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderBackend::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void SdlRenderBackend::clear(const Color4B& color) {
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_renderer);
}

namespace {

// True when a horizontal edge of the triangle keeps one u: its picture is
// turned a quarter against the screen.
bool isQuarterTurned(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vertex* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const Vertex& p = *corners[i];
        const Vertex& q = *corners[(i + 1) % 3];
        // The first horizontal edge decides. An edge from (0,0) to (10,0) with u 0.5 at both ends
        // and v going from 0 to 1 is turned; with u changing along it, it is not. The comparison
        // is exact, so a triangle tilted even slightly has no such edge and gives false.
        if (p.y == q.y && p.x != q.x) return p.u == q.u && p.v != q.v;
    }
    return false;
}

}  // namespace

bool SdlRenderBackend::separateQuarterTurnedRectangles(const Vertex* vertices, const int* indices, int indexCount,
                                                       std::vector<int>& out) {
    auto turned = [&](int t) {
        return isQuarterTurned(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]);
    };
    // Looking for the first turned triangle before writing anything spares the usual batch, with
    // none, a copy of its indices.
    int first = 0;
    while (first + 3 <= indexCount && !turned(first)) first += 3;
    if (first + 3 > indexCount) return false;
    out.assign(indices, indices + first);
    for (int t = first; t + 3 <= indexCount; t += 3) {
        out.insert(out.end(), indices + t, indices + t + 3);
        // The three equal indices cover no pixels but part the two halves of the rectangle: 0 1 2
        // 2 1 3 becomes 0 1 2 0 0 0 2 1 3 2 2 2.
        if (turned(t)) out.insert(out.end(), {indices[t], indices[t], indices[t]});
    }
    return true;
}

bool SdlRenderBackend::drawsAsCopy(SDL_Texture* texture, const Vertex* vertices, const int* indices,
                                   int indexCount) const {
    // Copying replaces what is underneath, so it is considered only for textures recorded as
    // opaque. Batches without indices are not examined and stay blended.
    if (!_copiesOpaque || !indices || !_opaque.count(texture)) return false;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    for (int t = 0; t + 3 <= indexCount; t += 3) {
        const Vertex& a = vertices[indices[t]];
        for (int k = 1; k < 3; ++k) {
            const Vertex& b = vertices[indices[t + k]];
            // Distances from the first vertex are compared in pixels and texels: on a texture 64
            // wide, vertices 32 pixels apart must differ by 0.5 in u. A mirrored, scaled or turned
            // triangle fails, as does a vertex that is not fully opaque.
            if (b.color.a != 255 || a.color.a != 255 || !sameLength(b.x - a.x, (b.u - a.u) * w) ||
                !sameLength(b.y - a.y, (b.v - a.v) * h)) {
                return false;
            }
        }
    }
    return true;
}

namespace {

// The opacity a faded copy draws the triangle with: its vertices' common
// alpha when they are all white and partly transparent, else 0 (drawn as it is).
uint8_t fadeOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Color4B& k = a.color;
    auto same = [&](const Color4B& o) { return o.r == k.r && o.g == k.g && o.b == k.b && o.a == k.a; };
    // An alpha of 0 is excluded because 0 is also the answer for "no fade"; such triangles are
    // drawn as they are.
    if (k.r != 255 || k.g != 255 || k.b != 255 || k.a == 0 || k.a == 255 || !same(b.color) || !same(c.color)) return 0;
    return k.a;
}

// True when six indices are a quad as the Renderer queues it.
bool isQuad(const int* q) {
    // For example 4 5 6 6 5 7. A match also proves that the four corners lie next to each other in
    // the vertex array, which preparedQuad relies on when it passes a pointer to the first.
    return q[1] == q[0] + 1 && q[2] == q[0] + 2 && q[3] == q[2] && q[4] == q[1] && q[5] == q[0] + 3;
}

}  // namespace

SDL_Texture* SdlRenderBackend::fadedCopy(SDL_Texture* texture, uint8_t alpha) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // The whole texture is taken at its own size, so the batch's texture coordinates fit the copy
    // unchanged.
    return _prepared->copyFor({texture, {0, 0, w, h}, w, h, Color4B(255, 255, 255, alpha)});
}

SDL_Texture* SdlRenderBackend::preparedQuad(SDL_Texture* texture, const Vertex* vertices, const int* quad,
                                            SDL_FRect& target, Color4B& modulation) {
    if (!isQuad(quad)) return nullptr;
    const Vertex* corners = vertices + quad[0];
    const Color4B& color = corners[0].color;
    int w = 0, h = 0;
    SDL_Rect source;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (!PreparedTextures::uprightRectangle(corners, w, h, source, target)) return nullptr;
    // SDL places a copy at the whole pixels below its rectangle's corner and size.
    const int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
    const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    const bool scaled = width != source.w || height != source.h;
    // Nothing is gained for an invisible quad, one less than a pixel wide or high, or a white
    // opaque one at its own size. Sizes are cut, not rounded, so a width of 0.9 counts as 0.
    if (color.a == 0 || width <= 0 || height <= 0 || (plain && !scaled)) return nullptr;
    modulation = Color4B(255, 255, 255, 255);
    // The colour is already in this copy, hence the white modulation; applying it again would tint
    // and fade twice.
    if (SDL_Texture* copy = _prepared->copyFor({texture, source, width, height, color})) return copy;
    // A colour that changes from frame to frame (a pulsing glow) is still spared the scaling.
    if (!scaled || plain) return nullptr;
    // The scaled copy is white, so the caller has to apply the quad's colour while drawing. Its
    // key does not contain that colour and stays the same while the colour changes.
    modulation = color;
    return _prepared->copyFor({texture, source, width, height, Color4B(255, 255, 255, 255)});
}

void SdlRenderBackend::drawFadedRuns(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                     int indexCount) {
    // All vertices are copied, not just those of one run, so the same indices work with either
    // array.
    _opaqueVertices.assign(vertices, vertices + vertexCount);
    for (Vertex& v : _opaqueVertices) {
        // The fade is already in the copy's pixels. Left in the vertices too, an alpha of 128
        // would be applied twice and come out near 64.
        if (v.color.r == 255 && v.color.g == 255 && v.color.b == 255) v.color.a = 255;
    }
    auto fade = [&](int t) { return fadeOf(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]); };
    for (int first = 0; first + 3 <= indexCount;) {
        // A run is a stretch of triangles with equal fade: values 0, 128, 128, 0 give three draws,
        // in batch order.
        const uint8_t alpha = fade(first);
        int end = first + 3;
        while (end + 3 <= indexCount && fade(end) == alpha) end += 3;
        // While no copy is ready, the run falls back to the original texture together with the
        // original, still transparent vertices; the two must be switched together.
        SDL_Texture* faded = alpha ? fadedCopy(texture, alpha) : nullptr;
        const Vertex* source = faded ? _opaqueVertices.data() : vertices;
        // Quarter turns are split here because this method calls SDL itself. Going through drawRun
        // would send runs that are still transparent straight back to this method.
        if (!separateQuarterTurnedRectangles(source, indices + first, end - first, _run))
            _run.assign(indices + first, indices + end);
        SDL_RenderGeometry(_renderer, faded ? faded : texture, reinterpret_cast<const SDL_Vertex*>(source), vertexCount,
                           _run.data(), static_cast<int>(_run.size()));
        first = end;
    }
}

void SdlRenderBackend::drawGeometry(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    auto* sdlTexture = static_cast<SDL_Texture*>(texture);
    // Ends at _uniform.end() for every case that must not take this route: another renderer,
    // preparing switched off, no texture, or a texture of several colours.
    const auto uniform = _software && _prepares && sdlTexture ? _uniform.find(sdlTexture) : _uniform.end();
    if (uniform != _uniform.end()) {
        const Color4B& texel = uniform->second;
        _opaqueVertices.assign(vertices, vertices + vertexCount);
        for (Vertex& v : _opaqueVertices) {
            // Multiplying texel into vertex colour does what sampling the texture would have done,
            // so the texture can be dropped. The batch's own vertices are const and stay as they
            // were.
            v.color = Color4B(modulated(v.color.r, texel.r), modulated(v.color.g, texel.g),
                              modulated(v.color.b, texel.b), modulated(v.color.a, texel.a));
        }
        drawFills(_opaqueVertices.data(), vertexCount, indices, indexCount);
        return;
    }
    if (!sdlTexture && _software && _prepares) {
        drawFills(vertices, vertexCount, indices, indexCount);
        return;
    }
    // Render targets are kept out since a copy of one would go stale as soon as it is drawn into
    // again.
    if (!_software || !_prepares || !sdlTexture || !indices || _targets.count(sdlTexture)) {
        drawRun(sdlTexture, vertices, vertexCount, indices, indexCount);
        return;
    }
    // Quads drawn from prepared copies go out as copies, in their place among the batch's other triangles.
    int first = 0;
    for (int t = 0; t + 3 <= indexCount;) {
        // The bound is tested first because isQuad reads six indices.
        const bool quad = t + 6 <= indexCount && isQuad(indices + t);
        SDL_FRect target;
        Color4B modulation;
        SDL_Texture* copy = quad ? preparedQuad(sdlTexture, vertices, indices + t, target, modulation) : nullptr;
        if (!copy) {
            // The triangles stay pending between first and t. A quad is skipped whole, while a
            // lone triangle moves on by three, so a quad behind it is still recognised.
            t += quad ? 6 : 3;
            continue;
        }
        // Pending triangles must be drawn before this quad or they would end up on top of it. With
        // none pending the count is 0 and drawRun returns at once.
        drawRun(sdlTexture, vertices, vertexCount, indices + first, t - first);
        // One corner's alpha speaks for the quad, as only quads of a single colour get a copy.
        const bool opaque = _opaque.count(sdlTexture) && vertices[indices[t]].color.a == 255;
        SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Modulation is stored in the copy and the same copy can serve quads of different colours,
        // so it is set before each draw.
        SDL_SetTextureColorMod(copy, modulation.r, modulation.g, modulation.b);
        SDL_SetTextureAlphaMod(copy, modulation.a);
        SDL_RenderCopyF(_renderer, copy, nullptr, &target);
        t += 6;
        first = t;
    }
    drawRun(sdlTexture, vertices, vertexCount, indices + first, indexCount - first);
}

void SdlRenderBackend::drawFills(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    // Without indices there are no quads to look for, and SDL takes the vertices three by three in
    // order.
    if (!indices) {
        SDL_RenderGeometry(_renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, nullptr, 0);
        return;
    }
    // Upright rectangles of one colour are filled, in their place among the other triangles.
    int first = 0;
    auto flush = [&](int end) {
        if (end > first)
            SDL_RenderGeometry(_renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount,
                               indices + first, end - first);
    };
    for (int t = 0; t + 3 <= indexCount;) {
        const bool quad = t + 6 <= indexCount && isQuad(indices + t);
        SDL_FRect rect;
        if (!quad || !PreparedTextures::uprightFill(vertices + indices[t], rect)) {
            t += quad ? 6 : 3;
            continue;
        }
        // Draws what precedes the rectangle first, keeping the batch's order.
        flush(t);
        const Color4B& color = vertices[indices[t]].color;
        SDL_SetRenderDrawBlendMode(_renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(_renderer, &rect);
        // Untextured triangles use the renderer's blend mode, so it goes back to what the
        // constructor set before the next flush or batch.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        t += 6;
        first = t;
    }
    flush(indexCount);
}

void SdlRenderBackend::drawRun(SDL_Texture* sdlTexture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
    // Null indices mean an unindexed batch, which is still drawn; only an empty index list ends
    // here.
    if (indices && indexCount <= 0) return;
    if (_software && _prepares && sdlTexture && indices && !_targets.count(sdlTexture)) {
        for (int t = 0; t + 3 <= indexCount; t += 3) {
            // A single faded triangle hands the whole run over; drawFadedRuns then sorts out the
            // others itself.
            if (fadeOf(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]])) {
                // An earlier draw may have left the texture in copy mode, which would ignore the
                // transparency of runs that have no faded copy yet.
                if (_opaque.count(sdlTexture)) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
                drawFadedRuns(sdlTexture, vertices, vertexCount, indices, indexCount);
                return;
            }
        }
    }
    if (_software && sdlTexture && _opaque.count(sdlTexture)) {
        const bool copy = drawsAsCopy(sdlTexture, vertices, indices, indexCount);
        // The mode stays with the texture between draws, so both outcomes are set. Textures not
        // recorded as opaque keep the blending they were created with.
        SDL_SetTextureBlendMode(sdlTexture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (_software && sdlTexture && indices &&
        separateQuarterTurnedRectangles(vertices, indices, indexCount, _separated)) {
        // The vertices stay the same; only the index list is exchanged, and _separated has to
        // remain unchanged until SDL has been called.
        indices = _separated.data();
        indexCount = static_cast<int>(_separated.size());
    }
    SDL_RenderGeometry(_renderer, sdlTexture, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                       indexCount);
}

void SdlRenderBackend::present() {
    // The window has to be read before presenting, since SDL leaves the back buffer's contents
    // undefined afterwards.
    if (!_surface && _keepsFrames) _keptFrame = readTarget();
    SDL_RenderPresent(_renderer);
    _prepared->presented();
}

// With a window, the result is empty until a frame has been kept.
std::vector<uint8_t> SdlRenderBackend::readPixels() const { return _surface ? readTarget() : _keptFrame; }

std::vector<uint8_t> SdlRenderBackend::readTarget() const {
    const int w = pixelWidth();
    const int h = pixelHeight();
    if (w <= 0 || h <= 0) return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
    // RGBA32 means R, G, B, A in byte order on any machine, the same layout createTexture takes. A
    // failed read gives an empty vector rather than a partial picture.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) return {};
    return pixels;
}

TextureHandle SdlRenderBackend::createTexture(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, _textureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    // The texture is not in any set yet, so destroying it is all the tidying a failed upload
    // needs.
    if (!upload(texture, width, height, rgba)) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _textures.insert(texture);
    // The opaque and uniform records describe the pixels given here and are not updated later, so
    // code that changed a texture's pixels would have to renew them.
    if (isOpaque(rgba, static_cast<size_t>(width) * height)) _opaque.insert(texture);
    Color4B color;
    if (isUniform(rgba, static_cast<size_t>(width) * height, color)) _uniform[texture] = color;
    return texture;
}

bool SdlRenderBackend::upload(SDL_Texture* texture, int width, int height, const uint8_t* rgba) {
    const size_t sourcePitch = static_cast<size_t>(width) * 4;
    if (_textureFormat == SDL_PIXELFORMAT_RGBA32)
        return SDL_UpdateTexture(texture, nullptr, rgba, static_cast<int>(sourcePitch)) == 0;
    const int pitch = width * SDL_BYTESPERPIXEL(_textureFormat);
    // For a 256x150 picture the scratch holds 64 rows of 1024 bytes, and the bands are 64, 64 and
    // 22 rows. A picture lower than 64 rows gets a smaller scratch.
    std::vector<uint8_t> scratch(static_cast<size_t>(pitch) * std::min(height, kUploadRows));
    for (int row = 0; row < height; row += kUploadRows) {
        const int rows = std::min(kUploadRows, height - row);
        const SDL_Rect band{0, row, width, rows};
        if (SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_RGBA32, rgba + sourcePitch * row,
                              static_cast<int>(sourcePitch), _textureFormat, scratch.data(), pitch) != 0 ||
            SDL_UpdateTexture(texture, &band, scratch.data(), pitch) != 0) {
            return false;
        }
    }
    return true;
}

TextureHandle SdlRenderBackend::createRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, _textureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _textures.insert(texture);
    // Marks the texture as changeable, which keeps drawGeometry and drawRun from preparing copies
    // of it. It enters neither _opaque nor _uniform, as its pixels are not known.
    _targets.insert(texture);
    return texture;
}

bool SdlRenderBackend::setRenderTarget(TextureHandle target) {
    // Handles this backend does not hold are refused before SDL sees them. Null is accepted and
    // returns drawing to the surface or window.
    if (target && !_textures.count(static_cast<SDL_Texture*>(target))) return false;
    return SDL_SetRenderTarget(_renderer, static_cast<SDL_Texture*>(target)) == 0;
}

void SdlRenderBackend::destroyTexture(TextureHandle texture) {
    auto it = _textures.find(static_cast<SDL_Texture*>(texture));
    if (it == _textures.end()) return;
    // Every record goes with the texture: SDL may give a later texture the same address, which
    // would then inherit the wrong opacity, colour or copies. The entry in _textures is erased
    // last because it is read through the iterator until then.
    _opaque.erase(*it);
    _uniform.erase(*it);
    _targets.erase(*it);
    _prepared->forget(*it);
    SDL_DestroyTexture(*it);
    _textures.erase(it);
}

void SdlRenderBackend::destroyAllTextures() {
    // Copies are freed along with the textures they were made from; the renderer itself stays
    // usable for new ones.
    _prepared->clear();
    for (SDL_Texture* texture : _textures) SDL_DestroyTexture(texture);
    _textures.clear();
    _opaque.clear();
    _uniform.clear();
    _targets.clear();
}

}  // namespace engine
