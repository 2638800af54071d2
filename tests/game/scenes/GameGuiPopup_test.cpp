/*
 * Checks the timed word popups of the game screen: ready and go, level completed and time over.
 * Each popup is built on the scene's layer, shown, and updated by hand one frame at a time, while
 * opacity, scale, sounds and the done flag are compared with the expected moments. The layer's
 * child count is taken first and compared again once a popup is destroyed, to show that it takes
 * its labels with it.
 */
#include "game/scenes/GameGuiPopup.h"

#include "frw/res/font.h"
#include "frw/text/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/GameGuiPopupCompleted.h"
#include "game/scenes/GameGuiPopupReady.h"
#include "game/scenes/HudFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

using hudtest::kFrame;

class GameGuiPopupTest : public hudtest::HudFixture {
protected:
    static std::string text(unsigned id) { return frw::text::manager::getInstance()->get(id, nullptr); }
};

TEST_F(GameGuiPopupTest, ReadyShowsOneWordAfterTheOtherForFourSeconds) {
    const size_t children = _scene->_layer->getChildrenCount();
    {
        // The inner block ends the popup's life before the last child count is taken.
        GameGuiPopupReady ready(_scene->_layer);
        ASSERT_NE(ready._label, nullptr);
        ASSERT_NE(ready._label2, nullptr);
        EXPECT_EQ(ready._label->getString(), text(9000));
        EXPECT_EQ(ready._label2->getString(), text(9001));
        EXPECT_FALSE(text(9000).empty());
        // Building the popup creates its labels but does not attach them; show does that.
        EXPECT_EQ(_scene->_layer->getChildrenCount(), children);

        ready.show();
        EXPECT_EQ(_scene->_layer->getChildrenCount(), children + 2);
        EXPECT_EQ(ready._label->getZOrder(), 2100);
        EXPECT_TRUE(sound()->isPlay(kSoundReadyGo));

        // Opacities of both words at moments of the sequence, seconds after show.
        struct Moment {
            float at;
            int first;
            int second;
        };
        // Each word has two seconds: half a second to fade in, one at full opacity and half a
        // second to fade out. The second word starts when the first is gone.
        const Moment moments[] = {{0.25f, 127, 0}, {1.0f, 255, 0},  {1.75f, 127, 0}, {2.25f, 0, 127},
                                  {2.75f, 0, 255}, {3.25f, 0, 255}, {3.75f, 0, 127}};
        int frame = 0;
        for (const Moment& m : moments) {
            // The frame counter runs on between moments, so only the difference is updated: 0.25 s
            // is frame 15, and 1 s needs 45 more.
            for (; frame < static_cast<int>(m.at * 60.0f + 0.5f); ++frame) ready.update(kFrame);
            SCOPED_TRACE(m.at);
            // A half-second fade changes by 255 / 30 = 8.5 a frame, so 12 allows for a little more
            // than one frame.
            EXPECT_NEAR(ready._label->getOpacity(), m.first, 12);
            EXPECT_NEAR(ready._label2->getOpacity(), m.second, 12);
            EXPECT_FALSE(ready.isDone());
        }
        EXPECT_NEAR(ready._label2->scale(), 0.9f, 0.01f);
        while (!ready.isDone() && frame < 600) {
            ready.update(kFrame);
            ++frame;
        }
        // Two words of two seconds make 240 frames, with up to four more for the changes between
        // stages.
        EXPECT_GE(frame, 240);
        EXPECT_LE(frame, 244);
        EXPECT_EQ(ready._label2->getOpacity(), 0);
    }
    EXPECT_EQ(_scene->_layer->getChildrenCount(), children);
}

TEST_F(GameGuiPopupTest, CompletedAndTimeOverAreDoneThreeAndAHalfSecondsAfterShow) {
    struct Case {
        const char* kind;
        std::function<GameGuiPopup*(frw::res::manager*)> make;
        unsigned text;
        int priority;
        bool sound;
    };
    const Case cases[] = {
        {"completed", [](frw::res::manager* l) { return new GameGuiPopupCompleted(l); }, 9002, 2100, true},
        {"time over", [](frw::res::manager* l) { return new GameGuiPopupTimeOver(l); }, 9003, 2200, false},
    };
    const size_t children = _scene->_layer->getChildrenCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Stops the completed sound of the first case, which would otherwise be taken for one
        // started by the time over popup.
        sound()->stopSfx();
        std::unique_ptr<GameGuiPopup> popup(c.make(_scene->_layer));
        ASSERT_NE(popup->_label, nullptr);
        EXPECT_EQ(popup->_label->getString(), text(c.text));
        popup->show();
        EXPECT_EQ(_scene->_layer->getChildrenCount(), children + 1);
        EXPECT_EQ(popup->_label->getZOrder(), c.priority);
        int frame = 0;
        for (; frame < 15; ++frame) popup->update(kFrame);
        EXPECT_NEAR(popup->_label->getOpacity(), 127, 12);
        EXPECT_FALSE(sound()->isPlay(kSoundCompleted));
        // Frame 33 lies just past the 30-frame fade, so the word is fully opaque and the sound,
        // absent at frame 15, has had time to start.
        for (; frame < 33; ++frame) popup->update(kFrame);
        EXPECT_EQ(popup->_label->getOpacity(), 255);
        EXPECT_EQ(sound()->isPlay(kSoundCompleted), c.sound);
        while (!popup->isDone() && frame < 600) {
            popup->update(kFrame);
            ++frame;
        }
        EXPECT_GE(frame, 210);
        EXPECT_LE(frame, 214);
        // Done, it stays on screen and keeps pulsing.
        float smallest = 1.0f;
        // Starting from the wrong ends, 1 and 0, lets the first sample replace both values.
        float largest = 0.0f;
        for (int f = 0; f < 90; ++f) {
            popup->update(kFrame);
            smallest = std::min(smallest, popup->_label->scale());
            largest = std::max(largest, popup->_label->scale());
        }
        EXPECT_TRUE(popup->isDone());
        EXPECT_EQ(popup->_label->getOpacity(), 255);
        // The pulse must come close to both ends of its range, 0.7 and 0.9, and the next two
        // checks keep it from passing them.
        EXPECT_LT(smallest, 0.72f);
        EXPECT_GT(largest, 0.88f);
        EXPECT_GE(smallest, 0.7f - 1e-4f);
        EXPECT_LE(largest, 0.9f + 1e-4f);
        popup.reset();
        EXPECT_EQ(_scene->_layer->getChildrenCount(), children);
    }
}

}  // namespace
