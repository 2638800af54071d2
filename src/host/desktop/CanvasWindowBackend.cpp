#include "host/desktop/CanvasWindowBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace host {

namespace {

// The OpenGL implementation behind the renderer, or "" when it is not OpenGL.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0 ||
        !SDL_GL_GetCurrentContext())
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// True when the machine has a graphics device node (Mesa's render and card
// nodes, NVIDIA's own): without one every OpenGL is drawn on the CPU, and even
// asking which one it is loads a compiler of some 60 MB (llvmpipe's LLVM).
bool hasGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

}  // namespace

bool CanvasWindowBackend::isSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (glRenderer.find(name) != std::string::npos) return true;
    }
    return false;
}

std::unique_ptr<CanvasWindowBackend> CanvasWindowBackend::create(SDL_Window* window, int width, int height) {
    if (!window || width <= 0 || height <= 0) return nullptr;
    // The display's own pace where the machine can: SDL's accelerated renderer
    // presenting on vsync, else its software renderer.
    SDL_Renderer* renderer = nullptr;
    if (hasGraphicsDevice()) {
        renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    // OpenGL drawn on the CPU (Mesa's llvmpipe under Xvfb or in a virtual
    // machine) costs more than SDL's own software renderer for the same frame.
    if (renderer && isSoftwareRasteriser(glRendererOf(renderer))) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) {
        // The software renderer's frame goes to the window as it is: SDL would
        // otherwise show it through an OpenGL texture, here drawn on the CPU
        // at a cost above the frame's own. Where the video driver has no such
        // plain way (Wayland), SDL's own choice stays.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!renderer) return nullptr;
    std::unique_ptr<CanvasWindowBackend> backend(new CanvasWindowBackend(renderer, window, width, height));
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
