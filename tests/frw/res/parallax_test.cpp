/*
 * Tests scrolling backgrounds made of bands, each drawn as a front and a back copy that trade
 * places after a screen's length of travel. Updates are called directly with chosen time steps, so
 * the positions can be worked out by hand. Failed checks in the code under test show a message box
 * and carry on; the fixture collects those texts so that tests can compare them.
 */
#include "frw/res/parallax.h"

#include "engine/platform/Application.h"
#include "engine/sprite/SpriteFrame.h"
#include "frw/res/ResFixture.h"
#include "frw/res/parallaxnode.h"
#include "frw/res/sprite.h"

#include <string>
#include <vector>

namespace {

using frw::res::parallax;
using frw::res::parallaxnode;
using frw::res::sprite;

class ParallaxTest : public restest::ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        restest::writePicture(packagePath("band.png"), 32, 48, engine::Color4B(0, 128, 255, 255));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("band.png");
        ASSERT_NE(texture, nullptr);
        // Bands look their picture up by frame name, so the frame has to be in the cache before
        // any insert.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0.0f, 0.0f, 32.0f, 48.0f)), "band");
        engine::Application::getInstance()->setMessageBoxHandler(
            [this](const std::string& text, const std::string& title) { _boxes.push_back(title + ": " + text); });
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        engine::Application::getInstance()->setMessageBoxHandler({});
        ResFixture::TearDown();
    }
    std::vector<std::string> _boxes;
};

// One scroll direction with the number of updates that must not swap yet and the positions right
// after the next one.
struct ScrollCase {
    float speedX, speedY;
    // Updates of 1/16 s before the front copy has travelled a whole screen.
    int updatesBeforeSwap;
    engine::Point frontAfterSwap;
    engine::Point backAfterSwap;
};

TEST_F(ParallaxTest, BandsSwapTheirCopiesAfterAWholeScreen) {
    // A sixteenth is exact in binary, so each step of 6.25 units adds up without rounding and
    // positions can be compared for equality.
    const float dt = 1.0f / 16.0f;
    // The front copy goes back by one screen: 721.25 - 480 = 241.25. The back copy is a screen
    // away from it, less the overshoot of 1.25: 241.25 - 480 - 1.25 = -240, and going up 238.75 +
    // 480 - 1.25 = 717.5. Sideways the overshoot is 5.
    const ScrollCase cases[] = {
        // Down at 100 units/s from y 240: past 720 after 4.8 s (update 77 reaches 721.25).
        {0.0f, 100.0f, 76, {160.0f, 241.25f}, {160.0f, -240.0f}},
        {0.0f, -100.0f, 76, {160.0f, 238.75f}, {160.0f, 717.5f}},
        // Sideways a screen is 320 wide: past 480 (or -160) at update 52.
        {100.0f, 0.0f, 51, {165.0f, 240.0f}, {-160.0f, 240.0f}},
        {-100.0f, 0.0f, 51, {155.0f, 240.0f}, {470.0f, 240.0f}},
    };
    for (const ScrollCase& c : cases) {
        auto* p = new parallax("SKY");
        parallaxnode* band = p->insert("sky", "band", engine::Point(0.0f, 0.0f), 5, c.speedX, c.speedY);
        ASSERT_NE(band, nullptr);
        ASSERT_NE(band->_front, nullptr);
        // A band inserted at (0, 0) is centred on the 320 x 480 screen.
        EXPECT_EQ(band->_front->position(), engine::Point(160.0f, 240.0f));
        EXPECT_EQ(band->_back->position(), engine::Point(160.0f, 240.0f) + band->backOffset());
        EXPECT_EQ(band->_front->priority(), 5);
        sprite* first = band->_front;
        for (int i = 0; i < c.updatesBeforeSwap; ++i) p->update(dt);
        EXPECT_EQ(band->_front, first) << c.speedX << "," << c.speedY;
        p->update(dt);
        ASSERT_NE(band->_front, first) << c.speedX << "," << c.speedY;
        // The copies are swapped by exchanging the two pointers; no sprite is created or freed.
        EXPECT_EQ(band->_back, first);
        EXPECT_EQ(band->_position, c.frontAfterSwap);
        EXPECT_EQ(band->_front->position(), c.frontAfterSwap);
        EXPECT_EQ(band->_back->position(), c.backAfterSwap);
        p->release();
    }
    EXPECT_TRUE(_boxes.empty());
}

TEST_F(ParallaxTest, ANameIsRegisteredOnce) {
    auto* p = new parallax("SKY");
    parallaxnode* first = p->insert("sky", "band", engine::Point(), 1, 0.0f, 10.0f);
    // The name decides, even though priority and speed differ: the first band comes back and no
    // second pair of sprites is added.
    parallaxnode* second = p->insert("sky", "band", engine::Point(), 2, 0.0f, -10.0f);
    EXPECT_EQ(second, first);
    EXPECT_EQ(p->_nodes.size(), 1u);
    EXPECT_EQ(p->_nodes.at("sky"), first);
    EXPECT_EQ(p->getChildrenCount(), 2u);
    p->insert("clouds", "band", engine::Point(), 3, 10.0f, 0.0f);
    // Each band adds two children, its front and its back copy.
    EXPECT_EQ(p->getChildrenCount(), 4u);
    p->release();
}

TEST_F(ParallaxTest, PauseSpeedAndAlphaReachEveryBand) {
    auto* p = new parallax("SKY");
    parallaxnode* sky = p->insert("sky", "band", engine::Point(), 1, 0.0f, 10.0f);
    parallaxnode* clouds = p->insert("clouds", "band", engine::Point(), 1, 0.0f, 20.0f);
    p->pause();
    p->update(1.0f);
    // A whole second passes while paused and the band has not moved.
    EXPECT_EQ(sky->_position, engine::Point(160.0f, 240.0f));
    p->resume();
    // One call replaces the bands' own speeds of 10 and 20, so after a second both stand at 240 -
    // 30 = 210.
    p->speed(0.0f, -30.0f);
    p->update(1.0f);
    EXPECT_EQ(sky->_position, engine::Point(160.0f, 210.0f));
    EXPECT_EQ(clouds->_position, engine::Point(160.0f, 210.0f));
    p->alpha(0.5f);
    EXPECT_EQ(sky->_front->getOpacity(), 127);
    EXPECT_EQ(clouds->_back->getOpacity(), 127);
    p->release();
}

// The boxes are compared as a full list, so an extra or absent box fails as well as a wrong text.
struct CheckCase {
    const char* frame;
    float speedX, speedY;
    std::vector<std::string> boxes;
};

TEST_F(ParallaxTest, FailedChecksShowAnAssertBoxAndGoOn) {
    const std::string prefix = "Assert error: frw/res/parallax function:parallaxnode line:";
    // A band must move along exactly one axis: no speed and a diagonal speed fail the same check.
    // An unknown frame passes it but fails two later ones, which shows that the first failure does
    // not stop the rest.
    const CheckCase cases[] = {
        {"band", 0.0f, 0.0f, {prefix + "21"}},
        {"band", 5.0f, 5.0f, {prefix + "21"}},
        {"missing", 0.0f, 5.0f, {prefix + "22", prefix + "23"}},
    };
    for (const CheckCase& c : cases) {
        _boxes.clear();
        auto* p = new parallax("SKY");
        parallaxnode* band = p->insert("sky", c.frame, engine::Point(), 1, c.speedX, c.speedY);
        EXPECT_EQ(_boxes, c.boxes) << c.frame;
        // Both calls must cope with a band that has no sprites, as the unknown frame leaves it.
        p->update(1.0f);
        p->alpha(1.0f);
        // Bad speeds still produce a band with its sprites; the front copy is null just for the
        // unknown frame.
        EXPECT_EQ(band->_front == nullptr, std::string(c.frame) == "missing");
        p->release();
    }
}

}  // namespace
