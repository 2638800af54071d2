/*
 * Checks the rules playShot applies once a ball has come to rest. The traces are written by hand
 * instead of being computed, so no aiming or flight geometry takes part. Most cases throw a red
 * that hits slot 0 and rests on slot 9, then read the counts, the flags and the board after the
 * shot from the landing.
 */
#include "game/autoplay/ShotJudge.h"

#include "BoardFixture.h"

#include <gtest/gtest.h>

namespace {

using autoplaytest::board;
using autoplaytest::put;
using autoplaytest::putBonus;

// Sets just the hit slot, the rest slot and the length. Since the length is the same for all
// traces, the water test varies nothing but waterLeft.
autoplay::Trace restingOn(int hit, int rest) {
    autoplay::Trace trace;
    trace.hitSlot = hit;
    trace.restSlot = rest;
    trace.length = 100.0f;
    return trace;
}

TEST(ShotJudge, ThreeOfAColourBurstAndWhatHangsOnlyOnThemFalls) {
    autoplay::BoardView view = board();
    put(view, kBallRed, {0, 1});
    // Blue hangs on the reds only; green on the rim stays.
    put(view, kBallBlue, {10});
    put(view, kBallGreen, {8});
    const autoplay::Landing landing = autoplay::playShot(view, kBallRed, restingOn(0, 9), kBallBlack);
    EXPECT_EQ(landing.burst, 3);
    EXPECT_EQ(landing.fallen, 1);
    // The thrown ball counts in the burst but was never on the board: 3 burst + 1 fallen - 1
    // thrown = 3 removed.
    EXPECT_EQ(landing.removed, 3);
    EXPECT_FALSE(landing.cleared);
    EXPECT_EQ(landing.after.type[8], kBallGreen);
    EXPECT_EQ(landing.after.type[10], autoplay::BoardView::kFree);
    EXPECT_EQ(landing.after.colours(), (std::vector<int>{kBallGreen}));
}

TEST(ShotJudge, TwoOfAColourStayAndTheThrownBallRestsWithItsRimFlag) {
    autoplay::BoardView view = board();
    put(view, kBallRed, {0});
    put(view, kBallBlue, {1});
    // The blue on slot 1 does not match, so the group is the red on 0 and the thrown one: two, one
    // short of a burst.
    const autoplay::Landing landing = autoplay::playShot(view, kBallRed, restingOn(0, 9), kBallBlack);
    EXPECT_EQ(landing.burst, 0);
    EXPECT_EQ(landing.after.type[9], kBallRed);
    EXPECT_FALSE(landing.after.wall[9]);
    EXPECT_FALSE(landing.lost);
}

TEST(ShotJudge, ABonusBallJoinsTheGroupAndSetsOffItsBonus) {
    struct Case {
        int kind;
        int seconds;
        bool water;
        bool special;
        bool mix;
    };
    // Each row expects one effect and none of the others, so a bonus that sets off a second one
    // fails too.
    const Case cases[] = {
        {kBallBonusRed, 5, false, false, false},  {kBallBonusTrasparent, 5, false, false, false},
        {kBallBonusBlue, 0, true, false, false},  {kBallBonusGreen, 0, false, true, false},
        {kBallBonusWhite, 0, false, false, true},
    };
    for (const Case& c : cases) {
        autoplay::BoardView view = board();
        put(view, kBallRed, {0});
        putBonus(view, c.kind, 1);
        put(view, kBallYellow, {7, 8});
        const autoplay::Landing landing = autoplay::playShot(view, kBallRed, restingOn(0, 9), kBallBlack);
        // One red, the bonus ball and the thrown red make three, though the bonus ball's own type
        // is not red.
        EXPECT_EQ(landing.burst, 3) << c.kind;
        EXPECT_EQ(landing.extraSeconds, c.seconds) << c.kind;
        EXPECT_EQ(landing.water, c.water) << c.kind;
        EXPECT_EQ(landing.special, c.special) << c.kind;
        EXPECT_EQ(landing.mix, c.mix) << c.kind;
    }
}

TEST(ShotJudge, TheSkullTakesItsNeighboursAndTheFlowerTheMice) {
    autoplay::BoardView skull = board();
    put(skull, kBallRed, {0});
    putBonus(skull, kBallBonusBlack, 1);
    put(skull, kBallYellow, {2, 11});
    put(skull, kBallYellow, {8});
    const autoplay::Landing bomb = autoplay::playShot(skull, kBallRed, restingOn(0, 9), kBallBlack);
    EXPECT_EQ(bomb.after.type[2], autoplay::BoardView::kFree);
    // The yellow on 8 has the same colour as the one on 2 and stays, so it is closeness to the
    // skull that decides, not colour.
    EXPECT_EQ(bomb.after.type[8], kBallYellow);

    autoplay::BoardView flower = board();
    put(flower, kBallRed, {0});
    putBonus(flower, kBallBonusYellow, 1);
    put(flower, kBallBlue, {7, 8});
    // The mouse is a flag beside the ball's type. The blue on 7 has no mouse and must stay, which
    // shows that the flower goes by the flag.
    flower.mouse[8] = true;
    const autoplay::Landing mice = autoplay::playShot(flower, kBallRed, restingOn(0, 9), kBallBlack);
    EXPECT_EQ(mice.after.type[8], autoplay::BoardView::kFree);
    EXPECT_EQ(mice.after.type[7], kBallBlue);
}

TEST(ShotJudge, RestingInTheHoleLosesUnlessTheWaterIsUpLongEnough) {
    autoplay::BoardView view = board();
    put(view, kBallBlue, {46});
    // Slot 55 is the centre's own slot.
    ASSERT_TRUE(autoplay::restsInHole(view, 55));
    EXPECT_TRUE(autoplay::playShot(view, kBallRed, restingOn(46, 55), kBallBlack).lost);
    view.water = true;
    view.waterLeft = 8.0f;
    const autoplay::Landing swallowed = autoplay::playShot(view, kBallRed, restingOn(46, 55), kBallBlack);
    EXPECT_TRUE(swallowed.swallowed);
    EXPECT_FALSE(swallowed.lost);
    // A swallowed ball leaves no trace on the board: its rest slot stays free.
    EXPECT_EQ(swallowed.after.type[55], autoplay::BoardView::kFree);
    // The water drains before the ball gets there.
    view.waterLeft = 1.0f;
    // The water flag is still set here; one second left is too short for the same flight that
    // eight seconds covered.
    EXPECT_TRUE(autoplay::playShot(view, kBallRed, restingOn(46, 55), kBallBlack).lost);
}

TEST(ShotJudge, TheMixBallTakesTheColourOfTheBallItHits) {
    autoplay::BoardView view = board(kBallMix);
    put(view, kBallGreen, {0, 1});
    const autoplay::Landing landing = autoplay::playShot(view, kBallMix, restingOn(0, 9), kBallBlack);
    // Both balls on the board are green, so the mix ball counts as the third green and the burst
    // empties the board.
    EXPECT_EQ(landing.burst, 3);
    EXPECT_TRUE(landing.cleared);
}

}  // namespace
