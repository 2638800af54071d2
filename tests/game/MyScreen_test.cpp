/*
 * Checks how the 320 x 480 design space is laid on windows of many shapes. A table of known
 * results covers ratio, bands, scale factor and art folder, and a sweep over more shapes checks
 * the geometry that must hold for all of them, including the way back from a touch. Windows at
 * least 1.5 times as high as wide use the phone picture, the others the tablet picture. The window
 * size must be set before a MyScreen is made, because the screen takes its values from it.
 */
#include "game/MyScreen.h"

#include "engine/director/Director.h"
#include "frw/file/manager.h"
#include "frw/ipt/designPoint.h"
#include "frw/res/detail/screenMapping.h"
#include "game/MyAssets.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ScreenCase {
    int width, height;
    // Device pixels for one design unit, across and down. They are equal for the phone picture and
    // differ for the tablet one.
    float ratioX, ratioY;
    // Art pixels for one device pixel: 640 or 768 divided by the width of the picture on screen.
    float scaleFactor;
    // The band on one side only; the opposite side has the same.
    engine::Point band;
    const char* folder;
};

// Two rows traced: 480 x 800 is tall, so the ratio is 480 / 320 = 1.5, the picture is 720 high and
// the 80 left over make two bands of 40. 1280 x 800 is too wide, so the picture takes the full
// height and is 800 * 3 / 4 = 600 wide, which gives 600 / 320 = 1.875 across and bands of (1280 -
// 600) / 2 = 340.
const ScreenCase kScreens[] = {
    {480, 800, 1.5f, 1.5f, 640.0f / 480.0f, {0.0f, 40.0f}, "iphone"},
    {768, 1024, 2.4f, 1024.0f / 480.0f, 1.0f, {0.0f, 0.0f}, "ipad"},
    {1536, 2048, 4.8f, 2048.0f / 480.0f, 0.5f, {0.0f, 0.0f}, "ipad"},
    // Exactly 1.5 counts as tall.
    {320, 480, 1.0f, 1.0f, 2.0f, {0.0f, 0.0f}, "iphone"},
    {640, 960, 2.0f, 2.0f, 1.0f, {0.0f, 0.0f}, "iphone"},
    {640, 1136, 2.0f, 2.0f, 1.0f, {0.0f, 88.0f}, "iphone"},
    // Between 3:4 and 2:3: the tablet picture at the full width, 1066.67 high.
    {800, 1150, 2.5f, 2.5f * 8.0f / 9.0f, 0.96f, {0.0f, (1150.0f - 800.0f * 4.0f / 3.0f) / 2.0f}, "ipad"},
    // Wider than 3:4: the tablet picture at the full height, 675 wide.
    {768, 900, 675.0f / 320.0f, 1.875f, 768.0f / 675.0f, {46.5f, 0.0f}, "ipad"},
    {1280, 800, 1.875f, 800.0f / 480.0f, 1.28f, {340.0f, 0.0f}, "ipad"},
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::reset(); }
    void TearDown() override { engine::Director::reset(); }

    testsupport::FileSandbox _files;
};

std::string nameOf(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

TEST_F(ScreenTest, MapsTheDesignSpaceByTheScreensShape) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(nameOf(c.width, c.height));
        engine::Director::getInstance()->setWindowSize(c.width, c.height);
        MyScreen screen;
        MyAssets assets;
        EXPECT_EQ(frw::dsp::screen::getInstance(), &screen);
        EXPECT_EQ(screen.width(), c.width);
        EXPECT_EQ(screen.height(), c.height);
        // The halves are integer divisions here as well, so odd sizes would round down.
        EXPECT_EQ(screen.center(), engine::Point(c.width / 2, c.height / 2));
        EXPECT_FLOAT_EQ(screen.getRatioPosition().x, c.ratioX);
        EXPECT_FLOAT_EQ(screen.getRatioPosition().y, c.ratioY);
        EXPECT_EQ(screen.getRatioContent(), screen.getRatioPosition());
        EXPECT_FLOAT_EQ(engine::Director::getInstance()->getContentScaleFactor(), c.scaleFactor);
        EXPECT_NEAR(screen.getBlackBand().x, c.band.x, 1e-3f);
        EXPECT_NEAR(screen.getBlackBand().y, c.band.y, 1e-3f);
        EXPECT_EQ(frw::file::manager::getInstance()->getResourceDirectory(), c.folder);
        EXPECT_EQ(frw::assets::manager::getInstance(), &assets);
    }
    // Screen and assets died with the last pass of the loop, and their singletons must be cleared
    // with them.
    EXPECT_EQ(frw::dsp::screen::getInstance(), nullptr);
    EXPECT_EQ(frw::assets::manager::getInstance(), nullptr);
}

TEST_F(ScreenTest, ExactTabletAndPhoneShapesKeepTheirValuesToTheLastBit) {
    // The pictures at these sizes must not move by a pixel.
    for (const ScreenCase& c : {kScreens[0], kScreens[1], kScreens[2], kScreens[4]}) {
        SCOPED_TRACE(nameOf(c.width, c.height));
        // designArea and isTall are static and need neither a window nor a screen object.
        const MyScreen::DesignArea area = MyScreen::designArea(c.width, c.height);
        const bool tall = MyScreen::isTall(c.width, c.height);
        // Compared with EXPECT_EQ, not a tolerance, so even a reordering of the arithmetic that
        // changes the last bit fails here.
        EXPECT_EQ(area.ratio.x, static_cast<float>(c.width) / 320.0f);
        EXPECT_EQ(area.ratio.y, tall ? static_cast<float>(c.width) * 1.5f / 480.0f : c.height / 480.0f);
        EXPECT_EQ(area.band.x, 0.0f);
        // For 480 x 800 this is (800 - 720) * 0.5 = 40. The tablet sizes here are exactly 3:4 and
        // leave no band.
        EXPECT_EQ(area.band.y, tall ? (c.height - c.width * 1.5f) * 0.5f : 0.0f);
    }
}

// Every window shape: the whole design area on the window, centred between
// two equal bands, with the proportions of the art it uses, and a touch on a
// drawn design point maps back to it.
TEST_F(ScreenTest, EveryWindowShowsTheWholeDesignAreaCentredAndTouchesMapBack) {
    const int sizes[][2] = {{320, 480},   {480, 800},  {640, 960},   {768, 1024}, {800, 1150},
                            {768, 900},   {1768, 2208}, {1000, 1000}, {1280, 800}};
    for (const auto& size : sizes) {
        const int width = size[0], height = size[1];
        SCOPED_TRACE(nameOf(width, height));
        engine::Director::getInstance()->setWindowSize(width, height);
        MyScreen screen;
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        // Worked out here from the window alone, so the checks below don't lean on the code they
        // test.
        const bool tall = h / w >= 1.5f;

        const engine::Point topLeft = frw::res::detail::toDevice({0.0f, 0.0f});
        const engine::Point bottomRight = frw::res::detail::toDevice({320.0f, 480.0f});
        for (const engine::Point& corner : {topLeft, bottomRight, frw::res::detail::toDevice({320.0f, 0.0f}),
                                            frw::res::detail::toDevice({0.0f, 480.0f})}) {
            // The small tolerance allows for float rounding at the edges of the window.
            EXPECT_GE(corner.x, -1e-3f);
            EXPECT_LE(corner.x, w + 1e-3f);
            EXPECT_GE(corner.y, -1e-3f);
            EXPECT_LE(corner.y, h + 1e-3f);
        }
        // Symmetric bands; the picture fills the window's width or its height.
        EXPECT_NEAR(topLeft.x, w - bottomRight.x, 1e-3f);
        // Equal distances at the top and bottom mean the picture is centred.
        EXPECT_NEAR(topLeft.y, h - bottomRight.y, 1e-3f);
        // At least one direction has no band, so the picture is as large as the window allows.
        EXPECT_TRUE(topLeft.x < 1e-3f || topLeft.y < 1e-3f);

        const engine::Point ratio = screen.getRatioPosition();
        // The tablet art is 3:4 but the design space is 2:3, so the design is squeezed vertically:
        // (1024 / 480) / (768 / 320) = 8 / 9.
        EXPECT_NEAR(ratio.y / ratio.x, tall ? 1.0f : 8.0f / 9.0f, 1e-5f);
        // The art (640 x 960 or 768 x 1024 pixels for the design area) fills it exactly.
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        const engine::Size art = tall ? engine::Size(640.0f, 960.0f) : engine::Size(768.0f, 1024.0f);
        // At 768 x 900 the scale is 768 / 675, so the art is 675 wide on screen, the same as 320
        // times the ratio of 675 / 320.
        EXPECT_NEAR(art.width / scale, 320.0f * ratio.x, 1e-2f);
        EXPECT_NEAR(art.height / scale, 480.0f * ratio.y, 1e-2f);

        for (const engine::Point& p : {engine::Point(0.0f, 0.0f), engine::Point(160.0f, 240.0f),
                                       engine::Point(160.0f, 160.5f), engine::Point(320.0f, 480.0f)}) {
            // Drawing and touch input use separate functions. If only one of them changed, touches
            // would land beside what is drawn.
            const engine::Point back = frw::ipt::designPoint(frw::res::detail::toDevice(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f) << p.x << "," << p.y;
            EXPECT_NEAR(back.y, p.y, 1e-3f) << p.x << "," << p.y;
        }
    }
}

TEST_F(ScreenTest, CentreUsesIntegerHalves) {
    engine::Director::getInstance()->setWindowSize(481, 801);
    MyScreen screen;
    // 481 / 2 and 801 / 2 drop the half pixel, so the centre is not 240.5, 400.5.
    EXPECT_EQ(screen.center(), engine::Point(240.0f, 400.0f));
}

}  // namespace
