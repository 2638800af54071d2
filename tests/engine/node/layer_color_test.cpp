/*
 * Draws coloured layers through the real renderer into a headless surface and compares single
 * pixels. Each check needs a frame first: the director's main loop draws the running scene, and
 * only then does a readback show the change. The director works with a renderer and a backend that
 * belong to the fixture.
 */
#include "engine/director/Director.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/headless/HeadlessRenderBackend.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using engine::Color4B;
using engine::Director;
using engine::LayerColor;
using engine::Renderer;
using engine::Scene;

namespace {

// Draws frames of a 40 x 40 window into a headless surface.
class LayerColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        backend = engine::HeadlessRenderBackend::create(40, 40);
        ASSERT_NE(backend, nullptr);
        renderer = std::make_unique<Renderer>(backend.get());
        Director* director = Director::getInstance();
        // The window size is set before a scene or layer is made, because a layer created without
        // a size takes the window's.
        director->setWindowSize(40, 40);
        director->setRenderer(renderer.get());
        scene = Scene::create();
        director->runWithScene(scene);
    }
    // Runs before the fixture's members are destroyed, so the director is reset while the renderer
    // still exists.
    void TearDown() override { Director::reset(); }

    // RGBA of the pixel at (x, y) in window points, y up.
    std::array<int, 4> pixel(int x, int y) {
        const std::vector<uint8_t> rgba = renderer->readPixels();
        // The readback starts with the top row while y counts upwards, hence 39 - y. Pixel (7, 22)
        // is in row 17, at index 687 and byte 2748.
        const size_t at = (static_cast<size_t>(39 - y) * 40 + static_cast<size_t>(x)) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    // Declared before the renderer that uses it, so it is destroyed after it.
    std::unique_ptr<engine::HeadlessRenderBackend> backend;
    std::unique_ptr<Renderer> renderer;
    Scene* scene = nullptr;
};

TEST_F(LayerColorTest, FillsItsContentSizeWithItsColourAndOpacity) {
    LayerColor* full = LayerColor::create(Color4B(0, 0, 255, 255));
    EXPECT_EQ(full->getContentSize(), engine::Size(40, 40));
    scene->addChild(full);
    LayerColor* patch = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    // The patch covers x from 5 to 15 and y from 20 to 30, so (7, 22) is inside and (16, 22) just
    // past its right edge.
    patch->setPosition(5, 20);
    scene->addChild(patch);
    Director::getInstance()->mainLoop(1.0f / 60.0f);

    EXPECT_EQ(pixel(7, 22), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(30, 5), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(pixel(16, 22), (std::array<int, 4>{0, 0, 255, 255}));

    // Half opacity over the blue layer blends the two.
    patch->setOpacity(128);
    Director::getInstance()->mainLoop(1.0f / 60.0f);
    const std::array<int, 4> blended = pixel(7, 22);
    // 128 / 255 is about 0.502, which leaves 128 of the red and 127 of the blue; the tolerance
    // allows for rounding.
    EXPECT_NEAR(blended[0], 128, 2);
    EXPECT_NEAR(blended[2], 127, 2);
}

}  // namespace
