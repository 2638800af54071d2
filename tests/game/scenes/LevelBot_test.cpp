/*
 * Plays the first level to its end with real touches and follows the result into the saved game
 * data. The automatic player reads the board before each frame and the fixture turns its answer
 * into a flick, until the scene leaves the playing state. Stars and points are noted at completion
 * and compared with the stored values once the result appears.
 */
#include "game/scenes/SceneFixture.h"

#include "frw/res/gui/menuext.h"
#include "game/scenes/AimingPlayer.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/SceneGame.h"
#include "game/world/cTumboPlayer.h"

#include <gtest/gtest.h>

namespace {

using scenetest::AimingPlayer;
using scenetest::kFramesPerSecond;

frw::core::scene* bareScene() { return new frw::core::scene("stand-in"); }

// Only the level is real; the scenes it may lead to are bare. The null row ends the table, as
// start() copies rows until a null name.
const frw::core::SceneDefinition kRegistry[] = {
    {"SceneGame", SceneGame::createit_},
    {"SelectLevels", bareScene},
    {"SceneGameOver", bareScene},
    {"SceneMenu", bareScene},
    {"SceneEnd1", bareScene},
    {nullptr, nullptr},
};

// The aiming player of the test support, flicking through touches.
class LevelBotTest : public scenetest::SceneFixture {
protected:
    // Flicks the ball in hand once it rests in the centre; the shots made.
    int aim(SceneGame* scene) {
        const std::optional<AimingPlayer::Flick> next = _player.nextFlick(scene);
        if (!next) return 0;
        flick(next->down, next->up);
        return 1;
    }

    // Kept across frames, because the player carries its state from one call to the next.
    AimingPlayer _player;
};

TEST_F(LevelBotTest, ClearingTheFirstLevelForRealSavesItsStarsAndPoints) {
    start(kRegistry);
    enter("SceneGame");
    SceneGame* scene = current<SceneGame>();
    runUntil([&] { return scene->_state == SceneGame::kStatePlaying && scene->_currentBall; });
    const float limit = scene->_gui->_time;
    int shots = 0;
    // The condition runs once before each frame, so at most one flick falls in each frame gap.
    runUntil([&] {
        shots += aim(scene);
        return scene->_state != SceneGame::kStatePlaying;
    });
    ASSERT_EQ(scene->_state, SceneGame::kStateCompleted);
    EXPECT_TRUE(SceneGame::disableball);
    EXPECT_LT(shots, 20);
    EXPECT_GT(scene->_gui->_time, 0.0f);
    EXPECT_LT(scene->_gui->_time, limit);
    const int stars = scene->_gui->getStars();
    EXPECT_GE(stars, 1);
    const int points = scene->_player->getPoints();
    EXPECT_GT(points, 0);

    runUntil([&] { return scene->_state == SceneGame::kStateResult; });
    ASSERT_EQ(scene->_state, SceneGame::kStateResult);
    EXPECT_EQ(data()->getStarsCurrentLevel(), stars);
    runUntil([&] { return scene->_resultMenu->isShow(); }, 3 * kFramesPerSecond);
    EXPECT_EQ(data()->getTotalPoints(), points);
}

}  // namespace
