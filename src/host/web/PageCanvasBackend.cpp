#include "host/web/PageCanvasBackend.h"

#include <SDL.h>

namespace host {

std::unique_ptr<PageCanvasBackend> PageCanvasBackend::create(SDL_Window* window) {
    if (!window) return nullptr;
    // No vsync flag: the browser's animation frames already pace every present.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return nullptr;
    return std::unique_ptr<PageCanvasBackend>(new PageCanvasBackend(renderer));
}

PageCanvasBackend::PageCanvasBackend(SDL_Renderer* renderer) : SdlRenderBackend(renderer, nullptr, false) {}

}  // namespace host
