/*
 * Builds an off-screen backend from a new surface and a software renderer over it, then hands both
 * to the SDL base class.
 */
#include "engine/render/headless/HeadlessRenderBackend.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<HeadlessRenderBackend> HeadlessRenderBackend::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // No backend exists yet to own the surface, so it is freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<HeadlessRenderBackend>(new HeadlessRenderBackend(renderer, surface));
}

HeadlessRenderBackend::HeadlessRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : SdlRenderBackend(renderer, surface, true) {}

}  // namespace engine
