/*
 * Traces flicks over small boards and checks which slot is touched, where the ball comes to rest,
 * how often it bounces and how far it travels. Angles are in radians with y growing downwards, so
 * 0 flies right and a negative angle flies up. The expected lengths follow the ball's centre,
 * which is two radii from another centre at a touch and one radius from a wall at a bounce.
 */
#include "game/autoplay/ShotTrace.h"

#include "BoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using autoplaytest::board;
using autoplaytest::put;

constexpr float kUp = -1.5707963f;
const engine::Point kCentre(160.0f, 240.0f);

TEST(ShotTrace, AFlickUpTouchesTheBallAboveAndSnapsToTheNearerSlotBelowIt) {
    autoplay::BoardView view = board();
    put(view, kBallBlue, {4});
    const autoplay::Trace trace = autoplay::traceShot(view, kCentre, kUp, false);
    EXPECT_EQ(trace.hitSlot, 4);
    // Put 33 below slot 4 at (160, 104): slot 13 (175, 99) is a point nearer than slot 12 (144, 99).
    EXPECT_EQ(trace.restSlot, 13);
    EXPECT_EQ(trace.bounces, 0);
    EXPECT_NEAR(trace.length, 240.0f - (71.0f + 2.0f * view.ballRadius), 0.01f);
}

TEST(ShotTrace, TheWallsMirrorTheBallOnToABallBehindIt) {
    autoplay::BoardView view = board();
    // Left of the centre on the middle row; the ball is flicked to the right.
    put(view, kBallBlue, {51});
    const autoplay::Trace trace = autoplay::traceShot(view, kCentre, 0.0f, false);
    EXPECT_EQ(trace.hitSlot, 51);
    EXPECT_EQ(trace.bounces, 1);
    const float wall = autoplay::kInnerRight - view.ballRadius;
    // Adds two legs: right from x 160 to the wall, then back past the start to two radii short of
    // slot 51 at x 36.
    EXPECT_NEAR(trace.length, (wall - 160.0f) + (wall - (36.0f + 2.0f * view.ballRadius)), 0.05f);
}

TEST(ShotTrace, ABallWithNothingToTouchIsGivenUpAndAFullSlotRingGivesNoRest) {
    autoplay::BoardView empty = board();
    const autoplay::Trace lost = autoplay::traceShot(empty, kCentre, 0.3f, false);
    EXPECT_EQ(lost.hitSlot, -1);
    EXPECT_EQ(lost.restSlot, -1);
    EXPECT_GT(lost.bounces, 6);

    autoplay::BoardView full = board();
    put(full, kBallBlue, {4});
    for (int slot : autoplay::slotNeighbours(4)) put(full, kBallGreen, {slot});
    EXPECT_EQ(autoplay::snapSlot(full, 4, engine::Point(160.0f, 102.0f)), -1);
}

TEST(ShotTrace, ThePiercingBallTakesEveryBallOnItsLineAndBurstsAtTheSixthBounce) {
    autoplay::BoardView view = board(kBallSpecial);
    put(view, kBallBlue, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    put(view, kBallRed, {106});
    const autoplay::Trace trace = autoplay::traceShot(view, kCentre, kUp, true);
    EXPECT_EQ(trace.bounces, 6);
    // The ball runs up and down one column and passes both slots more than once, yet each is
    // listed once, in the order first met. Slots 3 and 5 beside the line stay out.
    EXPECT_EQ(trace.pierced, (std::vector<int>{4, 106}));
    EXPECT_EQ(trace.hitSlot, -1);
}

}  // namespace
