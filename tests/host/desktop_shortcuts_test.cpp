/*
 * Drives the running game through the shortcuts a desktop player has: starting straight in a
 * level, and the back key. The tests bring up a scene with the fixture, wait until it can take
 * input, press back through pressBackKey(), and then run frames until the change shows in the
 * director or the scene. The return value of pressBackKey() tells whether the scene took the key.
 */
#include <gtest/gtest.h>

#include "frw/res/gui/menuext.h"
#include "game/scenes/BackKey.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneMenu.h"
#include "host/runner/LevelSession.h"

namespace {

class DesktopShortcuts : public scenetest::SceneFixture {
protected:
    // Compares the state as well as the name, so a scene that is named but has not reached that
    // state does not count.
    bool running(const char* name) { return director()->_sceneName == name && director()->_state == 2; }
};

TEST_F(DesktopShortcuts, LevelStartsStraightIntoTheLevelAndLeavesTheRecordAlone) {
    start();
    director()->setNextScene("SceneLoading", frw::core::director::kTransitionNone, 0.0f);
    frame();
    // Both numbers count from 0: area 2 here is the one called area 3 below.
    host::enterLevel(2, 4);
    runUntil([&] { return running("SceneGame"); }, 30);
    ASSERT_TRUE(running("SceneGame"));
    EXPECT_EQ(data()->getCurrentArea(), 2);
    EXPECT_EQ(data()->getCurrentLevel(), 4);
    // Area 3 is locked on a fresh record; the jump neither opened it nor saved anything.
    EXPECT_EQ(data()->getInfoArea(2)->_locked, 1);
    EXPECT_FALSE(writableFileExists("map"));
}

TEST_F(DesktopShortcuts, BackPausesALevelAndResumesIt) {
    enter("SceneGame");
    auto* game = current<SceneGame>();
    ASSERT_NE(game, nullptr);
    // The level has to reach this state before back is pressed. The same state is awaited after
    // the second press, as the sign that play has resumed.
    runUntil([&] { return game->_state == 8; });
    ASSERT_EQ(game->_state, 8);
    EXPECT_TRUE(pressBackKey());
    runUntil([&] { return SceneGame::pause; }, 30);
    EXPECT_TRUE(SceneGame::pause);
    EXPECT_TRUE(pressBackKey());
    runUntil([&] { return game->_state == 8; }, 120);
    EXPECT_EQ(game->_state, 8);
    EXPECT_FALSE(SceneGame::pause);
}

TEST_F(DesktopShortcuts, BackLeavesTheMapAndTheLevelSelection) {
    struct Case {
        const char* scene;
        const char* next;
    };
    const Case cases[] = {{"SceneWorldMap", "SceneMenu"}, {"SelectLevels", "SceneWorldMap"}};
    start();
    data()->_mapIntroDone = 1;  // no speech over the map
    for (const Case& c : cases) {
        enter(c.scene);
        // The key press is part of the condition. It is not tried until the scene runs, it is
        // tried again while the scene refuses it, and the wait ends with the first press taken.
        runUntil([&] { return running(c.scene) && pressBackKey(); }, 600);
        runUntil([&] { return director()->_sceneName == c.next; }, 600);
        EXPECT_EQ(director()->_sceneName, c.next) << c.scene;
    }
    enter("SceneIntro");
    // The intro has no use for back, and the refusal is reported as false.
    EXPECT_FALSE(pressBackKey());
}

TEST_F(DesktopShortcuts, BackInTheMenuAsksTheExitQuestionAndAnswersItNo) {
    testsupport::writeFile(writable() + "reviewdone", "done");  // no review request over the menu
    enter("SceneMenu");
    // current() gives null until the menu is the scene on show, so that is tested before its state
    // is read.
    runUntil([] { return current<SceneMenu>() && current<SceneMenu>()->_state != SceneMenu::kStateEntering; });
    ASSERT_NE(SceneMenu::_exitMenu, nullptr);
    EXPECT_FALSE(SceneMenu::_exitMenu->isShow());
    EXPECT_TRUE(pressBackKey());
    // The question does not have to be up at once after the press; these frames give it time to
    // appear, and later to go.
    frames(60);
    EXPECT_TRUE(SceneMenu::_exitMenu->isShow());
    EXPECT_TRUE(pressBackKey());
    frames(60);
    EXPECT_FALSE(SceneMenu::_exitMenu->isShow());
    EXPECT_EQ(director()->_sceneName, "SceneMenu");
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
}

}  // namespace
