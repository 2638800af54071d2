#pragma once

#include "engine/render/sdl/SdlRenderBackend.h"

#include <memory>

namespace engine {

// The SDL backend over an ARGB8888 surface of its own (the software
// renderer's fastest layout), drawn by SDL's software renderer: frames without
// a display or SDL_Init, read back exactly.
class HeadlessRenderBackend final : public SdlRenderBackend {
public:
    // A backend drawing into a new width x height ARGB8888 surface; null on failure.
    static std::unique_ptr<HeadlessRenderBackend> create(int width, int height);

private:
    HeadlessRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
};

}  // namespace engine
