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

TEST_F(BlackBandsTest, OnlyScreensTallerThanTheDesignGetBands) {
    struct Case {
        int width, height;
        float band;  // design units
    };
    const Case cases[] = {{480, 800, 40.0f / 1.5f}, {768, 1024, 0.0f}, {640, 960, 0.0f}, {320, 480, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        useDevice(c.width, c.height);
        EXPECT_FLOAT_EQ(blackbands::height(), c.band);
        quad* up = reinterpret_cast<quad*>(1);
        quad* down = up;
        manager* bands = blackbands::create(&up, &down);
        EXPECT_EQ(bands != nullptr, c.band > 0.0f);
        if (!bands) {
            EXPECT_EQ(up, nullptr);
            EXPECT_EQ(down, nullptr);
            continue;
        }
        EXPECT_EQ(bands->_name, "BLACK BANDS MANAGER");
        EXPECT_EQ(up->_name, "BLACKBANDS UP");
        EXPECT_EQ(down->_name, "BLACKBANDS DOWN");
        for (quad* q : {up, down}) {
            EXPECT_EQ(q->_manager, bands);
            EXPECT_FALSE(q->_useRatio);
            EXPECT_TRUE(q->_centred);
            EXPECT_EQ(q->getColor(), engine::Color3B(0, 0, 0));
            EXPECT_EQ(q->getContentSize(), engine::Size(480.0f, 80.0f));
        }
        blackbands::destroy(&bands, &up, &down);
        EXPECT_EQ(bands, nullptr);
        EXPECT_EQ(up, nullptr);
        EXPECT_EQ(down, nullptr);
    }
}

TEST_F(BlackBandsTest, BandsShowFortyPixelsAtTheTopAndBottomOf480x800) {
    useDevice(480, 800);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
    quad* up = nullptr;
    quad* down = nullptr;
    manager* bands = blackbands::create(&up, &down);
    ASSERT_NE(bands, nullptr);
    scene->addChild(bands, blackbands::kZOrder);
    graphicstest::Canvas canvas(480, 800);
    canvas.draw(scene);
    const engine::Color4B black(0, 0, 0, 255), white(255, 255, 255, 255);
    for (int x : {0, 240, 479}) {
        for (int y : {0, 39, 760, 799}) EXPECT_TRUE(graphicstest::near(canvas.pixel(x, y), black)) << x << "," << y;
        for (int y : {40, 400, 759}) EXPECT_TRUE(graphicstest::near(canvas.pixel(x, y), white)) << x << "," << y;
    }
    scene->removeChild(bands, false);
    blackbands::destroy(&bands, &up, &down);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

}  // namespace
