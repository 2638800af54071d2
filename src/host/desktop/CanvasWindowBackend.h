#pragma once

#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderBackend.h"
#include "host/desktop/Letterbox.h"

struct SDL_Window;

namespace host {

// The window's drawing: the engine draws into a canvas of the emulated
// screen's size, and each present scales it into the window, whatever size the
// window has now (resized, fullscreen), keeping its shape with black bands.
// Read-backs (screenshots) give the canvas at the game's own size.
class CanvasWindowBackend : public engine::SdlRenderBackend {
public:
    // A backend for the window (not owned) with a canvas of width x height; null on failure.
    static std::unique_ptr<CanvasWindowBackend> create(SDL_Window* window, int width, int height);
    ~CanvasWindowBackend() override;

    int pixelWidth() const override { return _width; }
    int pixelHeight() const override { return _height; }
    void present() override;
    std::vector<uint8_t> readPixels() const override;
    // Null selects the canvas, as the screen does for a plain backend.
    bool setRenderTarget(engine::TextureHandle target) override;

    // True for an OpenGL renderer name that is itself drawn on the CPU.
    static bool isSoftwareRasteriser(const std::string& glRenderer);

    // Where the canvas sits in the window now, in window coordinates (for the mouse).
    Letterbox windowLetterbox() const;

protected:
    // The canvas goes with every other texture when the drawing context is lost, and is made again.
    void destroyAllTextures() override;

private:
    CanvasWindowBackend(SDL_Renderer* renderer, SDL_Window* window, int width, int height);
    bool makeCanvas();

    SDL_Window* _window;
    int _width;
    int _height;
    engine::TextureHandle _canvas = nullptr;
};

}  // namespace host
