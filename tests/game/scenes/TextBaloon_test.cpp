/*
 * Steps a speech bubble by hand through its life: the bubble fades in, a text fades in, a tap can
 * complete the text, and both fade out. The fixture first starts the game and enters a bare scene,
 * so that art, fonts and texts are there, and then makes a bubble that only the tests' own update
 * calls move. Other tests check the text as shown, the place on the screen and the references
 * given back.
 */
#include "game/scenes/TextBaloon.h"

#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/text/manager.h"
#include "game/scenes/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / scenetest::kFramesPerSecond;

frw::core::scene* createBare() { return new frw::core::scene("Bare"); }

const frw::core::SceneDefinition kRegistry[] = {{"Bare", createBare}, {nullptr, nullptr}};

// A bubble built over the running game (the package's art, fonts and
// texts) and stepped by hand, 1/60 s at a time.
class TextBaloonTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        start(kRegistry);
        enter("Bare");
        // Made after the game is running and placed along the top edge; the test owns this
        // reference.
        _baloon = new TextBaloon(false);
    }
    void TearDown() override {
        // Given back before the base class takes the game down.
        _baloon->release();
        SceneFixture::TearDown();
    }
    // Steps until `done` holds (at most 10 s); the number of steps taken.
    template <typename Condition>
    int stepUntil(Condition done) {
        int steps = 0;
        // The condition is tested before each step, so one that already holds gives 0. One that
        // never holds gives 600, which the upper bounds in the tests reject.
        while (steps < 10 * scenetest::kFramesPerSecond && !done()) {
            _baloon->update(kFrame);
            ++steps;
        }
        return steps;
    }
    int bubbleOpacity() const { return _baloon->_baloon->getOpacity(); }
    int textOpacity() const { return _baloon->_label->getOpacity(); }

    TextBaloon* _baloon = nullptr;
};

TEST_F(TextBaloonTest, BubbleThenTextFadeInAndBothFadeOut) {
    ASSERT_NE(_baloon->_label, nullptr);
    EXPECT_EQ(bubbleOpacity(), 0);
    EXPECT_EQ(_baloon->_phase, TextBaloon::kPhaseIdle);

    _baloon->show(1.0f);
    _baloon->update(kFrame);
    // Strictly between the ends after a single step: the bubble fades in and does not jump.
    EXPECT_GT(bubbleOpacity(), 0);
    EXPECT_LT(bubbleOpacity(), 255);
    // Half of the 1 s asked for, give or take the frame that notices the end.
    const int bubbleSteps = stepUntil([&] { return _baloon->isBaloon(); }) + 1;
    // 0.5 s at 60 steps a second is 30; the 1 added above counts the step made by hand before
    // stepUntil.
    EXPECT_GE(bubbleSteps, 30);
    EXPECT_LE(bubbleSteps, 32);
    EXPECT_EQ(bubbleOpacity(), 255);
    EXPECT_FALSE(_baloon->isText());

    _baloon->show(1000, engine::Color3B(10, 20, 30));
    // isBaloon stands for the bubble waiting without a text, so asking for one ends it at once,
    // before any update.
    EXPECT_FALSE(_baloon->isBaloon());
    EXPECT_EQ(textOpacity(), 0);
    EXPECT_EQ(_baloon->_label->getString(), frw::text::manager::getInstance()->get(1000, nullptr));
    // Two empty strings would pass the comparison above, so the text must also have content.
    EXPECT_FALSE(_baloon->_text.empty());
    EXPECT_EQ(_baloon->_label->getColor(), engine::Color3B(10, 20, 30));
    const int textSteps = stepUntil([&] { return _baloon->isText(); });
    EXPECT_GE(textSteps, 30);
    EXPECT_LE(textSteps, 32);
    EXPECT_EQ(textOpacity(), 255);

    _baloon->hide();
    const int hideSteps = stepUntil([&] { return _baloon->isFinished(); });
    // The fade out takes a quarter of a second, 15 steps, half as long as each fade in.
    EXPECT_GE(hideSteps, 15);
    EXPECT_LE(hideSteps, 17);
    EXPECT_EQ(bubbleOpacity(), 0);
    EXPECT_EQ(textOpacity(), 0);
}

TEST_F(TextBaloonTest, TapShowsTheAppearingTextWholeAtOnce) {
    _baloon->show(1.0f);
    stepUntil([&] { return _baloon->isBaloon(); });
    _baloon->show(1001, engine::Color3B::black());
    _baloon->update(kFrame);
    // The text must still be fading here, or the tap would have nothing to complete.
    ASSERT_LT(textOpacity(), 255);
    _baloon->tap();
    EXPECT_TRUE(_baloon->isText());
    EXPECT_EQ(textOpacity(), 255);
    // The fade that was running no longer touches the label.
    _baloon->update(kFrame);
    EXPECT_EQ(textOpacity(), 255);
    EXPECT_TRUE(_baloon->isText());
}

TEST_F(TextBaloonTest, ATranslationIsShownAsWrittenNotAsAFormat) {
    ASSERT_TRUE(frw::text::manager::getInstance()->read(
        "<texts><id value=\"987654\"><eng text=\"100% %s %n %d\"/></id></texts>"));
    _baloon->show(987654, engine::Color3B::black());
    // Passed as a format, %s, %n and %d would be read as conversions with no arguments behind
    // them; the label must hold them letter for letter.
    EXPECT_EQ(_baloon->_label->getString(), "100% %s %n %d");
}

TEST_F(TextBaloonTest, SitsAlongTheTopOrTheBottomEdge) {
    struct Case {
        bool atBottom;
        float bubbleY;
        float labelY;
    };
    // The label lies 40 below the bubble's own y in both places: 0 gives 40 and 385 gives 425.
    for (const Case& c : {Case{false, 0.0f, 40.0f}, Case{true, 385.0f, 425.0f}}) {
        TextBaloon* baloon = new TextBaloon(c.atBottom);
        EXPECT_EQ(baloon->_name, "TEXT BALOON");
        EXPECT_EQ(baloon->_baloon->position().x, 0.0f);
        EXPECT_EQ(baloon->_baloon->position().y, c.bubbleY) << c.atBottom;
        EXPECT_EQ(baloon->_label->position().x, 160.0f);
        EXPECT_EQ(baloon->_label->position().y, c.labelY) << c.atBottom;
        EXPECT_EQ(baloon->_baloon->getParent(), baloon);
        EXPECT_EQ(baloon->_label->getParent(), baloon);
        baloon->release();
    }
}

TEST_F(TextBaloonTest, ReleasingGivesBackTheBubbleAndTheLabel) {
    frw::res::sprite* bubble = _baloon->_baloon;
    frw::res::font* label = _baloon->_label;
    // The test's own references keep both objects readable once the bubble that holds them is
    // gone.
    bubble->retain();
    label->retain();
    _baloon->release();
    // TearDown releases whatever _baloon points to, so a new bubble takes the place of the
    // released one.
    _baloon = new TextBaloon(false);
    // A count of 1 is the test's own reference: the bubble has given back its own as well as the
    // one it held as parent.
    EXPECT_EQ(bubble->retainCount(), 1u);
    EXPECT_EQ(label->retainCount(), 1u);
    EXPECT_EQ(bubble->getParent(), nullptr);
    bubble->release();
    label->release();
}

}  // namespace
