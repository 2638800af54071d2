#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/PreparedTextures.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// The backend over an SDL_Renderer, drawing with SDL_RenderGeometry either
// into a window or, with SDL's software renderer, into a surface.
class SdlRenderBackend : public RenderBackend {
public:
    // Draws into a surface with the software renderer; the surface is not
    // owned and must outlive the backend. Needs no display. Null on failure.
    static std::unique_ptr<SdlRenderBackend> createForSurface(SDL_Surface* surface);
    ~SdlRenderBackend() override;

    int pixelWidth() const override;
    int pixelHeight() const override;
    void clear(const Color4B& color) override;
    void drawGeometry(TextureHandle texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void present() override;
    // From a surface: what it holds. From a window: the copy kept at the last
    // present, which is only taken while setKeepsFrames(true) is on.
    std::vector<uint8_t> readPixels() const override;
    TextureHandle createTexture(int width, int height, const uint8_t* rgba) override;
    void destroyTexture(TextureHandle texture) override;
    TextureHandle createRenderTarget(int width, int height) override;
    bool setRenderTarget(TextureHandle target) override;

    // Software renderer only: an opaque texture drawn unscaled and unrotated
    // at full opacity is copied rather than blended, which gives the same
    // pixels at a fraction of the cost. On by default.
    void setCopiesOpaqueTextures(bool copies) { _copiesOpaque = copies; }

    // Software renderer only, textures prepared for SDL's fast paths (see
    // PreparedTextures): an upright picture drawn scaled, tinted or faded is
    // copied one to one from a copy prepared at its size and colour; other
    // triangles drawn white at a constant opacity below full (a turned ball at
    // 0.9) are drawn at full opacity from a copy of the texture faded once; a
    // texture of one colour (a fill stretched from a tiny white picture) is
    // drawn as that colour without the texture, which SDL fills instead of
    // scaling. Pixels stay within kPreparedTolerance of the unprepared ones in
    // each colour channel, but for the edges of scaled pictures, which may
    // move by a pixel. On by default.
    void setPreparesTextures(bool prepares) { _prepares = prepares; }
    static constexpr int kPreparedTolerance = 3;

    // Window only: copy every frame as it is presented so that readPixels and
    // screenshots can return it (a read-back per frame; off by default).
    void setKeepsFrames(bool keep) { _keepsFrames = keep; }

    // SDL's software renderer draws two consecutive triangles that make an
    // axis-aligned rectangle as a blit, which cannot turn the picture a quarter
    // (atlas frames stored rotated): out receives the indices with an empty
    // triangle after each such one, so that they are rasterised as triangles;
    // false (out untouched) when there is none.
    static bool separateQuarterTurnedRectangles(const Vertex* vertices, const int* indices, int indexCount,
                                                std::vector<int>& out);

    // The SDL renderer, for code that draws beside the engine (benchmarks, hosts).
    SDL_Renderer* sdlRenderer() const { return _renderer; }
    // The surface drawn into, or null for a window.
    SDL_Surface* targetSurface() const { return _surface; }
    // True when presenting waits for the display's refresh.
    bool presentsOnVsync() const;
    // SDL's name for the renderer ("opengl", "software", ...).
    std::string rendererName() const;
    // The SDL pixel format textures are made in: the one the renderer draws fastest.
    uint32_t textureFormat() const { return _textureFormat; }

protected:
    // Takes over the renderer; frees the surface too when ownsSurface.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool ownsSurface);
    void destroyAllTextures() override;

private:
    std::vector<uint8_t> readTarget() const;
    // True when every triangle maps texels one to one (a translation) at full opacity.
    bool drawsAsCopy(SDL_Texture* texture, const Vertex* vertices, const int* indices, int indexCount) const;
    // The texture faded to opacity alpha; null while it is not prepared.
    SDL_Texture* fadedCopy(SDL_Texture* texture, uint8_t alpha);
    // Draws triangles of a batch with its runs of white, partly transparent ones taken from faded copies.
    void drawFadedRuns(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    // Draws untextured triangles, upright rectangles of one colour as fills.
    void drawFills(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Draws triangles of a batch with the blend mode and the splitting the software renderer needs.
    void drawRun(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // The prepared copy a quad of the batch is drawn from, with its place and
    // the modulation still to apply (a copy only scaled when the colour keeps
    // changing); null for none.
    SDL_Texture* preparedQuad(SDL_Texture* texture, const Vertex* vertices, const int* quad, SDL_FRect& target,
                              Color4B& modulation);
    // Converts RGBA bytes into the texture's format, a band of rows at a time.
    bool upload(SDL_Texture* texture, int width, int height, const uint8_t* rgba);

    SDL_Renderer* _renderer;
    bool _software = false;
    // Every texture is made in this format (an SDL_PixelFormatEnum).
    uint32_t _textureFormat = 0;
    // Indices rewritten by separateQuarterTurnedRectangles, kept to avoid reallocating.
    std::vector<int> _separated;
    SDL_Surface* _surface;
    bool _ownsSurface;
    bool _keepsFrames = false;
    std::vector<uint8_t> _keptFrame;
    std::unordered_set<SDL_Texture*> _textures;
    // The textures whose every pixel is opaque.
    std::unordered_set<SDL_Texture*> _opaque;
    // The textures drawn into (createRenderTarget): their pixels change, so no copy of them is prepared.
    std::unordered_set<SDL_Texture*> _targets;
    bool _copiesOpaque = true;
    bool _prepares = true;
    // Faded, tinted and scaled copies for the software renderer.
    std::unique_ptr<PreparedTextures> _prepared;

    // The textures whose every pixel has the same colour, with that colour.
    std::map<SDL_Texture*, Color4B> _uniform;
    // Scratch for drawFadedRuns and the uniform textures.
    std::vector<Vertex> _opaqueVertices;
    std::vector<int> _run;
};

}  // namespace engine
