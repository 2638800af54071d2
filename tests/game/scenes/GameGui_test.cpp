/*
 * Steps the in-game display headless, 1/60 s at a time, through its countdown, stars, score, pause
 * button and removal. The fixture scene updates only its layer and menu, so the countdown moves
 * only when a test calls updateGui(), which answers 1 while time remains and 0 once it is up.
 * Presses take another path: touches reach the button through whole frames, and the scene records
 * the messages that come back. Sounds are shared by the displays of one test, so what is heard can
 * depend on what ran before.
 */
#include "game/scenes/GameGui.h"

#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "game/SoundTable.h"
#include "game/scenes/GameButtonPause.h"
#include "game/scenes/GameGuiStar.h"
#include "game/scenes/HudFixture.h"

#include <algorithm>
#include <string>

namespace {

using hudtest::kFrame;

class GameGuiTest : public hudtest::HudFixture {
protected:
    // Runs the clock until `done` holds or the time is up; the clock's last answer.
    template <typename Condition>
    static int runClock(GameGui& gui, Condition done) {
        // Starting from 1 lets the first frame run. The condition is asked before each frame, so
        // one that already holds costs no frame. Reaching the 200 s cap also gives 1; 0 means the
        // clock ran out.
        int answer = 1;
        for (int f = 0; f < 200 * scenetest::kFramesPerSecond && answer == 1 && !done(); ++f) {
            answer = gui.updateGui(kFrame);
        }
        return answer;
    }
};

TEST_F(GameGuiTest, StarsGoAtTheQuarterMarksAndTheWarningFollowsTheThird) {
    struct Case {
        float limit;
        const char* label;
        float marks[3];
    };
    // The marks are 3/4, 1/2 and 1/4 of the limit: 40 s gives 30, 20 and 10, and 8 s gives 6, 4
    // and 2.
    for (const Case& c : {Case{40.0f, "40", {30.0f, 20.0f, 10.0f}}, Case{8.0f, " 8", {6.0f, 4.0f, 2.0f}}}) {
        SCOPED_TRACE(c.limit);
        // Effects left from the previous case could otherwise satisfy the isPlay() checks below.
        sound()->stopSfx();
        GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
        gui.setTimer(c.limit);
        EXPECT_EQ(gui._timerLabel->getString(), c.label);
        std::vector<float> lostAt;
        int thirdFrame = -1;
        int warningFrame = -1;
        int endFrame = -1;
        float warningAt = 0.0f;
        float smallest = 10.0f;
        float largest = 0.0f;
        for (int f = 0; endFrame < 0 && f < 100 * scenetest::kFramesPerSecond; ++f) {
            const int held = gui.getStars();
            const int answer = gui.updateGui(kFrame);
            if (answer == 0) {
                endFrame = f;
                break;
            }
            if (gui.getStars() < held) {
                lostAt.push_back(gui._time);
                EXPECT_TRUE(sound()->isPlay(kSoundStarLost));
                if (lostAt.size() == 3) thirdFrame = f;
            }
            if (gui._stage == GameGui::kStageWarning) {
                if (warningFrame < 0) {
                    warningFrame = f;
                    warningAt = gui._time;
                    EXPECT_TRUE(sound()->isPlay(kSoundTimerWarning));
                }
                smallest = std::min(smallest, gui._timerLabel->scale());
                largest = std::max(largest, gui._timerLabel->scale());
            }
        }
        ASSERT_EQ(lostAt.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // A star goes on the first frame below its mark: the time is under it now but was not
            // one frame earlier.
            EXPECT_LT(lostAt[i], c.marks[i]) << i;
            EXPECT_GE(lostAt[i] + kFrame, c.marks[i]) << i;
        }
        // The stage changes one update after the third star goes, so the time is up to two frames
        // below the mark; 2.5 frames of tolerance cover that.
        EXPECT_EQ(warningFrame, thirdFrame + 1);
        EXPECT_NEAR(warningAt, c.marks[2], 2.5f * kFrame);
        // The clock throbs between its size and 1.2 times it.
        EXPECT_GE(smallest, 1.0f);
        EXPECT_LE(largest, 1.2f + 1e-4f);
        EXPECT_GT(largest, 1.15f);
        EXPECT_NEAR(endFrame, c.limit * scenetest::kFramesPerSecond, 1.0f);
        EXPECT_EQ(gui.getStars(), 0);
        EXPECT_TRUE(gui._star[0]->_vanishing);
        EXPECT_TRUE(sound()->isPlay(kSoundTimeUp));
        EXPECT_FALSE(sound()->isPlay(kSoundTimerWarning));
        EXPECT_FALSE(gui._timerLabel->isVisible());
        EXPECT_FLOAT_EQ(gui._timerLabel->scale(), 1.0f);
    }
}

TEST_F(GameGuiTest, TheTimeLeftAtTheEndDecidesTheStars) {
    struct Case {
        float left;
        int stars;
    };
    // The values between the extremes straddle the marks of 30, 20 and 10 s: 0.76 leaves 30.4 s
    // and three stars, 0.74 leaves 29.6 s and two.
    for (const Case& c : {Case{0.95f, 3}, Case{0.76f, 3}, Case{0.74f, 2}, Case{0.51f, 2}, Case{0.49f, 1},
                          Case{0.26f, 1}, Case{0.24f, 0}, Case{0.02f, 0}}) {
        SCOPED_TRACE(c.left);
        GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
        gui.setTimer(40.0f);
        EXPECT_EQ(runClock(gui, [&] { return gui._time < c.left * 40.0f; }), 1);
        EXPECT_EQ(gui.getStars(), c.stars);
    }
}

TEST_F(GameGuiTest, ExtraTimeGivesNoStarBackAndLeavesTheWarningOn) {
    GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
    gui.setTimer(40.0f);
    runClock(gui, [&] { return gui.getStars() == 2; });
    // The first star went just under 30 s, so the clock now stands just under 50 s. It then passes
    // 30 s a second time without costing a star and stops short of the 20 s mark.
    gui.addTimer(20.0f);
    EXPECT_TRUE(sound()->isPlay(kSoundStarPlaced));
    EXPECT_GT(gui._time, 49.0f);
    runClock(gui, [&] { return gui._time < 21.0f; });
    EXPECT_EQ(gui.getStars(), 2);
    EXPECT_EQ(gui._stage, GameGui::kStageTwoStars);

    runClock(gui, [&] { return gui._stage == GameGui::kStageWarning; });
    // This lifts the clock from just under 10 s to just under 30 s, well above the mark that began
    // the warning.
    gui.addTimer(20.0f);
    EXPECT_EQ(runClock(gui, [&] { return gui._time < 25.0f; }), 1);
    EXPECT_EQ(gui._stage, GameGui::kStageWarning);
    EXPECT_EQ(gui.getStars(), 0);
    EXPECT_TRUE(sound()->isPlay(kSoundTimerWarning));
    EXPECT_EQ(runClock(gui, [] { return false; }), 0);
}

TEST_F(GameGuiTest, AClockStartedAgainTakesNoStarBelowNone) {
    GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
    gui.setTimer(40.0f);
    runClock(gui, [&] { return gui.getStars() == 0; });
    gui.setTimer(40.0f);
    // Starting at 0, this moves only if the count turns negative. The condition samples the count
    // and never ends the run, so the clock passes the three marks again on its way to 0.
    int fewest = 0;
    EXPECT_EQ(runClock(gui,
                       [&] {
                           fewest = std::min(fewest, gui.getStars());
                           return false;
                       }),
              0);
    EXPECT_EQ(fewest, 0);
    EXPECT_EQ(gui.getStars(), 0);
}

TEST_F(GameGuiTest, TheScoreShowsThousandsAndUnitsWithoutMillions) {
    GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
    EXPECT_EQ(gui._scoreLabel->getString(), "000.000");
    struct Case {
        int points;
        const char* shown;
    };
    // Only the last six digits show, in padded groups of three: 1234567 leaves 234 and 567, and
    // 12345 becomes 012 and 345.
    for (const Case& c : {Case{0, "000.000"}, Case{7, "000.007"}, Case{12345, "012.345"}, Case{999999, "999.999"},
                          Case{1000000, "000.000"}, Case{1234567, "234.567"}}) {
        gui.setPoint(c.points);
        EXPECT_EQ(gui._scoreLabel->getString(), c.shown) << c.points;
    }
}

TEST_F(GameGuiTest, PausingHoldsTheWarningOnlyWhileItRuns) {
    GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
    gui.setTimer(40.0f);
    // Started by hand before the warning stage: the sound playing is not enough for pause() to
    // hold it.
    sound()->play(kSoundTimerWarning);
    gui.pause();
    EXPECT_FALSE(isPaused(kSoundTimerWarning));
    sound()->stop(kSoundTimerWarning);

    runClock(gui, [&] { return gui._stage == GameGui::kStageWarning; });
    ASSERT_TRUE(sound()->isPlay(kSoundTimerWarning));
    gui.pause();
    EXPECT_TRUE(isPaused(kSoundTimerWarning));
    gui.resume();
    EXPECT_FALSE(isPaused(kSoundTimerWarning));
    EXPECT_TRUE(sound()->isPlay(kSoundTimerWarning));
}

TEST_F(GameGuiTest, ThePauseButtonAsksForAnAdvertisementThenPauses) {
    countInterstitials();
    GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
    tap(160.0f, 20.0f);
    frame();
    EXPECT_EQ(_scene->_messages, std::vector<unsigned>{GameButtonPause::kMessagePause});
    EXPECT_EQ(_interstitials, 1);
    EXPECT_TRUE(sound()->isPlay(kSoundTap));

    frames(15);
    // A disabled button ignores the press: the messages stay at 1, and the final 2 advertisements
    // show that none was asked for here.
    gui._pauseButton->disable();
    tap(160.0f, 20.0f);
    frame();
    EXPECT_EQ(_scene->_messages.size(), 1u);
    gui._pauseButton->enable();
    tap(160.0f, 20.0f);
    frame();
    EXPECT_EQ(_scene->_messages.size(), 2u);
    EXPECT_EQ(_interstitials, 2);
}

TEST_F(GameGuiTest, TheDisplayLeavesItsLayerAndMenuAsItFoundThem) {
    const size_t layerChildren = _scene->_layer->getChildrenCount();
    const size_t menuChildren = _scene->_menu->getChildrenCount();
    {
        GameGui gui(_scene->_menu, _scene->_layer, "GAMEGUI");
        // Two labels, three stars with their flashes.
        EXPECT_EQ(_scene->_layer->getChildrenCount(), layerChildren + 8);
        EXPECT_EQ(_scene->_menu->getChildrenCount(), menuChildren + 1);
        // The warning begins in the last quarter, at 3 s, so the display is destroyed while its
        // sound plays and has to stop it.
        gui.setTimer(12.0f);
        runClock(gui, [&] { return gui._stage == GameGui::kStageWarning; });
        ASSERT_TRUE(sound()->isPlay(kSoundTimerWarning));
    }
    EXPECT_EQ(_scene->_layer->getChildrenCount(), layerChildren);
    EXPECT_EQ(_scene->_menu->getChildrenCount(), menuChildren);
    EXPECT_FALSE(sound()->isPlay(kSoundTimerWarning));
}

TEST_F(GameGuiTest, ALostStarSwellsFadesAndLeavesInOneSecond) {
    GameGuiStar star(_scene->_layer, 2);
    ASSERT_NE(star._star, nullptr);
    ASSERT_NE(star._flash, nullptr);
    star.setPosition(180.0f, 10.0f);
    EXPECT_EQ(star._star->priority(), 1002);
    EXPECT_EQ(star._flash->priority(), 1003);
    EXPECT_EQ(star._star->_manager, _scene->_layer);
    star.update(0.5f);
    EXPECT_EQ(star._star->getOpacity(), 255);

    star.hide();
    for (int f = 0; f < 30; ++f) star.update(kFrame);
    EXPECT_NEAR(star._star->getOpacity(), 127, 2);
    EXPECT_NEAR(star._star->scale(), 2.0f, 0.01f);
    EXPECT_NEAR(star._flash->scale(), 0.5f, 0.01f);
    EXPECT_NEAR(star._flash->rotation(), 30.0f, 0.1f);
    EXPECT_EQ(star._flash->getOpacity(), star._star->getOpacity());

    // With the 30 before, this makes 61 frames, one more than a second, so rounding in the summed
    // frame times cannot leave the fade unfinished.
    for (int f = 0; f < 31; ++f) star.update(kFrame);
    EXPECT_EQ(star._star->_manager, nullptr);
    EXPECT_FALSE(star._star->isVisible());
    EXPECT_FALSE(star._flash->isVisible());
    // Hiding a star that is already gone must not bring it back: its alpha stays below 0.
    star.hide();
    star.update(kFrame);
    EXPECT_LT(star._alpha, 0.0f);
    EXPECT_FALSE(star._star->isVisible());
}

}  // namespace
