/*
 * Tests the score side of cTumboPlayer and the switching of its controller, without a screen or a
 * ball. Points arrive as messages on the PLAYER channel and collect in _pending; each update()
 * then moves one step from there into the score that getPoints() returns. The message bus has to
 * be updated before the player for sent points to count.
 */
#include "game/world/cTumboPlayer.h"

#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "game/world/cTumboPlayerController.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PlayerTest : public ::testing::Test {
protected:
    // The bus has to exist before a player is built and must outlive it. Players made in a test
    // body are gone before TearDown runs.
    void SetUp() override { frw::message::manager::initialize(); }
    void TearDown() override { frw::message::manager::finalize(); }
    static frw::message::manager* bus() { return frw::message::manager::getInstance(); }
    static void sendPoints(unsigned id, std::vector<int> ints) {
        frw::message::parameters p;
        for (int i : ints) p << i;
        bus()->sendMessage("PLAYER", id, &p);
    }

    testsupport::FileSandbox _files;
};

TEST_F(PlayerTest, CountsReceivedPointsIntoTheScoreOneStepPerFrame) {
    struct Case {
        int points;
        std::vector<int> steps;
    };
    // A step is the largest of 1000, 100, 10 and 1 that is strictly below what is pending, or 1 at
    // the end. So 1001 starts with 1000, but 1000 starts with 100: nine hundreds, nine tens and
    // ten ones, 28 frames in all.
    const Case cases[] = {
        {1234, {1000, 100, 100, 10, 10, 10, 1, 1, 1, 1}},
        {1000, {100, 100, 100, 100, 100, 100, 100, 100, 100, 10, 10, 10, 10, 10,
                10,  10,  10,  10,  1,   1,   1,   1,   1,   1,  1,  1,  1,  1}},
        {1001, {1000, 1}},
        {11, {10, 1}},
        {10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        cTumboPlayer player;
        sendPoints(0, {c.points});
        bus()->onUpdate(0.0f);
        EXPECT_EQ(player.getPoints(), 0);
        int shown = 0;
        for (int step : c.steps) {
            player.update(1.0f / 60.0f);
            EXPECT_EQ(player.getPoints() - shown, step);
            shown = player.getPoints();
        }
        EXPECT_EQ(player._pending, 0);
        // One more update with nothing pending must leave the score alone.
        player.update(1.0f / 60.0f);
        EXPECT_EQ(player.getPoints(), c.points);
        player.resetPoints();
        EXPECT_EQ(player.getPoints(), 0);
    }
}

TEST_F(PlayerTest, AddsOnlyTheFirstIntOfMessageZeroAndLeavesTheChannelWhenDeleted) {
    auto* player = new cTumboPlayer();
    EXPECT_EQ(bus()->getListener("PLAYER"), player);
    sendPoints(0, {10, 500});
    sendPoints(1, {70});
    sendPoints(0, {});
    bus()->sendMessage("PLAYER", 0, nullptr);
    sendPoints(0, {5});
    bus()->onUpdate(0.0f);
    // 10 comes from the first message, whose 500 is ignored, and 5 from the last. Message 1, the
    // empty parameters and the null parameters add nothing.
    EXPECT_EQ(player->_pending, 15);
    delete player;
    EXPECT_EQ(bus()->getListener("PLAYER"), nullptr);
}

// A new player starts with its controller enabled before a ball is set. Setting a null ball
// disables it, and enable() switches it on again even with no ball.
TEST_F(PlayerTest, TheControllerIsEnabledOnlyWithABall) {
    cTumboPlayer player;
    EXPECT_EQ(player._controllerActive, 1);
    EXPECT_TRUE(player._controller->_enabled);
    player.set(nullptr);
    EXPECT_FALSE(player._controller->_enabled);
    EXPECT_EQ(player.getCurrentBall(), nullptr);
    player.enable();
    EXPECT_TRUE(player._controller->_enabled);
    player.disable();
    EXPECT_FALSE(player._controller->_enabled);
}

}  // namespace
