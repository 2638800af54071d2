/*
 * Drives the back key through the menu, a level and the map, and checks which dialog gives way and
 * what stays as it was. Each test enters its scene directly through the fixture, runs frames until
 * the dialog in question is up, presses back or taps, then runs more frames before reading the
 * scene's own fields. Those frames matter, since the scenes act on input and finish their changes
 * only as the loop advances. Two cases reach the pause by other routes: a resume message sent
 * straight to the scene, and a script that feeds the key to the loop.
 */
#include "game/scenes/BackKey.h"

#include "frw/message/manager.h"
#include "frw/res/gui/button.h"
#include "frw/res/gui/menuext.h"
#include "game/scenes/PauseButtons.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneGame.h"
#include "game/scenes/SceneMenu.h"
#include "game/scenes/ScenePause.h"
#include "game/scenes/SceneWorldMap.h"
#include "host/runner/TouchScript.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The back key closes the topmost dialog and nothing else, and a dialog takes
// the taps over what lies under it.
class BackKeyTest : public scenetest::SceneFixture {
protected:
    // The menu entered on a visit that brings the review request.
    SceneMenu* menuWithTheReviewRequest() {
        // Four bytes, low byte first, make a stored count of 1. The file has to be there before
        // enter(), which builds the director and its services when none exists yet; the temporary
        // stream closes at the end of its statement, so the bytes are on disk by then.
        const unsigned char oneVisit[4] = {1, 0, 0, 0};
        std::ofstream(writable() + "reviewcounter", std::ios::binary).write(reinterpret_cast<const char*>(oneVisit), 4);
        enter("SceneMenu");
        // runUntil() gives up after 3600 frames without failing, so callers check both the scene
        // and its request.
        runUntil([] { return current<SceneMenu>() && current<SceneMenu>()->_requestReview; });
        return current<SceneMenu>();
    }
    // Waits for play to begin before pressing back, then gives the pause half a second to settle.
    // EXPECT is used because ASSERT cannot appear in a function that returns a value.
    SceneGame* pausedGame() {
        enter("SceneGame");
        SceneGame* game = current<SceneGame>();
        runUntil([&] { return game->_state == SceneGame::kStatePlaying; });
        EXPECT_TRUE(pressBackKey());
        frames(30);
        return game;
    }
    // Both conditions count: a button may be visible yet disabled while a dialog lies over it.
    static bool takesTaps(frw::res::gui::button* b) { return b->_enabled && b->isVisible(); }
};

TEST_F(BackKeyTest, InTheMenuBackAnswersTheReviewRequestBeforeAnythingElse) {
    SceneMenu* menu = menuWithTheReviewRequest();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->_requestReview, nullptr);
    EXPECT_TRUE(pressBackKey());
    frames(30);
    EXPECT_EQ(menu->_requestReview, nullptr);
    EXPECT_FALSE(SceneMenu::_exitMenu->isShow()) << "the exit question came up over the review request";
    EXPECT_TRUE(takesTaps(SceneMenu::_buttonPlay));
    // With the request gone, back asks the exit question, then answers it no.
    EXPECT_TRUE(pressBackKey());
    frames(30);
    EXPECT_TRUE(SceneMenu::_exitMenu->isShow());
    EXPECT_TRUE(pressBackKey());
    frames(30);
    EXPECT_FALSE(SceneMenu::_exitMenu->isShow());
}

TEST_F(BackKeyTest, TheReviewRequestTakesTheTapsOverTheMenu) {
    SceneMenu* menu = menuWithTheReviewRequest();
    ASSERT_NE(menu, nullptr);
    // Between the request's two buttons, right over the menu's play button.
    tap(160.0f, 340.0f);
    // Two seconds give a scene switch time to show in the director's scene name, had the tap
    // reached the play button.
    frames(120);
    EXPECT_EQ(director()->_sceneName, "SceneMenu");
    EXPECT_NE(menu->_requestReview, nullptr);
    for (frw::res::gui::button* b : menu->_mainGroup) EXPECT_FALSE(b->_enabled) << b->_name;
}

TEST_F(BackKeyTest, InAPausedLevelBackTakesTheLeaveQuestionBackThenResumes) {
    SceneGame* game = pausedGame();
    ASSERT_EQ(game->_state, SceneGame::kStatePaused);
    tap(260.0f, 240.0f);  // exit: the leave question
    frames(2);
    ASSERT_TRUE(game->_pauseScreen->isAsking());

    EXPECT_TRUE(pressBackKey());
    frames(30);
    EXPECT_EQ(game->_state, SceneGame::kStatePaused) << "back resumed the game under the leave question";
    EXPECT_TRUE(SceneGame::pause);
    EXPECT_FALSE(game->_pauseScreen->isAsking());
    EXPECT_TRUE(game->_pauseScreen->_resume->isVisible());

    EXPECT_TRUE(pressBackKey());
    // Resuming may take up to a second. The wait ends silently at its limit, so the state is
    // checked again below.
    runUntil([&] { return game->_state == SceneGame::kStatePlaying; }, 60);
    EXPECT_EQ(game->_state, SceneGame::kStatePlaying);
    frames(30);
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (MessageButton* b : {static_cast<MessageButton*>(game->_pauseScreen->_confirm),
                             static_cast<MessageButton*>(game->_pauseScreen->_cancel),
                             static_cast<MessageButton*>(game->_pauseScreen->_resume)}) {
        EXPECT_FALSE(b->isVisible()) << b->_name << " stayed over the running game";
    }
}

TEST_F(BackKeyTest, ResumingFromTheLeaveQuestionLeavesNoQuestionBehind) {
    SceneGame* game = pausedGame();
    tap(260.0f, 240.0f);
    frames(2);
    ASSERT_TRUE(game->_pauseScreen->isAsking());
    // The system brings a paused game back with its resume: the question goes too.
    frw::message::manager::getInstance()->sendMessage("GAMESCENE", kPauseMessageResume, nullptr);
    frames(30);
    EXPECT_FALSE(game->_pauseScreen->isAsking());
}

TEST_F(BackKeyTest, AScriptPlaysTheBackKey) {
    enter("SceneGame");
    SceneGame* game = current<SceneGame>();
    runUntil([&] { return game->_state == SceneGame::kStatePlaying; });
    // Script lines carry loop frame numbers, so they are built from the current one: at frame 200
    // the script reads "201 back" and "230 back". Two frames then cover the first press, and sixty
    // more pass the second.
    const unsigned long at = runner().getLoop().getFrame();
    host::TouchScript script;
    ASSERT_TRUE(script.parse(std::to_string(at + 1) + " back\n" + std::to_string(at + 30) + " back\n"));
    runner().getLoop().setScript(&script);
    frames(2);
    EXPECT_EQ(game->_state, SceneGame::kStatePaused);
    frames(60);
    EXPECT_EQ(game->_state, SceneGame::kStatePlaying);
    // The loop holds a pointer to the local script, so it is detached before the script goes out
    // of scope.
    runner().getLoop().setScript(nullptr);
}

TEST_F(BackKeyTest, OnTheMapBackEndsZivazsSpeechAndStaysOnTheMap) {
    enter("SceneWorldMap");
    SceneWorldMap* map = current<SceneWorldMap>();
    ASSERT_NE(map, nullptr);
    runUntil([&] { return map->_state == SceneWorldMap::kZivazSpeaking; });
    ASSERT_EQ(map->_state, SceneWorldMap::kZivazSpeaking);
    EXPECT_TRUE(pressBackKey());
    frames(120);
    EXPECT_EQ(director()->_sceneName, "SceneWorldMap");
    EXPECT_NE(map->_state, SceneWorldMap::kZivazSpeaking);
}

}  // namespace
