/*
 * Checks the black bands that fill the window outside the design area, first as sizes and then as
 * drawn pixels. useDevice sets the window and a screen with the band measured for it; create then
 * returns a manager and hands out two quads through its parameters, or nulls where the shape needs
 * no bands. destroy takes the same three pointers and clears them.
 */
#include "frw/res/blackbands.h"

#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "frw/res/FontFixture.h"
#include "frw/res/manager.h"
#include "frw/res/quad.h"

namespace {

using frw::res::blackbands;
using frw::res::manager;
using frw::res::quad;

using BlackBandsTest = fonttest::FontFixture;

TEST_F(BlackBandsTest, OnlyScreensOfAnotherShapeThanTheDesignGetBands) {
    struct Case {
        int width, height;
        engine::Point band;  // design units
        const char* up;
        const char* down;
        engine::Size pixels;  // of each quad
    };
    // At 480 x 800 the ratio is 1.5, so the picture is 720 pixels high and (800 - 720) / 2 = 40
    // remain at each end, or 40 / 1.5 design units. Each quad is 80 high, twice the visible strip,
    // because it is centred and half of it lies beyond the window edge.
    const Case cases[] = {
        {480, 800, {0.0f, 40.0f / 1.5f}, "BLACKBANDS UP", "BLACKBANDS DOWN", {480.0f, 80.0f}},
        // The tablet picture (2.5 x 2.5 x 8 / 9 pixels a unit) 1066.67 pixels high.
        {800, 1150, {0.0f, 83.33333f / 2.0f / (2.5f * 8.0f / 9.0f)}, "BLACKBANDS UP", "BLACKBANDS DOWN",
         {800.0f, 83.33333f}},
        // 900 high, so 675 wide: 46.5 pixels on each side.
        {768, 900, {46.5f / (675.0f / 320.0f), 0.0f}, "BLACKBANDS LEFT", "BLACKBANDS RIGHT", {93.0f, 900.0f}},
        {768, 1024, {0.0f, 0.0f}, nullptr, nullptr, {}},
        {640, 960, {0.0f, 0.0f}, nullptr, nullptr, {}},
        {320, 480, {0.0f, 0.0f}, nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        useDevice(c.width, c.height);
        EXPECT_NEAR(blackbands::size().x, c.band.x, 1e-3f);
        EXPECT_NEAR(blackbands::size().y, c.band.y, 1e-3f);
        // A non-null marker that is never dereferenced. It lets the checks below prove that create
        // itself writes null into both pointers when there are no bands.
        quad* up = reinterpret_cast<quad*>(1);
        quad* down = up;
        manager* bands = blackbands::create(&up, &down);
        EXPECT_EQ(bands != nullptr, c.up != nullptr);
        if (!bands) {
            EXPECT_EQ(up, nullptr);
            EXPECT_EQ(down, nullptr);
            continue;
        }
        EXPECT_EQ(bands->_name, "BLACK BANDS MANAGER");
        EXPECT_EQ(up->_name, c.up);
        EXPECT_EQ(down->_name, c.down);
        for (quad* q : {up, down}) {
            EXPECT_EQ(q->_manager, bands);
            EXPECT_TRUE(q->_centred);
            EXPECT_EQ(q->getColor(), engine::Color3B(0, 0, 0));
            EXPECT_NEAR(q->getContentSize().width, c.pixels.width, 1e-2f);
            EXPECT_NEAR(q->getContentSize().height, c.pixels.height, 1e-2f);
        }
        blackbands::destroy(&bands, &up, &down);
        EXPECT_EQ(bands, nullptr);
        EXPECT_EQ(up, nullptr);
        EXPECT_EQ(down, nullptr);
    }
}

TEST_F(BlackBandsTest, BandsCoverExactlyTheStripsOutsideTheDesignArea) {
    struct Case {
        int width, height;
        std::vector<engine::Point> black, white;  // device pixels
    };
    // The probes sit right at the edges: row 39 is black and row 40 white. With 46.5 pixels the
    // edge falls inside columns 46 and 721, which are only half covered, so the probes use 45 and
    // 47 on the left and 720 and 723 on the right.
    const Case cases[] = {
        // 40 pixels at the top and bottom.
        {480, 800, {{0, 0}, {240, 39}, {479, 760}, {0, 799}}, {{0, 40}, {240, 400}, {479, 759}}},
        // 46.5 pixels on the left and right.
        {768, 900, {{0, 0}, {45, 450}, {723, 899}, {767, 0}}, {{47, 0}, {384, 450}, {720, 899}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        useDevice(c.width, c.height);
        engine::Scene* scene = engine::Scene::create();
        // The white layer makes a pixel that no band covers clearly different from a black one.
        scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
        quad* up = nullptr;
        quad* down = nullptr;
        manager* bands = blackbands::create(&up, &down);
        ASSERT_NE(bands, nullptr);
        scene->addChild(bands, blackbands::kZOrder);
        graphicstest::Canvas canvas(c.width, c.height);
        canvas.draw(scene);
        const engine::Color4B black(0, 0, 0, 255), white(255, 255, 255, 255);
        for (const engine::Point& p : c.black) {
            EXPECT_TRUE(graphicstest::near(canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), black))
                << p.x << "," << p.y;
        }
        for (const engine::Point& p : c.white) {
            EXPECT_TRUE(graphicstest::near(canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), white))
                << p.x << "," << p.y;
        }
        // The bands leave the scene before destroy drops them, so the scene does not keep a child
        // that is being destroyed. The one child counted afterwards is the white layer.
        scene->removeChild(bands, false);
        blackbands::destroy(&bands, &up, &down);
        EXPECT_EQ(scene->getChildrenCount(), 1u);
    }
}

}  // namespace
