/*
 * Exercises the pause overlay on the menu of the fixture's scene. The tests call show, hide, exit
 * and back directly and advance the fade by calling update by hand. A tap on a button only leaves
 * a message id in the scene's list, so answer has to turn that id into the matching call before
 * the buttons change. settle then runs the fade to its idle state, and loudness judges the volume
 * from the mixed samples.
 */
#include "game/scenes/ScenePause.h"

#include "audio/headless/NullOutput.h"
#include "game/SoundTable.h"
#include "game/scenes/HudFixture.h"
#include "game/scenes/PauseButtons.h"

#include <cstdlib>
#include <initializer_list>

namespace {

using hudtest::kFrame;

class ScenePauseTest : public hudtest::HudFixture {
protected:
    // Delivers the taps' messages and answers them as the game scene does.
    void answer(ScenePause& pause) {
        frame();
        for (unsigned id : _scene->_messages) {
            if (id == kPauseMessageExit) pause.exit();
            if (id == kPauseMessageBack) pause.back();
            if (id == kPauseMessageResume) pause.hide();
        }
        // The loop walks the list from its start, so messages left here would be answered again on
        // the next call.
        _scene->_messages.clear();
    }
    // Runs the fade until the screen is idle; the number of updates it took.
    static int settle(ScenePause& pause) {
        int updates = 0;
        // At least one update runs, even on an idle screen, so the result is never 0. The cap ends
        // a fade that does not finish and returns 100, far above the 13 that the tests allow.
        do {
            pause.update(kFrame);
            ++updates;
        } while (pause._state != ScenePause::kStateIdle && updates < 100);
        return updates;
    }
    static void expectVisible(ScenePause& pause, bool main, bool question) {
        EXPECT_EQ(pause._resume->isVisible(), main);
        EXPECT_EQ(pause._exit->isVisible(), main);
        EXPECT_EQ(pause._restart->isVisible(), main);
        EXPECT_EQ(pause._confirm->isVisible(), question);
        EXPECT_EQ(pause._cancel->isVisible(), question);
    }
    // The summed loudness of the next tenth of a second of mixed sound.
    long loudness() {
        frw::snd::manager::advanceNullOutput(0.1);
        long sum = 0;
        // Samples swing around zero, so a plain sum would cancel out; absolute values add up to a
        // measure of volume.
        for (int16_t s : sound()->nullOutput()->samples()) sum += std::abs(s);
        return sum;
    }
};

TEST_F(ScenePauseTest, StartsHiddenWithItsButtonsInTheMenu) {
    // Taken before the pause exists. The inner block ends its life early, so the last check sees
    // its five buttons gone from the menu again.
    const size_t children = _scene->_menu->getChildrenCount();
    {
        ScenePause pause(_scene->_menu);
        EXPECT_EQ(_scene->_menu->getChildrenCount(), children + 5);
        expectVisible(pause, false, false);
        for (MessageButton* b : std::initializer_list<MessageButton*>{pause._resume, pause._exit, pause._restart,
                                                                      pause._confirm, pause._cancel}) {
            EXPECT_EQ(b->priority(), 1127) << b->_name;
            EXPECT_EQ(b->_menu, _scene->_menu) << b->_name;
        }
        EXPECT_EQ(pause._resume->getOpacity(), 0);
        // The question buttons do not fade: they keep full opacity even while hidden and are
        // switched by visibility alone.
        EXPECT_EQ(pause._confirm->getOpacity(), 255);
        EXPECT_EQ(pause._state, ScenePause::kStateIdle);
        EXPECT_EQ(pause._progress, 0.0f);
    }
    EXPECT_EQ(_scene->_menu->getChildrenCount(), children);
}

TEST_F(ScenePauseTest, TheMainButtonsFadeInAndOutInAFifthOfASecond) {
    ScenePause pause(_scene->_menu);
    pause.show();
    expectVisible(pause, true, false);
    EXPECT_EQ(pause._exit->getOpacity(), 0);
    // Six frames are half of the twelve in a fifth of a second: progress is 0.5, and 0.5 * 255 =
    // 127.5 is cut to 127.
    for (int f = 0; f < 6; ++f) pause.update(kFrame);
    EXPECT_NEAR(pause._progress, 0.5f, 1e-4f);
    EXPECT_EQ(pause._restart->getOpacity(), 127);
    const int in = 6 + settle(pause);
    // Twelve steps should reach the end, but their rounded sum can fall just short of it, which
    // costs a thirteenth.
    EXPECT_GE(in, 12);
    EXPECT_LE(in, 13);
    EXPECT_EQ(pause._progress, 1.0f);
    EXPECT_EQ(pause._resume->getOpacity(), 255);
    expectVisible(pause, true, false);

    pause.hide();
    for (int f = 0; f < 6; ++f) pause.update(kFrame);
    EXPECT_NEAR(pause._progress, 0.5f, 1e-4f);
    EXPECT_EQ(pause._exit->getOpacity(), 127);
    expectVisible(pause, true, false);
    const int out = 6 + settle(pause);
    EXPECT_GE(out, 12);
    EXPECT_LE(out, 13);
    EXPECT_EQ(pause._progress, 0.0f);
    expectVisible(pause, false, false);
}

TEST_F(ScenePauseTest, ExitAsksAndCancelBringsBackTheMainButtons) {
    ScenePause pause(_scene->_menu);
    pause.show();
    settle(pause);

    tap(260.0f, 240.0f);
    answer(pause);
    expectVisible(pause, false, true);
    EXPECT_TRUE(sound()->isPlay(kSoundTap));

    tap(220.0f, 270.0f);
    answer(pause);
    expectVisible(pause, true, false);
    // No settle runs after the cancel: the main buttons return at full opacity instead of fading
    // in again.
    EXPECT_EQ(pause._exit->getOpacity(), 255);

    tap(60.0f, 240.0f);
    answer(pause);
    EXPECT_EQ(pause._state, ScenePause::kStateDisappearing);
    EXPECT_LE(settle(pause), 13);
    expectVisible(pause, false, false);
}

TEST_F(ScenePauseTest, EachButtonPostsItsMessage) {
    struct Case {
        float x;
        float y;
        unsigned message;
        bool question;
    };
    ScenePause pause(_scene->_menu);
    for (const Case& c :
         {Case{260.0f, 240.0f, kPauseMessageExit, false}, Case{60.0f, 240.0f, kPauseMessageResume, false},
          Case{160.0f, 270.0f, kPauseMessageRestart, false}, Case{100.0f, 270.0f, kPauseMessageConfirm, true},
          Case{220.0f, 270.0f, kPauseMessageBack, true}}) {
        SCOPED_TRACE(c.message);
        if (c.question) {
            pause.exit();
        } else {
            pause.show();
            settle(pause);
        }
        // The check below compares the whole list, so an older message would fail it just as a
        // doubled one would.
        _scene->_messages.clear();
        tap(c.x, c.y);
        frame();
        EXPECT_EQ(_scene->_messages, std::vector<unsigned>{c.message});
        // Past the press animation before the next tap.
        frames(15);
    }
}

TEST_F(ScenePauseTest, TheGameMusicPlaysAtHalfVolumeWhilePaused) {
    ScenePause pause(_scene->_menu);
    sound()->stopMusic();
    sound()->play(kSoundGameMusic1);
    ASSERT_TRUE(sound()->isPlay(kSoundGameMusic1));
    const long full = loudness();
    ASSERT_GT(full, 0);

    // Starting the music over makes the next tenth of a second cover the same passage as the first
    // measurement, so the ratio of the sums depends on the volume alone.
    sound()->stop(kSoundGameMusic1);
    sound()->play(kSoundGameMusic1);
    pause.show();
    // No update has run since show, so the volume must drop at once and not along with the fade.
    const long paused = loudness();
    EXPECT_NEAR(static_cast<double>(paused) / static_cast<double>(full), 0.5, 0.02);

    sound()->stop(kSoundGameMusic1);
    sound()->play(kSoundGameMusic1);
    pause.hide();
    EXPECT_NEAR(static_cast<double>(loudness()) / static_cast<double>(full), 1.0, 0.02);
}

}  // namespace
