#include "game/scenes/SceneFixture.h"

#include "engine/render/Renderer.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "host/runner/TouchScript.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Pixels = std::vector<uint8_t>;

// Frames of the committed first session: logos, menu, intro, map, tutorial, the level's curtain and play.
const unsigned long kLookedAt[] = {200, 900, 1500, 2200, 3000, 3600, 4400};

// Pixels whose colour differs by more than tolerance in a channel between two
// frames of the same size (all of them when the sizes differ).
size_t differingPixels(const Pixels& a, const Pixels& b, int tolerance = 0) {
    if (a.size() != b.size()) return a.size() + b.size();
    size_t count = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        bool differs = false;
        for (size_t c = 0; c < 3; ++c) differs = differs || std::abs(a[i + c] - b[i + c]) > tolerance;
        count += differs;
    }
    return count;
}

// The running scene drawn into an RGBA32 surface the way frames were drawn
// before the renderer's own layout was used: textures in RGBA bytes, every
// one blended (none copied), none faded beforehand or drawn as a fill.
Pixels drawnInRgba(int width, int height) {
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    std::unique_ptr<engine::SdlRenderBackend> backend = engine::SdlRenderBackend::createForSurface(surface.get());
    if (!backend) return {};
    backend->setCopiesOpaqueTextures(false);
    backend->setPreparesTextures(false);
    engine::Renderer renderer(backend.get());
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* own = director->getRenderer();
    director->setRenderer(&renderer);
    director->drawScene();
    director->setRenderer(own);
    return renderer.readPixels();
}

class HeadlessFramesTest : public scenetest::SceneFixture {
protected:
    // Plays the first session from its first scene, calling look() after each frame of kLookedAt.
    template <typename Look>
    void playFirstSession(bool drawEveryFrame, Look look) {
        host::TouchScript script;
        ASSERT_TRUE(script.loadFile(testsupport::sourceDir() + "/tests/fixtures/scripts/first-session.txt"));
        runner().setDrawsEveryFrame(drawEveryFrame);
        runner().getLoop().setScript(&script);
        start();
        director()->setNextScene("SceneLoading", frw::core::director::kTransitionNone, 0.0f);
        size_t next = 0;
        for (unsigned long f = 1; next < std::size(kLookedAt); ++f) {
            frame();
            if (f == kLookedAt[next]) look(next++);
        }
    }
};

// The frames a player sees are the same whether every frame is drawn or only
// the ones looked at, whether textures are kept in the renderer's own pixel
// layout or in RGBA bytes, and whether opaque pictures are copied or blended;
// within the stated tolerance whether textures are prepared (faded once,
// filled as one colour) or modulated pixel by pixel.
TEST_F(HeadlessFramesTest, SkippingFramesAndThePixelLayoutLeaveTheFramesUnchanged) {
    std::vector<Pixels> drawn(std::size(kLookedAt));
    std::vector<std::string> scenes(std::size(kLookedAt));
    size_t prepared = 0;
    playFirstSession(true, [&](size_t i) {
        drawn[i] = runner().readPixels();
        scenes[i] = director()->_sceneName;
        ASSERT_EQ(drawn[i].size(), 320u * 480u * 4u);
        const Pixels unprepared = drawnInRgba(320, 480);
        EXPECT_EQ(differingPixels(drawn[i], unprepared, engine::SdlRenderBackend::kPreparedTolerance), 0u)
            << "frame " << kLookedAt[i];
        prepared += differingPixels(drawn[i], unprepared);
    });
    // Some frames do show faded balls and fills, so the tolerance is used.
    EXPECT_GT(prepared, 0u);
    EXPECT_EQ(scenes.front(), "SceneLoading");
    EXPECT_EQ(scenes.back(), "SceneGame");

    TearDown();
    SetUp();
    playFirstSession(false, [&](size_t i) {
        EXPECT_EQ(director()->_sceneName, scenes[i]) << "frame " << kLookedAt[i];
        EXPECT_EQ(differingPixels(runner().readPixels(), drawn[i], engine::SdlRenderBackend::kPreparedTolerance), 0u)
            << "frame " << kLookedAt[i];
    });
}

}  // namespace
