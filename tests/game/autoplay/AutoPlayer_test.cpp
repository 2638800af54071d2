#include "game/autoplay/AutoPlayer.h"

#include "BoardFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using autoplay::Touch;
using autoplaytest::board;
using autoplaytest::put;

constexpr float kFrame = 1.0f / 60.0f;

autoplay::BoardView readyBoard() {
    autoplay::BoardView view = board(kBallRed);
    put(view, kBallRed, {0, 1});
    put(view, kBallBlue, {102, 103, 104});
    return view;
}

// The frames (counted from 0) and touches of a player over `frames` frames of one board.
struct Played {
    // Runs parallel to touches: entry i is the frame in which touch i came.
    std::vector<int> frames;
    std::vector<Touch> touches;
};

// The player is taken by reference because it carries its thinking time and its drag from one
// frame to the next.
Played play(autoplay::AutoPlayer& player, const autoplay::BoardView& view, int frames) {
    Played out;
    for (int f = 0; f < frames; ++f) {
        for (const Touch& touch : player.frame(view, kFrame)) {
            out.frames.push_back(f);
            out.touches.push_back(touch);
        }
    }
    return out;
}

TEST(AutoPlayer, ThinksThenDragsTheBallOutOfTheCentreInThreeFrames) {
    autoplay::Skill skill;
    // Without noise the aim has no random error, though the thinking time may still vary.
    skill.noiseDegrees = 0.0f;
    skill.thinkSeconds = 3.0f;
    autoplay::AutoPlayer player(skill);
    const autoplay::BoardView view = readyBoard();
    // The latest allowed start is frame 240, and the drag then needs 241 and 242, so 243 frames
    // hold the whole throw.
    const Played played = play(player, view, 4 * 60 + 3);
    ASSERT_EQ(played.touches.size(), 3u);
    // Two to four seconds of thought.
    EXPECT_GE(played.frames[0], 2 * 60 - 1);
    EXPECT_LE(played.frames[0], 4 * 60);
    EXPECT_EQ(played.frames[1], played.frames[0] + 1);
    EXPECT_EQ(played.frames[2], played.frames[0] + 2);
    EXPECT_EQ(played.touches[0].phase, Touch::Phase::Down);
    EXPECT_EQ(played.touches[1].phase, Touch::Phase::Move);
    EXPECT_EQ(played.touches[2].phase, Touch::Phase::Up);
    const engine::Point down = played.touches[0].at;
    const engine::Point up = played.touches[2].at;
    EXPECT_LT(std::hypot(down.x - view.hand.x, down.y - view.hand.y), 5.0f);
    const float drag = std::hypot(up.x - view.hand.x, up.y - view.hand.y);
    EXPECT_GT(drag, 15.0f);
    // Dividing by the length gives the drag's direction, which must match the thrown angle in
    // radians.
    EXPECT_NEAR((up.x - view.hand.x) / drag, std::cos(player.getThrown()), 1e-4f);
    EXPECT_NEAR((up.y - view.hand.y) / drag, std::sin(player.getThrown()), 1e-4f);
    EXPECT_EQ(player.getShots(), 1);
}

TEST(AutoPlayer, WaitsWhileTheBoardMovesOrNoBallIsReady) {
    autoplay::Skill skill;
    // With no thinking time, an empty result can come only from the flag that is switched off.
    // Each pass clears exactly one of the three.
    skill.thinkSeconds = 0.0f;
    for (int blocked = 0; blocked < 3; ++blocked) {
        autoplay::AutoPlayer player(skill);
        autoplay::BoardView view = readyBoard();
        view.settled = blocked != 0;
        view.ready = blocked != 1;
        view.playing = blocked != 2;
        EXPECT_TRUE(play(player, view, 120).touches.empty()) << blocked;
    }
}

TEST(AutoPlayer, TheSameSeedPlaysTheSameAndTheNoiseSpreadsTheAim) {
    autoplay::Skill skill;
    skill.noiseDegrees = 3.0f;
    skill.thinkSeconds = 2.0f;
    const autoplay::BoardView view = readyBoard();
    std::vector<float> errors;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        skill.seed = seed;
        autoplay::AutoPlayer first(skill);
        autoplay::AutoPlayer second(skill);
        // One shot each: at most four thirds of the two seconds of thought.
        const Played a = play(first, view, 165);
        const Played b = play(second, view, 165);
        ASSERT_EQ(a.frames, b.frames);
        ASSERT_FALSE(a.touches.empty());
        // The same seed must repeat the throw exactly, so there is no tolerance.
        EXPECT_EQ(a.touches.back().at.x, b.touches.back().at.x);
        EXPECT_EQ(first.getThrown(), second.getThrown());
        // The error is thrown minus aimed, turned into degrees to match noiseDegrees.
        errors.push_back((first.getThrown() - first.getAimed()) * 180.0f / 3.14159265f);
    }
    float sum = 0.0f;
    float squares = 0.0f;
    for (float e : errors) {
        sum += e;
        squares += e * e;
    }
    const float mean = sum / errors.size();
    // The standard deviation, as the root of the mean square minus the squared mean.
    const float spread = std::sqrt(squares / errors.size() - mean * mean);
    // With a spread near 3 degrees, the mean of 24 throws itself wanders by about 3 / sqrt(24) =
    // 0.6, so the limit of 1.5 leaves room for that. The seeds are fixed, so the result repeats.
    EXPECT_NEAR(mean, 0.0f, 1.5f);
    EXPECT_GT(spread, 1.8f);
    EXPECT_LT(spread, 4.5f);
}

// The screen shows the water come and stay, never its seconds: the player
// counts them from the frame it saw the water pour in.
TEST(AutoPlayer, ReckonsTheWaterFromWhenItSawItCome) {
    autoplay::Skill skill;
    skill.thinkSeconds = 60.0f;
    autoplay::AutoPlayer player(skill);
    autoplay::BoardView view = readyBoard();
    play(player, view, 30);
    EXPECT_EQ(player.getWaterLeft(), 0.0f);
    view.waterFlowing = true;
    play(player, view, 60);
    // Pouring in: it guards nothing yet.
    EXPECT_EQ(player.getWaterLeft(), 0.0f);
    view.waterFlowing = false;
    view.water = true;
    play(player, view, 4 * 60 + 1);
    // One second pouring and four up: six of its eleven left.
    EXPECT_NEAR(player.getWaterLeft(), 6.0f, 0.05f);
    play(player, view, 7 * 60);
    EXPECT_EQ(player.getWaterLeft(), 0.0f);
    view.water = false;
    play(player, view, 1);
    // The next water is timed afresh; one found already up is taken as just up.
    view.water = true;
    play(player, view, 1);
    EXPECT_NEAR(player.getWaterLeft(), 10.0f, 0.05f);
}

}  // namespace
