#include "game/scenes/SceneFixture.h"

#include "frw/res/gui/menuext.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/SceneGame.h"
#include "game/world/CollisionBody.h"
#include "game/world/NodeBoard.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/cTumboPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using scenetest::kFramesPerSecond;

frw::core::scene* bareScene() { return new frw::core::scene("stand-in"); }

const frw::core::SceneDefinition kRegistry[] = {
    {"SceneGame", SceneGame::createit_},
    {"SelectLevels", bareScene},
    {"SceneGameOver", bareScene},
    {"SceneMenu", bareScene},
    {"SceneEnd1", bareScene},
    {nullptr, nullptr},
};

// A simple player: each ball in hand goes straight at the board ball of its
// colour nearest the centre (any board ball when none matches), at the speed
// of a firm flick.
class LevelBotTest : public scenetest::SceneFixture {
protected:
    // Points per physics step, as a flick at 60 frames a second gives them.
    static constexpr float kFlick = 1.2f;

    static cTumboBall* targetFor(SceneGame* scene, cTumboBall* ball) {
        cTumboBall* target = nullptr;
        float nearest = 0.0f;
        for (cTumboBall* other : scene->_balls->getBalls()) {
            if (other == ball || !other->getNodeBoard()) continue;
            const bool match = other->getBallType() == ball->getBallType();
            const float d = distanceFromCentre(other->getNodeBoard()->_position) - (match ? 1000.0f : 0.0f);
            if (!target || d < nearest) {
                target = other;
                nearest = d;
            }
        }
        return target;
    }
    static float distanceFromCentre(const engine::Point& p) { return std::hypot(p.x - 160.0f, p.y - 240.0f); }

    // Flicks the ball in hand once it rests in the centre; the shots made.
    static int aim(SceneGame* scene) {
        cTumboBall* ball = scene->_currentBall;
        if (!ball || !ball->isPlay() || !ball->getCollisionObject()) return 0;
        float vx = 0.0f;
        float vy = 0.0f;
        ball->getCollisionObject()->getLinearVelocity(vx, vy);
        if (vx != 0.0f || vy != 0.0f) return 0;
        cTumboBall* target = targetFor(scene, ball);
        if (!target) return 0;
        const engine::Point to = target->getNodeBoard()->_position;
        const engine::Point d(to.x - 160.0f, to.y - 240.0f);
        const float length = std::hypot(d.x, d.y);
        ball->getCollisionObject()->setLinearVelocity(engine::Point(d.x / length * kFlick, d.y / length * kFlick));
        return 1;
    }
};

TEST_F(LevelBotTest, ClearingTheFirstLevelForRealSavesItsStarsAndPoints) {
    start(kRegistry);
    enter("SceneGame");
    SceneGame* scene = current<SceneGame>();
    runUntil([&] { return scene->_state == SceneGame::kStatePlaying && scene->_currentBall; });
    const float limit = scene->_gui->_time;
    int shots = 0;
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
