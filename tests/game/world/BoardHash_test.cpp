/*
 * Checks that boardStateHash gives equal values for an equal board, and a new value when the
 * score, the clock or one ball changes, even by a float's last bit.
 */
#include "BoardFixture.h"

#include "game/world/BallTypes.h"
#include "game/world/BoardHash.h"
#include "game/world/CollisionBody.h"

#include <cmath>
#include <set>

namespace {

using namespace boardtest;

using BoardHashTest = BoardFixture;

// A float moved by its last bit.
float nudged(float value) { return std::nextafter(value, 1e9f); }

TEST_F(BoardHashTest, TheLastBitOfEveryBallScoreAndClockCounts) {
    cTumboBall* resting = put("sfera_rossa", 4);
    ASSERT_NE(resting, nullptr);
    settle();
    cTumboBall* ball = playerBall(kBallRed);
    flick(ball, slot(60));
    frames(3);
    CollisionBody* body = ball->getCollisionObject();
    const engine::Point at = body->getPosition();
    float vx = 0.0f;
    float vy = 0.0f;
    body->getLinearVelocity(vx, vy);
    const uint64_t board = boardStateHash(*_board, 120, 58.5f);
    EXPECT_EQ(boardStateHash(*_board, 120, 58.5f), board) << "the same board, the same hash";

    // insert().second is false for a value already held, so each variant must differ from the
    // starting hash and from all earlier variants.
    std::set<uint64_t> seen{board};
    EXPECT_TRUE(seen.insert(boardStateHash(*_board, 121, 58.5f)).second) << "the score";
    EXPECT_TRUE(seen.insert(boardStateHash(*_board, 120, nudged(58.5f))).second) << "the clock";
    body->setPosition({nudged(at.x), at.y});
    EXPECT_TRUE(seen.insert(boardStateHash(*_board, 120, 58.5f)).second) << "a position";
    // Restored before the velocity is touched, so the next hash differs from the start in one
    // field only. No frame runs in between, which would move the ball.
    body->setPosition(at);
    body->setLinearVelocity({vx, nudged(vy)});
    EXPECT_TRUE(seen.insert(boardStateHash(*_board, 120, 58.5f)).second) << "a velocity";
    body->setLinearVelocity({vx, vy});
    EXPECT_EQ(boardStateHash(*_board, 120, 58.5f), board) << "put back, the board hashes as before";
    // Comes last because nothing here undoes it.
    resting->setToDead(1.0f);
    EXPECT_NE(resting->getState(), cTumboBall::kStatePlaced);
    EXPECT_TRUE(seen.insert(boardStateHash(*_board, 120, 58.5f)).second) << "a ball set to burst";
}

}  // namespace
