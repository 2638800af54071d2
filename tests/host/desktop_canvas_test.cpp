#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/render/Renderer.h"
#include "host/desktop/CanvasWindowBackend.h"

namespace {

// The window's drawing on SDL's dummy video driver: no display needed,
// the window's pixels can be read back.
class CanvasWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        _window = SDL_CreateWindow("canvas", 0, 0, 300, 200, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHints();
    }

    // The colour of a pixel of the window as last presented.
    SDL_Color windowPixel(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        SDL_Color colour{};
        Uint32 value = 0;
        SDL_LockSurface(surface);
        std::memcpy(&value, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        SDL_UnlockSurface(surface);
        SDL_GetRGBA(value, surface->format, &colour.r, &colour.g, &colour.b, &colour.a);
        return colour;
    }

    SDL_Window* _window = nullptr;
};

TEST_F(CanvasWindowTest, TheGameScreenKeepsItsSizeAndShapeInAnyWindow) {
    std::unique_ptr<host::CanvasWindowBackend> backend = host::CanvasWindowBackend::create(_window, 100, 150);
    ASSERT_NE(backend, nullptr) << SDL_GetError();
    engine::Renderer renderer(backend.get());
    EXPECT_EQ(renderer.pixelWidth(), 100);
    EXPECT_EQ(renderer.pixelHeight(), 150);

    renderer.beginFrame(engine::Color4B(200, 30, 40, 255));
    renderer.endFrame();
    // Read-backs are the game's screen at its own size, whatever the window's.
    const std::vector<uint8_t> pixels = renderer.readPixels();
    ASSERT_EQ(pixels.size(), 100u * 150u * 4u);
    EXPECT_EQ(pixels[(75 * 100 + 50) * 4], 200);

    // 100x150 in 300x200: scaled to 133x200 in the middle, black bands left and right.
    EXPECT_EQ(windowPixel(150, 100).r, 200);
    EXPECT_EQ(windowPixel(150, 100).g, 30);
    EXPECT_EQ(windowPixel(20, 100).r, 0);
    EXPECT_EQ(windowPixel(280, 100).r, 0);
    const host::Letterbox box = backend->windowLetterbox();
    EXPECT_NEAR(box.x, 83.33f, 0.01f);
    EXPECT_FLOAT_EQ(box.height, 200.0f);

    // Resized taller: the bands move above and below.
    SDL_SetWindowSize(_window, 200, 400);
    SDL_PumpEvents();
    renderer.beginFrame(engine::Color4B(10, 220, 30, 255));
    renderer.endFrame();
    EXPECT_EQ(renderer.readPixels().size(), 100u * 150u * 4u);
    EXPECT_EQ(windowPixel(100, 200).g, 220);
    EXPECT_EQ(windowPixel(100, 20).g, 0);
    EXPECT_EQ(windowPixel(100, 380).g, 0);
    EXPECT_FLOAT_EQ(backend->windowLetterbox().y, 50.0f);
}

}  // namespace
