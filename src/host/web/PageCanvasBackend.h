#pragma once

#include <memory>

#include "engine/render/sdl/SdlRenderBackend.h"

struct SDL_Window;

namespace host {

// The engine's drawing straight into the page's canvas: the page scales the
// canvas on screen, so the game needs no canvas of its own inside it (as the
// desktop's resizable window does).
class PageCanvasBackend : public engine::SdlRenderBackend {
public:
    // A backend on SDL's WebGL renderer for the canvas's window (not owned); null on failure.
    static std::unique_ptr<PageCanvasBackend> create(SDL_Window* window);

private:
    explicit PageCanvasBackend(SDL_Renderer* renderer);
};

}  // namespace host
