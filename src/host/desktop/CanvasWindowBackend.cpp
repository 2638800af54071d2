/*
 * Renders into an off-screen canvas of fixed size and copies it, fitted with bands, to the window
 * on present. The canvas stands in for the screen: it is the current target from creation on, a
 * null target is redirected to it, and present returns to it after touching the window. Drawing
 * code therefore works in canvas pixels whatever the window size.
 */
#include "host/desktop/CanvasWindowBackend.h"

#include <SDL.h>

#include <cmath>

namespace host {

std::unique_ptr<CanvasWindowBackend> CanvasWindowBackend::create(SDL_Window* window, int width, int height) {
    if (!window || width <= 0 || height <= 0) return nullptr;
    // The display's own pace where the machine can: SDL's accelerated renderer
    // presenting on vsync, else its software renderer.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return nullptr;
    std::unique_ptr<CanvasWindowBackend> backend(new CanvasWindowBackend(renderer, window, width, height));
    // Made after construction so that a failure can be reported as null.
    if (!backend->makeCanvas()) return nullptr;
    return backend;
}

CanvasWindowBackend::CanvasWindowBackend(SDL_Renderer* renderer, SDL_Window* window, int width, int height)
    : SdlRenderBackend(renderer, nullptr, false), _window(window), _width(width), _height(height) {}

CanvasWindowBackend::~CanvasWindowBackend() = default;

bool CanvasWindowBackend::makeCanvas() {
    _canvas = createRenderTarget(_width, _height);
    // The canvas is the whole screen: copied as it is, not blended over the bands.
    if (_canvas) SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(_canvas), SDL_BLENDMODE_NONE);
    return _canvas && SdlRenderBackend::setRenderTarget(_canvas);
}

void CanvasWindowBackend::destroyAllTextures() {
    // The canvas goes with the other textures, so it is made anew at once and selected as target;
    // its picture is lost.
    SdlRenderBackend::destroyAllTextures();
    makeCanvas();
}

bool CanvasWindowBackend::setRenderTarget(engine::TextureHandle target) {
    return SdlRenderBackend::setRenderTarget(target ? target : _canvas);
}

void CanvasWindowBackend::present() {
    SDL_Renderer* renderer = sdlRenderer();
    // For SDL a null target is the window itself.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // The whole window is cleared each frame, since SDL does not keep the back buffer after a
    // present and the bands are not covered by the copy.
    SDL_RenderClear(renderer);
    int outputWidth = 0;
    int outputHeight = 0;
    // Renderer output is measured in real pixels, which on high-density displays can exceed the
    // window size.
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const Letterbox box = Letterbox::fit(_width, _height, outputWidth, outputHeight);
    const SDL_Rect place = {static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                            static_cast<int>(std::lround(box.width)), static_cast<int>(std::lround(box.height))};
    SDL_RenderCopy(renderer, static_cast<SDL_Texture*>(_canvas), nullptr, &place);
    SDL_RenderPresent(renderer);
    // Without this the next frame would be drawn straight into the window, and readPixels would
    // read from there.
    SDL_SetRenderTarget(renderer, static_cast<SDL_Texture*>(_canvas));
}

std::vector<uint8_t> CanvasWindowBackend::readPixels() const {
    // Four bytes per pixel in the order red, green, blue, alpha, rows without padding. The read
    // takes the current target, so the canvas must be selected; a failed read gives an empty
    // vector.
    std::vector<uint8_t> pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    if (SDL_RenderReadPixels(sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), _width * 4) != 0) return {};
    return pixels;
}

Letterbox CanvasWindowBackend::windowLetterbox() const {
    int windowWidth = 0;
    int windowHeight = 0;
    // Uses window units, not pixels as in present, so the result suits positions such as those of
    // SDL mouse events.
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    return Letterbox::fit(_width, _height, windowWidth, windowHeight);
}

}  // namespace host
