/*
 * Checks the rising score numbers, which come from a fixed pool of popups. add() takes the first
 * free popup and puts its label into the layer; update() moves and fades it and, after one second,
 * detaches the label and frees the popup. The tests call update() themselves, so each frame count
 * below is exact.
 */
#include "game/scenes/PopupPoints.h"

#include "frw/res/font.h"
#include "frw/res/manager.h"
#include "game/scenes/SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60.0f;

frw::core::scene* createBare() { return new frw::core::scene("SceneBare"); }
const frw::core::SceneDefinition kRegistry[] = {{"SceneBare", createBare}, {nullptr, nullptr}};

class PopupPointsTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        start(kRegistry);
        enter("SceneBare");
        // Kept out of the scene, so the frames of the game do not touch it and its children are
        // the popups' labels alone.
        _layer = new frw::res::manager("POINTS LAYER", 0, 0, 0, 0);
        _points = std::make_unique<PopupPoints>();
    }
    void TearDown() override {
        // The popups go first, while the layer their labels may still sit in exists, and both go
        // before the engine is reset.
        _points.reset();
        if (_layer) _layer->release();
        SceneFixture::TearDown();
    }

    int busy() const {
        int count = 0;
        for (const PopupPoints::Popup& popup : _points->_popups) count += popup._busy ? 1 : 0;
        return count;
    }

    frw::res::manager* _layer = nullptr;
    std::unique_ptr<PopupPoints> _points;
};

TEST_F(PopupPointsTest, ANumberRisesFadesAndIsGoneAfterOneSecond) {
    struct Case {
        int speed;  // 0: the first form, which keeps the popup's own speed
        float minSpeed, maxSpeed;
    };
    for (const Case& c : {Case{0, 60.0f, 80.0f}, Case{50, 50.0f, 50.0f}}) {
        SCOPED_TRACE(c.speed);
        if (c.speed) {
            _points->add(_layer, 250, 100.0f, 200.0f, c.speed, 1500.0f, 1.2f);
        } else {
            _points->add(_layer, 250, 100.0f, 200.0f, 1500.0f, 1.2f);
        }
        // Popup 0 serves both cases, because the first number has finished and freed it before the
        // second is added.
        PopupPoints::Popup& popup = _points->_popups[0];
        frw::res::font* label = popup._label;
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(popup._busy);
        EXPECT_EQ(label->getString(), "250");
        EXPECT_EQ(label->getParent(), _layer);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getZOrder(), 1500);
        EXPECT_FLOAT_EQ(label->scale(), 1.2f);
        EXPECT_GE(popup._speed, c.minSpeed);
        EXPECT_LE(popup._speed, c.maxSpeed);

        for (int f = 0; f < 30; ++f) _points->update(kDt);
        EXPECT_NEAR(label->position().x, 100.0f, 1e-3f);
        // Rising means a smaller y: at speed 50, half a second takes the label from 200 to 175.
        EXPECT_NEAR(label->position().y, 200.0f - popup._speed * 0.5f, 1e-2f);
        EXPECT_NEAR(label->getOpacity(), 127, 2);

        int frames = 30;
        while (popup._busy && frames < 120) {
            _points->update(kDt);
            ++frames;
        }
        // One second is 60 frames; a 61st is allowed for rounding in the summed frame times.
        EXPECT_GE(frames, 60);
        EXPECT_LE(frames, 61);
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(label->getParent(), nullptr);
    }
}

TEST_F(PopupPointsTest, SixteenNumbersShowAtOnceAndASeventeenthIsDropped) {
    // The values differ, so the set of shown strings counts separate labels. The seventeenth finds
    // no free popup and replaces none.
    for (int value = 1; value <= 17; ++value) _points->add(_layer, value, 160.0f, 240.0f, 2000.0f, 1.0f);
    EXPECT_EQ(busy(), PopupPoints::kPopups);
    std::set<std::string> shown;
    for (const PopupPoints::Popup& popup : _points->_popups) shown.insert(popup._label->getString());
    EXPECT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.count("17"), 0u);
    EXPECT_EQ(_layer->getChildrenCount(), 16u);

    // Two frames more than a second end all sixteen, after which the first popup is taken again.
    for (int f = 0; f < 62; ++f) _points->update(kDt);
    EXPECT_EQ(busy(), 0);
    EXPECT_EQ(_layer->getChildrenCount(), 0u);
    _points->add(_layer, 17, 160.0f, 240.0f, 2000.0f, 1.0f);
    EXPECT_EQ(busy(), 1);
    EXPECT_EQ(_points->_popups[0]._label->getString(), "17");
}

TEST_F(PopupPointsTest, ABusyPopupIsSkippedAndTheNextFreeOneTaken) {
    _points->add(_layer, 10, 50.0f, 100.0f, 2000.0f, 1.0f);
    // Half a second leaves the first popup halfway through, so the second number has to go to
    // popup 1 and starts from its own height.
    for (int f = 0; f < 30; ++f) _points->update(kDt);
    _points->add(_layer, 20, 60.0f, 300.0f, 2000.0f, 1.0f);
    EXPECT_EQ(_points->_popups[0]._label->getString(), "10");
    EXPECT_EQ(_points->_popups[1]._label->getString(), "20");
    EXPECT_NEAR(_points->_popups[1]._label->position().y, 300.0f, 1e-3f);
    // The first goes after its second, the other half a second later.
    for (int f = 0; f < 31; ++f) _points->update(kDt);
    EXPECT_FALSE(_points->_popups[0]._busy);
    EXPECT_TRUE(_points->_popups[1]._busy);
    EXPECT_EQ(_layer->getChildrenCount(), 1u);
}

}  // namespace
