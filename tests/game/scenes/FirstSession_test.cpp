#include "game/scenes/SceneFixture.h"

#include "game/GameData.h"
#include "game/MarkerFile.h"
#include "game/scenes/SceneGame.h"
#include "game/world/cTumboPlayer.h"
#include "host/runner/TouchScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scenetest::kFramesPerSecond;

// The committed script of a first session, played over the whole game from
// its first scene: every scene on the way is entered in turn, the first
// level is played and the first flick bursts a group.
class FirstSessionTest : public scenetest::SceneFixture {};

TEST_F(FirstSessionTest, TheScriptedFirstSessionGoesFromTheLogosToABurstOnLevelOne) {
    host::TouchScript script;
    ASSERT_TRUE(script.loadFile(testsupport::sourceDir() + "/tests/fixtures/scripts/first-session.txt"));
    runner().getLoop().setScript(&script);
    start();
    director()->setNextScene("SceneLoading", frw::core::director::kTransitionNone, 0.0f);

    std::vector<std::string> visited;
    int points = 0;
    for (int f = 0; f < 4400; ++f) {
        frame();
        if (visited.empty() || visited.back() != director()->_sceneName) visited.push_back(director()->_sceneName);
        if (SceneGame* game = current<SceneGame>()) {
            if (game->_player) points = game->_player->getPoints();
        }
    }
    const std::vector<std::string> expected = {"SceneLoading", "SceneMenu",     "SceneIntro", "SceneWorldMap",
                                               "SelectLevels", "SceneTutorial", "SceneGame"};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(runner().getLoop().getScriptTouchesDelivered(), 42u);
    EXPECT_GT(points, 0);
    EXPECT_TRUE(marker::exists("/intro"));
    EXPECT_TRUE(marker::exists("/tutorial"));
    EXPECT_EQ(data()->getCurrentArea(), 0);
    EXPECT_EQ(data()->getCurrentLevel(), 0);
}

}  // namespace
