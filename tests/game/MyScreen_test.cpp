#include "game/MyScreen.h"

#include "engine/director/Director.h"
#include "frw/file/manager.h"
#include "game/MyAssets.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    int width, height;
    float ratioX, ratioY;
    float scaleFactor;
    float band;
    const char* folder;
};

const ScreenCase kScreens[] = {
    {480, 800, 1.5f, 1.5f, 640.0f / 480.0f, 40.0f, "iphone"},
    {768, 1024, 2.4f, 1024.0f / 480.0f, 1.0f, 0.0f, "ipad"},
    // Exactly 1.5 counts as tall.
    {320, 480, 1.0f, 1.0f, 2.0f, 0.0f, "iphone"},
    {640, 960, 2.0f, 2.0f, 1.0f, 0.0f, "iphone"},
    {640, 1136, 2.0f, 2.0f, 1.0f, 88.0f, "iphone"},
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::reset(); }
    void TearDown() override { engine::Director::reset(); }

    testsupport::FileSandbox _files;
};

TEST_F(ScreenTest, MapsTheDesignSpaceByTheScreensShape) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Director::getInstance()->setWindowSize(c.width, c.height);
        MyScreen screen;
        MyAssets assets;
        EXPECT_EQ(frw::dsp::screen::getInstance(), &screen);
        EXPECT_EQ(screen.width(), c.width);
        EXPECT_EQ(screen.height(), c.height);
        EXPECT_EQ(screen.center(), engine::Point(c.width / 2, c.height / 2));
        EXPECT_FLOAT_EQ(screen.getRatioPosition().x, c.ratioX);
        EXPECT_FLOAT_EQ(screen.getRatioPosition().y, c.ratioY);
        EXPECT_EQ(screen.getRatioContent(), screen.getRatioPosition());
        EXPECT_FLOAT_EQ(engine::Director::getInstance()->getContentScaleFactor(), c.scaleFactor);
        EXPECT_FLOAT_EQ(screen.getBlackBand().x, 0.0f);
        EXPECT_NEAR(screen.getBlackBand().y, c.band, 1e-3f);
        EXPECT_EQ(frw::file::manager::getInstance()->getResourceDirectory(), c.folder);
        EXPECT_EQ(frw::assets::manager::getInstance(), &assets);
    }
    EXPECT_EQ(frw::dsp::screen::getInstance(), nullptr);
    EXPECT_EQ(frw::assets::manager::getInstance(), nullptr);
}

TEST_F(ScreenTest, CentreUsesIntegerHalves) {
    engine::Director::getInstance()->setWindowSize(481, 801);
    MyScreen screen;
    EXPECT_EQ(screen.center(), engine::Point(240.0f, 400.0f));
}

}  // namespace
