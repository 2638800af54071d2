/*
 * Drives a logging button through the running scene: a tap at a logical position goes through the
 * touch dispatcher to the menu and on to the button, which writes a sound entry and a press entry
 * to the shared log. Most checks read that log, so one accepted press counts as two entries. Time
 * passes only when a test runs frames, which is how the press timer is stepped. The tests also
 * follow menu membership and reference counts through push, pop and release.
 */
#include "frw/res/gui/button.h"

#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/TextureCache.h"
#include "frw/res/gui/GuiFixture.h"
#include "frw/res/gui/image.h"
#include "frw/res/gui/label.h"
#include "frw/res/gui/quad.h"

#include <string>

namespace {

using engine::Point;
using frw::res::gui::button;
using frw::res::gui::image;
using frw::res::gui::menu;
using guitest::LoggedButton;
using Log = std::vector<std::string>;

class ButtonTest : public guitest::GuiFixture {
protected:
    // The base set-up must come first: it writes the picture the button loads and creates the
    // scene that show() needs.
    void SetUp() override {
        GuiFixture::SetUp();
        _menu = new menu("MENU");
        _play = new LoggedButton("Play", 260.0f, 240.0f);
        _menu->push(_play);
        show(_menu);
    }
    // Gives up the references taken by new; the scene and the menu hold their own while the items
    // are in them.
    void TearDown() override {
        _play->release();
        _menu->release();
        GuiFixture::TearDown();
    }

    menu* _menu = nullptr;
    LoggedButton* _play = nullptr;
};

TEST_F(ButtonTest, TapAtTheLogicalPositionPressesThroughTheEngineMenu) {
    // (260, 240) on 480 x 800: ratio 1.5, band 40.
    EXPECT_EQ(uiPosition(_play), Point(390.0f, 400.0f));
    // 40 / 1.5 / 1.333 gives a width of 20, so the tap at x 200, 60 units to the left, misses.
    EXPECT_FLOAT_EQ(_play->size().width, 40.0f / 1.5f / (640.0f / 480.0f));
    tap(200.0f, 240.0f);
    EXPECT_EQ(log(), Log{});
    tap(260.0f, 240.0f);
    EXPECT_EQ(log(), (Log{"Play:sound", "Play:press"}));
}

// The second tap comes after 6 frames (0.1 s) and is dropped. The third comes 20 frames (0.33 s)
// after the first and is taken, giving 2 + 2 entries.
TEST_F(ButtonTest, TwoTapsATenthOfASecondApartPressOnce) {
    tap(260.0f, 240.0f);
    frames(6);
    tap(260.0f, 240.0f);
    EXPECT_EQ(log().size(), 2u);
    frames(14);
    tap(260.0f, 240.0f);
    EXPECT_EQ(log().size(), 4u);
}

TEST_F(ButtonTest, PressShrinksByAFifthOfATenthAndComesBackAfterTheTimer) {
    _play->scale(2.0f);
    tap(260.0f, 240.0f);
    // A press multiplies the current scale by 0.95, so 2.0 becomes 1.9 and an unscaled button
    // 0.95.
    EXPECT_FLOAT_EQ(_play->scale(), 1.9f);
    EXPECT_EQ(_play->_pressScale, 2.0f);
    // 12 frames are 0.2 s and the button is still small; the 13th restores it.
    frames(12);
    EXPECT_FLOAT_EQ(_play->scale(), 1.9f);
    frames(1);
    EXPECT_EQ(_play->scale(), 2.0f);
    // -1 means no press is waiting to be undone; during a press the field holds the scale to
    // return to.
    EXPECT_EQ(_play->_pressScale, -1.0f);
    EXPECT_EQ(_play->_updates, 13);
}

TEST_F(ButtonTest, DisabledAndInvisibleButtonsIgnorePresses) {
    struct Case {
        const char* what;
        void (*change)(button*);
    };
    const Case cases[] = {
        {"disabled", [](button* b) { b->disable(); }},
        {"invisible", [](button* b) { b->visible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(_play);
        tap(260.0f, 240.0f);
        // Calling the callback directly goes round the touch handling, so the button itself must
        // refuse the press.
        _play->clickCallback(_play);
        EXPECT_EQ(log(), Log{});
        EXPECT_EQ(_play->scale(), 1.0f);
        _play->enable();
        _play->visible(true);
    }
    // A working tap at the end proves that the empty logs above came from the two states and not
    // from a dead button.
    tap(260.0f, 240.0f);
    EXPECT_EQ(log().size(), 2u);
}

TEST_F(ButtonTest, DisabledDuringThePressItKeepsTheSmallScaleUntilEnabled) {
    tap(260.0f, 240.0f);
    _play->disable();
    // 20 frames are more than the 13 that normally restore the scale, so the timer must stand
    // still while the button is disabled.
    frames(20);
    EXPECT_FLOAT_EQ(_play->scale(), 0.95f);
    _play->enable();
    frames(13);
    EXPECT_EQ(_play->scale(), 1.0f);
}

TEST_F(ButtonTest, PrioritiesOrderTheItemsAndQuadsStartAtZero) {
    auto* q = new frw::res::gui::quad("Q", engine::Color3B(0, 0, 0));
    _menu->push(q);
    EXPECT_EQ(q->getZOrder(), 0);
    EXPECT_EQ(_play->getZOrder(), 1000);
    // The quad was pushed last but sorts first, because 0 is below the button's 1000.
    EXPECT_EQ(_menu->getChildren().front(), q);
    _play->priority(5);
    EXPECT_EQ(_play->_priority, 5);
    EXPECT_EQ(_play->priority(), 5);
    EXPECT_EQ(_play->getZOrder(), 5);
    EXPECT_EQ(_menu->getChildren().back(), _play);
    // A quad never takes a touch: the button under it still does.
    q->priority(2000);
    tap(260.0f, 240.0f);
    EXPECT_EQ(log().size(), 2u);
    q->pop();
    EXPECT_EQ(q->_menu, nullptr);
    EXPECT_EQ(q->retainCount(), 1u);
    q->release();
}

TEST_F(ButtonTest, PopLeavesTheMenuAndItsUpdates) {
    frames(1);
    _play->pop();
    EXPECT_EQ(_play->_menu, nullptr);
    EXPECT_EQ(_play->getParent(), nullptr);
    EXPECT_EQ(_play->retainCount(), 1u);
    frames(1);
    EXPECT_EQ(_play->_updates, 1);
    tap(260.0f, 240.0f);
    EXPECT_EQ(log(), Log{});
    // A button another menu holds is not taken.
    menu* other = new menu("OTHER");
    // The push works because the button was popped before; the push and pop on _menu that follow
    // must both leave it with its present holder.
    other->push(_play);
    _menu->push(_play);
    EXPECT_EQ(_play->_menu, other);
    _menu->pop(_play);
    EXPECT_EQ(_play->getParent(), other);
    // No scene holds this menu, so the release destroys it. The button lives on through the test's
    // reference, and its back pointer must be cleared.
    other->release();
    EXPECT_EQ(_play->_menu, nullptr);
}

TEST_F(ButtonTest, FramesMakeButtonsAndImagesThatNeverReact) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("buttons/play.png");
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 20, 10));
    EXPECT_EQ(button::create("B", nullptr), nullptr);
    EXPECT_EQ(image::create("I", nullptr), nullptr);
    EXPECT_EQ(_menu->createImageFromDataSheet("no such frame"), nullptr);

    button* b = button::create("B", frame);
    EXPECT_EQ(b->_kind, frw::res::gui::item::kKindButton);
    EXPECT_TRUE(b->_enabled);
    EXPECT_EQ(b->getContentSize(), engine::Size(20, 10));
    image* i = image::create("I", frame);
    EXPECT_EQ(i->_kind, frw::res::gui::item::kKindImage);
    i->enable();
    EXPECT_FALSE(i->_enabled);
    EXPECT_FALSE(i->isEnabled());
    i->position(100.0f, 100.0f);
    _menu->push(i);
    tap(100.0f, 100.0f);
    EXPECT_EQ(log(), Log{});
    i->pop();
    i->release();
    b->release();
}

TEST_F(ButtonTest, AlphaSetsTheOpacityOfEveryKind) {
    auto* q = new frw::res::gui::quad("Q", engine::Color3B(0, 0, 0));
    auto* l = new frw::res::gui::label("DejaVuSans", 12);
    struct Case {
        float a;
        uint8_t opacity;
    };
    // Opacity is alpha times 255 with the fraction dropped: 0.5 gives 127.5 and so 127, 0.01 gives
    // 2.55 and so 2.
    const Case cases[] = {{0.5f, 127}, {1.0f, 255}, {0.0f, 0}, {0.01f, 2}};
    for (const Case& c : cases) {
        _play->alpha(c.a);
        q->alpha(c.a);
        l->alpha(c.a);
        EXPECT_EQ(_play->getOpacity(), c.opacity) << c.a;
        EXPECT_EQ(q->getOpacity(), c.opacity) << c.a;
        EXPECT_EQ(l->getOpacity(), c.opacity) << c.a;
    }
    q->release();
    l->release();
}

}  // namespace
