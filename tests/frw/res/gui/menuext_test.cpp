/*
 * Tests a dialog that fades in and out over a darkened background and keeps its buttons disabled
 * until it is fully shown. Frames of the running scene advance the fade, and the tests watch its
 * state, the opacities and the press log. The dialog keeps a separate list for each kind of item,
 * while its fonts go to a text manager that sits in the scene beside it. Several tests check who
 * owns that manager once the scene lets go.
 */
#include "frw/res/gui/menuext.h"

#include "frw/res/font.h"
#include "frw/res/gui/GuiFixture.h"
#include "frw/res/gui/image.h"
#include "frw/res/gui/label.h"
#include "frw/res/gui/quad.h"
#include "frw/res/manager.h"

#include <string>

namespace {

using frw::res::gui::menuext;
using guitest::LoggedButton;

class MenuextTest : public guitest::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        _dialog = new menuext("MENU EXIT", 0.8f);
        _yes = new LoggedButton("Yes", 100.0f, 300.0f);
        _dialog->push(_yes);
        // The same z is given to show() and to manager(); the text manager ends up one above it,
        // at 1002.
        show(_dialog, 1001);
        _dialog->manager(_scene, 1001);
    }
    void TearDown() override {
        _yes->release();
        _dialog->release();
        GuiFixture::TearDown();
    }
    // Frames until the fade has finished; how many it took.
    int fadeOut(int limit = 60) {
        // Counting starts at 1, so a positive result is the number of frames run, including the
        // one that finished the fade. The default limit of 60 is one second.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (_dialog->_fade._state == frw::math::path<float>::kPathFinished) return i;
        }
        // The limit ran out; callers that check for a result above 0 fail here instead of looping
        // on.
        return -1;
    }

    menuext* _dialog = nullptr;
    LoggedButton* _yes = nullptr;
};

TEST_F(MenuextTest, BackgroundCoversTheScreenUnderTheItems) {
    frw::res::gui::quad* background = _dialog->_background;
    EXPECT_EQ(background->_name, "MENU EXIT_background");
    EXPECT_EQ(background->getZOrder(), -10);
    EXPECT_EQ(background->_menu, _dialog);
    // The background belongs to the dialog but stays out of the list of pushed quads, so its
    // opacity can be worked out differently from theirs.
    EXPECT_TRUE(_dialog->_quads.empty());
    EXPECT_EQ(uiPosition(background), engine::Point(240.0f, 400.0f));
    EXPECT_FLOAT_EQ(background->getContentSize().width * background->scaleX(), 3.0f * 482.0f);
    EXPECT_EQ(background->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(_dialog->_texts->_name, "MENU EXIT_texts");
}

TEST_F(MenuextTest, ShownButtonsTakeTapsOnlyOnceTheFadeReachesOne) {
    _dialog->show();
    EXPECT_EQ(_dialog->_background->getOpacity(), 2);
    int frame = 0;
    // The frame limit ends the loop if the fade never finishes. The tap comes before each step, so
    // even the one just ahead of the last frame must be ignored.
    while (_dialog->_fade._state != frw::math::path<float>::kPathFinished && frame < 60) {
        tap(100.0f, 300.0f);
        frames(1);
        ++frame;
    }
    EXPECT_EQ(log(), std::vector<std::string>{});
    // Two values over 0.5 s: one segment of 0.25 s.
    EXPECT_EQ(frame, 16);
    // Full alpha gives the background 0.8 * 255 = 204, while the button gets the whole 255.
    EXPECT_EQ(_dialog->_background->getOpacity(), 204);
    EXPECT_EQ(_yes->getOpacity(), 255);
    tap(100.0f, 300.0f);
    EXPECT_EQ(log().size(), 2u);
}

TEST_F(MenuextTest, HiddenDialogStaysDisabledAndIsNotShownOnceFaded) {
    _dialog->show();
    fadeOut();
    // Hiding disables the buttons at once, but the dialog counts as shown until the fade has
    // ended.
    _dialog->hide();
    EXPECT_FALSE(_yes->_enabled);
    EXPECT_TRUE(_dialog->isShow());
    EXPECT_GT(fadeOut(), 0);
    EXPECT_FALSE(_dialog->isShow());
    EXPECT_EQ(_yes->getOpacity(), 0);
    // A few more frames make sure that the end of this fade does not enable the buttons, as the
    // end of a fade-in does.
    frames(5);
    tap(100.0f, 300.0f);
    EXPECT_FALSE(_yes->_enabled);
    EXPECT_EQ(log(), std::vector<std::string>{});
}

TEST_F(MenuextTest, AlphaScalesTheBackgroundByMaxAlpha) {
    auto* q = new frw::res::gui::quad("Q", engine::Color3B(1, 2, 3));
    auto* l = new frw::res::gui::label("DejaVuSans", 10);
    frw::res::font* f = frw::res::font::create("fonts/gen.fnt", frw::res::kFontAlignLeft, 0.0f);
    _dialog->push(q);
    _dialog->push(l);
    _dialog->push(f);
    _dialog->alpha(0.5f);
    // 0.5 * 0.8 * 255 = 102 for the background; the items skip the 0.8 and get 127.
    EXPECT_EQ(_dialog->_background->getOpacity(), 102);
    for (engine::Node* n : {static_cast<engine::Node*>(_yes), static_cast<engine::Node*>(q),
                            static_cast<engine::Node*>(l), static_cast<engine::Node*>(f)}) {
        EXPECT_EQ(n->getOpacity(), 127);
    }
    _dialog->pop(q);
    _dialog->pop(l);
    _dialog->pop(f);
    for (engine::Ref* r : {static_cast<engine::Ref*>(q), static_cast<engine::Ref*>(l), static_cast<engine::Ref*>(f)}) {
        EXPECT_EQ(r->retainCount(), 1u);
        r->release();
    }
}

TEST_F(MenuextTest, TextsDrawAboveTheItemsUntilTheSceneLetsGo) {
    frw::res::manager* texts = _dialog->_texts;
    EXPECT_EQ(texts->getParent(), _scene);
    EXPECT_EQ(texts->getZOrder(), 1002);
    EXPECT_EQ(texts->_scene, _scene);
    frw::res::font* f = frw::res::font::create("fonts/gen.fnt", frw::res::kFontAlignLeft, 0.0f);
    _dialog->push(f);
    EXPECT_EQ(f->getParent(), texts);
    // An extra reference keeps the manager readable after the dialog drops it; the count of 1
    // below is then the test's own.
    texts->retain();
    _dialog->manager(nullptr, 0);
    EXPECT_EQ(_dialog->_texts, nullptr);
    EXPECT_EQ(_dialog->_scene, nullptr);
    EXPECT_EQ(texts->getParent(), nullptr);
    EXPECT_EQ(texts->retainCount(), 1u);
    texts->release();
    // Without the text manager font pushes and pops are ignored, and so is a second let-go.
    frw::res::font* later = frw::res::font::create("fonts/gen.fnt", frw::res::kFontAlignLeft, 0.0f);
    _dialog->push(later);
    _dialog->pop(f);
    // The font pushed earlier is still listed: the late push added nothing and the late pop
    // removed nothing.
    EXPECT_EQ(_dialog->_fonts.size(), 1u);
    EXPECT_EQ(later->getParent(), nullptr);
    _dialog->manager(nullptr, 0);
    f->release();
    later->release();
}

TEST_F(MenuextTest, PopsLeaveItemsOfOtherListsAlone) {
    auto* stray = new LoggedButton("Stray", 10.0f, 10.0f);
    // The qualified call skips the dialog's own push, so the button becomes a child without
    // entering the button list.
    _dialog->menu::push(stray);
    _dialog->pop(stray);
    EXPECT_EQ(stray->getParent(), _dialog);
    auto* i = new frw::res::gui::image("I", "buttons/play.png");
    _dialog->push(i);
    _dialog->enable();
    EXPECT_FALSE(i->_enabled);
    _dialog->disable();
    EXPECT_FALSE(_yes->_enabled);
    // Popping through the item must also clear the dialog's list, not just the parent link.
    _yes->pop();
    EXPECT_TRUE(_dialog->_buttons.empty());
    EXPECT_EQ(_yes->getParent(), nullptr);
    _dialog->pop(i);
    EXPECT_TRUE(_dialog->_images.empty());
    i->release();
    // The item's own pop ends in the dialog's pop, which does not find it in a list; the qualified
    // pop below is what removes it.
    stray->pop();
    EXPECT_EQ(stray->getParent(), _dialog);
    _dialog->menu::pop(stray);
    stray->release();
}

TEST_F(MenuextTest, NeverShownInASceneItKeepsAndFreesItsTexts) {
    auto* dialog = new menuext("D", 0.0f);
    frw::res::manager* texts = dialog->_texts;
    texts->retain();
    // With no scene set there is nothing to let go of, so the text manager must survive this call
    // and be freed with the dialog.
    dialog->manager(nullptr, 0);
    EXPECT_EQ(dialog->_texts, texts);
    dialog->release();
    EXPECT_EQ(texts->retainCount(), 1u);
    texts->release();
}

}  // namespace
