/*
 * Lets chooseShot pick a direction on small hand-built boards, then replays that exact direction
 * through traceShot and playShot and checks what becomes of the board. The noise goes only into
 * the choice, so a replay tells whether the chosen centre line itself does the job.
 */
#include "game/autoplay/ShotChooser.h"

#include "BoardFixture.h"
#include "game/autoplay/ShotTrace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using autoplaytest::board;
using autoplaytest::put;

// The trace must pierce only when the special ball is in hand, so the flag is derived from
// handType. The view stays untouched; the board after the shot is in the landing.
autoplay::Landing played(const autoplay::BoardView& view, const autoplay::Shot& shot) {
    const autoplay::Trace trace = autoplay::traceShot(view, view.hand, shot.angle, view.handType == kBallSpecial);
    return autoplay::playShot(view, view.handType, trace, kBallBlack);
}

TEST(ShotChooser, ThrowsAtTheGroupItCompletesAtEveryNoise) {
    autoplay::BoardView view = board(kBallYellow);
    put(view, kBallRed, {0, 1, 2});
    put(view, kBallYellow, {106, 107});
    put(view, kBallBlue, {51, 59});
    for (float noise : {0.0f, 1.0f, 3.0f, 5.0f}) {
        const autoplay::Shot shot = autoplay::chooseShot(view, noise);
        const autoplay::Landing landing = played(view, shot);
        EXPECT_EQ(landing.burst, 3) << noise;
        // The pair on 106 and 107 plus the thrown yellow gives the burst of 3; the three reds
        // cannot take a yellow.
        EXPECT_EQ(landing.after.type[106], autoplay::BoardView::kFree) << noise;
    }
}

TEST(ShotChooser, ClearsTheBoardWithTheLastShot) {
    autoplay::BoardView view = board(kBallGreen);
    put(view, kBallGreen, {102, 103});
    const autoplay::Shot shot = autoplay::chooseShot(view, 1.0f);
    EXPECT_TRUE(played(view, shot).cleared);
}

TEST(ShotChooser, NeverRestsInTheHoleWhenAnotherShotIsThere) {
    // A ball hanging far into the board: touching it from the centre leaves the ball in the hole.
    autoplay::BoardView view = board(kBallBlue);
    put(view, kBallGreen, {4, 13, 21, 30});
    put(view, kBallRed, {102});
    for (float noise : {0.0f, 3.0f}) {
        const autoplay::Shot shot = autoplay::chooseShot(view, noise);
        EXPECT_FALSE(played(view, shot).lost) << noise;
    }
}

TEST(ShotChooser, TheSpecialBallIsAimedWhereItTakesTheMostBalls) {
    autoplay::BoardView view = board(kBallSpecial);
    put(view, kBallRed, {0, 9, 17});
    put(view, kBallBlue, {4, 13, 21, 30, 38});
    const autoplay::Shot shot = autoplay::chooseShot(view, 0.0f);
    const autoplay::Trace trace = autoplay::traceShot(view, view.hand, shot.angle, true);
    // Only three reds are on the board, so four pierced balls must include blues.
    EXPECT_GE(trace.pierced.size(), 4u);
}

// A hand shakier than the circle is wide still chooses a direction, and at
// once: every direction then weighs the same.
TEST(ShotChooser, AnyNoiseGivesAShot) {
    autoplay::BoardView view = board(kBallYellow);
    put(view, kBallRed, {0, 1, 2});
    put(view, kBallYellow, {106, 107});
    for (float noise : {90.0f, 1e6f, 1e9f}) {
        const autoplay::Shot shot = autoplay::chooseShot(view, noise);
        EXPECT_TRUE(std::isfinite(shot.score)) << noise;
        EXPECT_GE(shot.angle, 0.0f) << noise;
        // The bound lies just above two pi (6.28319), leaving room for float rounding.
        EXPECT_LT(shot.angle, 6.2832f) << noise;
    }
}

}  // namespace
