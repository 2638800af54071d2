/*
 * Plays the real scenes through taps and checks where each switch leads: restarts from the pause
 * and game-over screens, the intro and tutorial replayed from the options and the map, and the
 * exit from the result screen. Each test waits until a scene is ready, taps until it leaves, then
 * waits for the next scene to arrive. SceneGame keeps its pause and disableball flags in static
 * members, which outlive the scene, so they are checked again after a switch.
 */
#include "game/scenes/WholeGameFixture.h"

#include "frw/res/gui/menuext.h"
#include "game/MarkerFile.h"
#include "game/scenes/GameOver.h"
#include "game/scenes/ResultButtons.h"
#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/ScenePause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenetest::BannerWatch;
using scenetest::DataFolder;
using scenetest::kFramesPerSecond;

// The roads of the game that the first sessions do not take, each switch
// with the game's own transition, driven through touches: the scene arrived
// at runs as it should, and the one left behind takes nothing with it.
class SceneSwitchesTest : public scenetest::WholeGameFixture {
protected:
    SceneSwitchesTest() : WholeGameFixture(DataFolder::kAbsolute) {}
    void SetUp() override {
        WholeGameFixture::SetUp();
        start();
        for (const char* seen : {"/intro", "/tutorial"}) ASSERT_TRUE(marker::create(seen));
        writeDataFile("reviewdone", {4, 0, 0, 0});
    }

    // A level in play with a ball in hand.
    ::testing::AssertionResult playing() {
        // Looked up once, so the game scene must already be current. With any other scene the
        // pointer is null, the condition never holds and the wait runs to its limit of 20 s, 1200
        // frames at 60 a second.
        SceneGame* game = current<SceneGame>();
        runUntil([&] { return game && game->_state == SceneGame::kStatePlaying && game->_currentBall; },
                 20 * kFramesPerSecond);
        // The wait also ends at its limit, so the condition is tested again to tell a started
        // level from a timeout.
        if (!game || game->_state != SceneGame::kStatePlaying || !game->_currentBall) {
            return ::testing::AssertionFailure() << "the level does not start";
        }
        return ::testing::AssertionSuccess();
    }

    // A failed ASSERT returns only from this helper and the calling test goes on, so call it last.
    void expectWholeNotices() {
        ASSERT_TRUE(waitForNotices());
        for (const BannerWatch::Notice& notice : banners().notices()) {
            EXPECT_EQ(notice.framesOnScreen, notice.frames) << "achievement " << notice.id;
        }
    }
};

TEST_F(SceneSwitchesTest, RestartingFromThePauseAndFromTheGameOverGivesAPlayableLevel) {
    enter("SceneGame");
    ASSERT_TRUE(playing());
    SceneGame* first = current<SceneGame>();
    tap(160.0f, 20.0f);
    // At progress 1 the pause screen has fully appeared, and its restart button can be tapped.
    runUntil([&] { return first->_pauseScreen->_progress >= 1.0f; }, 2 * kFramesPerSecond);
    ASSERT_EQ(first->_state, SceneGame::kStatePaused);
    shoot("pause");
    ASSERT_TRUE(tapUntilLeaving(160.0f, 270.0f, "restart on the pause screen"));
    ASSERT_TRUE(arrive("SceneGame"));
    EXPECT_NE(current<SceneGame>(), first);
    // The first level set this static flag when it paused; if left set, it would carry over into
    // the new level.
    EXPECT_FALSE(SceneGame::pause) << "the new level is not paused";
    ASSERT_TRUE(playing());

    ASSERT_TRUE(loseLevel());
    ASSERT_TRUE(arrive("SceneGameOver"));
    GameOver* over = current<GameOver>();
    runUntil([&] { return over->_state == GameOver::kStateWaiting; }, 20 * kFramesPerSecond);
    ASSERT_TRUE(tapUntilLeaving(105.0f, 240.0f, "restart on the game-over scene"));
    ASSERT_TRUE(arrive("SceneGame"));
    ASSERT_TRUE(playing());
    EXPECT_FALSE(SceneGame::disableball);
}

TEST_F(SceneSwitchesTest, TheStoryRepeatsReturnWhereTheyWereAskedFor) {
    enter("SceneMenu");
    runUntil([] { return menu()->_state == SceneMenu::kStateIdle; }, 10 * kFramesPerSecond);
    tap(81.0f, 356.0f);
    frames(kFramesPerSecond);
    ASSERT_TRUE(tapUntilLeaving(60.0f, 385.0f, "the intro button of the options"));
    ASSERT_TRUE(arrive("SceneIntroSafe"));
    ASSERT_TRUE(tapThrough());
    ASSERT_TRUE(arrive("SceneMenu"));
    EXPECT_NE(SceneMenu::_buttonPlay, nullptr);

    ASSERT_TRUE(play());
    ASSERT_TRUE(arrive("SceneWorldMap"));
    ASSERT_TRUE(mapOpen());
    ASSERT_TRUE(tapUntilLeaving(210.0f, 35.0f, "the map's tutorial button"));
    ASSERT_TRUE(arrive("SceneTutorialSafe"));
    ASSERT_TRUE(tapThrough());
    ASSERT_TRUE(arrive("SceneWorldMap"));
    ASSERT_TRUE(mapOpen());
    // The list begins with the first switch: the menu entered directly at the start is not in it,
    // only the one returned to after the intro.
    const std::vector<std::string> expected = {"SceneIntroSafe", "SceneMenu", "SceneWorldMap", "SceneTutorialSafe",
                                               "SceneWorldMap"};
    EXPECT_EQ(visited(), expected);
}

TEST_F(SceneSwitchesTest, QuittingOnTheResultScreenGoesToTheMenu) {
    enter("SceneGame");
    ASSERT_TRUE(winLevel());
    SceneGame* game = current<SceneGame>();
    // The result state alone is not enough, as the exit button can be used only once the result
    // menu is shown too.
    runUntil([&] { return game->_state == SceneGame::kStateResult && game->_resultMenu->isShow(); },
             30 * kFramesPerSecond);
    ASSERT_EQ(game->_state, SceneGame::kStateResult);
    frames(kFramesPerSecond);
    const engine::Point exit = game->_quitButton->position();
    ASSERT_TRUE(tapUntilLeaving(exit.x, exit.y, "exit on the result screen"));
    ASSERT_TRUE(arrive("SceneMenu"));
    EXPECT_FALSE(SceneGame::disableball) << "the menu does not inherit a stopped play field";
    // Checked after the switch, so a notice cut short by the scene change would count too few
    // frames.
    expectWholeNotices();
}

}  // namespace
