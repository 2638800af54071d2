/*
 * Runs the loading scene on a headless 320 x 480 window, frame by frame, and checks both its
 * timing and its clean-up. The fixture writes three one-colour pictures into a sandboxed package,
 * and start() makes the scene current through a director built over one of two registries. Without
 * a menu creator the scene stays current after asking for the menu, so its final state can be
 * read. With one, the switch goes through and the released objects can be counted.
 */
#include "game/scenes/SceneLoading.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/texture/TextureCache.h"
#include "frw/core/director.h"
#include "frw/res/ResFixture.h"
#include "frw/res/sprite.h"
#include "game/MyDirector.h"
#include "host/runner/HeadlessRunner.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPerSecond = 60;

frw::core::scene* createMenu() { return new frw::core::scene("SceneMenu"); }

// The game's start with the menu not built yet, and with a bare menu.
const frw::core::SceneDefinition kWithoutMenu[] = {
    {"SceneLoading", SceneLoading::createit_}, {"SceneMenu", nullptr}, {nullptr, nullptr}};
const frw::core::SceneDefinition kWithMenu[] = {
    {"SceneLoading", SceneLoading::createit_}, {"SceneMenu", createMenu}, {nullptr, nullptr}};

// Each picture is strong in a different channel, so a pixel read back from the window tells which
// one is drawn.
const engine::Color4B kLogoColours[] = {{220, 0, 0, 255}, {0, 220, 0, 255}, {0, 0, 220, 255}};

// A 320 x 480 window (tall: "iphone" art, content scale factor 2) over a
// package holding the three pictures, each one colour, drawn headless.
class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        _runner = std::make_unique<host::HeadlessRunner>(320, 480);
        ASSERT_TRUE(_runner->isReady());
        for (int i = 0; i < 3; ++i) {
            restest::writePicture(_sandbox.package() + "iphone/" + SceneLoading::logos_[i], 640, 960, kLogoColours[i]);
        }
    }
    void start(const frw::core::SceneDefinition* registry) {
        frw::core::director::create(new MyDirector("MY DIRECTORY", registry));
        director()->setNextScene("SceneLoading", frw::core::director::kTransitionNone, 1.0f);
        // The scene has to be current as soon as setNextScene() returns, before a frame has run.
        ASSERT_NE(loading(), nullptr);
    }
    void TearDown() override {
        engine::Director::reset();
        frw::core::director::destroy(nullptr);
        // Textures are dropped once both directors have let go of their scenes, and the runner
        // that drew them goes last.
        engine::TextureCache::getInstance()->removeAllTextures();
        _runner.reset();
    }
    static frw::core::director* director() { return frw::core::director::getInstance(); }
    static SceneLoading* loading() { return dynamic_cast<SceneLoading*>(director()->_scene); }
    void frame() { _runner->getLoop().runFrame(); }
    engine::Color4B centrePixel() const {
        const std::vector<uint8_t> pixels = _runner->getRenderer()->readPixels();
        // Row 240, column 160, four bytes a pixel: (76800 + 160) * 4 = byte 307840. A shorter
        // buffer yields a default colour instead of a read past its end.
        const size_t at = (240u * 320u + 160u) * 4u;
        if (pixels.size() < at + 4) return {};
        return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
    }

    testsupport::FileSandbox _sandbox;
    std::unique_ptr<host::HeadlessRunner> _runner;
};

TEST_F(SceneLoadingTest, ShowsTheThreePicturesThenAsksForTheMenuOnce) {
    start(kWithoutMenu);
    SceneLoading* scene = loading();
    EXPECT_EQ(scene->_logo->getOpacity(), 0);
    std::vector<int> firstFrameOf(3, -1);
    int requestFrame = -1;
    int requests = 0;
    int previousState = director()->_state;
    for (int f = 1; f <= 10 * kFramesPerSecond; ++f) {
        frame();
        // Only the first frame of each index is kept; later frames with the same picture leave the
        // entry alone.
        if (firstFrameOf[scene->_index] < 0) firstFrameOf[scene->_index] = f;
        if (f == kFramesPerSecond / 2) {
            EXPECT_EQ(scene->_index, 0);
            EXPECT_EQ(scene->_logo->getOpacity(), 255);
        }
        if (f == 45) {
            const engine::Color4B pixel = centrePixel();
            EXPECT_GT(pixel.r, 200);
            EXPECT_LT(pixel.g, 30);
        }
        // Counts entries into state 3, not frames spent in it, so a request that stays pending
        // counts once.
        if (director()->_state == 3 && previousState != 3) {
            ++requests;
            if (requestFrame < 0) requestFrame = f;
        }
        previousState = director()->_state;
    }
    // 0.5 s in, 1 s held, 0.5 s out per logo; the last picture stays 2 s. A
    // hold ends in the frame after its time has run out, so each phase may
    // take one frame more than its nominal length.
    EXPECT_EQ(firstFrameOf[0], 1);
    // Three phases a logo allow three late frames: 120 to 123 here, 240 to 246 for the third
    // picture.
    EXPECT_GE(firstFrameOf[1], 2 * kFramesPerSecond);
    EXPECT_LE(firstFrameOf[1], 2 * kFramesPerSecond + 3);
    EXPECT_GE(firstFrameOf[2], 4 * kFramesPerSecond);
    EXPECT_LE(firstFrameOf[2], 4 * kFramesPerSecond + 6);
    // Two logos of 2 s, a 0.5 s fade and the 2 s hold make 6.5 s, frame 390; eight phases allow up
    // to 398.
    EXPECT_GE(requestFrame, 6.5 * kFramesPerSecond);
    EXPECT_LE(requestFrame, 6.5 * kFramesPerSecond + 8);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(director()->_nextSceneName, "SceneMenu");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionFadeBlack);
    EXPECT_EQ(director()->_sceneName, "SceneLoading");
    EXPECT_EQ(scene->_logo->getOpacity(), 255);
    EXPECT_EQ(scene->_logo->_name, "logo/Loading.jpg");
}

TEST_F(SceneLoadingTest, LeavingReleasesThePictureTheLayerAndTheTextures) {
    start(kWithMenu);
    SceneLoading* scene = loading();
    // The extra references keep scene and logo readable after the director drops them; a count of
    // 1 at the end means that only the test still holds them.
    scene->retain();
    frw::res::sprite* logo = scene->_logo;
    logo->retain();
    // Nine seconds cover the 6.5 s of pictures and leave over two for the transition to finish.
    for (int f = 0; f < 9 * kFramesPerSecond; ++f) frame();
    EXPECT_EQ(director()->_sceneName, "SceneMenu");
    EXPECT_EQ(scene->_layer, nullptr);
    EXPECT_EQ(scene->_logo, nullptr);
    EXPECT_EQ(scene->retainCount(), 1u);
    EXPECT_EQ(logo->retainCount(), 1u);
    EXPECT_EQ(engine::TextureCache::getInstance()->size(), 0u);
    logo->release();
    scene->release();
}

}  // namespace
