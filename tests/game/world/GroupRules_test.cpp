#include "BoardFixture.h"

#include "game/Achievements.h"
#include "game/world/NodeBoard.h"

#include <algorithm>
#include <map>

namespace {

using namespace boardtest;

// A red ball flicked straight up the middle column strikes slot 4 (160, 71)
// from below and comes to rest on slot 13 (175, 99), beside slots 4 and 5.
const engine::Point kUpTheMiddle(160.0f, 0.0f);
constexpr int kLanding = 13;

class GroupRulesTest : public BoardFixture {
protected:
    // Flicks a red ball up the middle; returns it once it has landed.
    cTumboBall* shootUp() {
        cTumboBall* ball = playerBall(kBallRed);
        flick(ball, kUpTheMiddle);
        for (int i = 0; i < 3000 && (ball->isPlay() || ball->getState() == cTumboBall::kStateAligning); ++i) {
            frame();
        }
        return ball;
    }
    // The points the dying balls reported on "PLAYER" 0 and "GAMESCENE" 5, the
    // pop-ups at their slots (give or take the shake of a ball whose mouse calls).
    void expectPoints(const std::vector<cTumboBall*>& dying, const std::vector<int>& slots, float multiplier) {
        frame();
        std::vector<int> expected;
        for (cTumboBall* ball : dying) {
            expected.push_back(static_cast<int>(multiplier * (ball->hasMouse() ? 200.0f : 100.0f)));
        }
        std::vector<int> reported = _player.ints(0);
        std::sort(expected.begin(), expected.end());
        std::sort(reported.begin(), reported.end());
        EXPECT_EQ(reported, expected);
        std::vector<int> popups = _scene.ints(5);
        std::sort(popups.begin(), popups.end());
        EXPECT_EQ(popups, expected);
        for (const Recorder::Message& m : _scene.messages) {
            if (m.id != 5) continue;
            ASSERT_EQ(m.params._floats.size(), 2u);
            const engine::Point at(m.params._floats[0], m.params._floats[1]);
            EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [&](int s) { return distance(slot(s), at) <= 2.0f; }));
        }
    }
};

// Three of a colour burst, two do not; four give each ball multiplier 2,
// five multiplier 3; a ball with a mouse is worth twice as much.
TEST_F(GroupRulesTest, GroupsOfThreeOrMoreBurst) {
    struct Case {
        std::vector<int> reds;
        bool burst;
        float multiplier;
    };
    const Case cases[] = {
        {{4}, false, 1.0f},
        {{4, 5}, true, 1.0f},
        {{4, 5, 6}, true, 2.0f},
        {{3, 4, 5, 6}, true, 3.0f},
    };
    int withMouse = 0, withoutMouse = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reds.size());
        newBoard();
        std::vector<cTumboBall*> group;
        for (int slot : c.reds) group.push_back(put("sfera_rossa", slot));
        settle();
        cTumboBall* ball = shootUp();
        // Within the shake of a landing ball.
        ASSERT_LE(distance(ball->position(), slot(kLanding)), 2.0f);
        group.push_back(ball);
        for (cTumboBall* b : group) {
            EXPECT_EQ(b->isDeading(), c.burst);
            EXPECT_EQ(b->getMultiplier(), c.multiplier);
            (b->hasMouse() ? withMouse : withoutMouse) += 1;
        }
        if (!c.burst) {
            EXPECT_TRUE(ball->isPlaced());
            continue;
        }
        std::vector<int> slots = c.reds;
        slots.push_back(kLanding);
        expectPoints(group, slots, c.multiplier);
        EXPECT_GE(_scene.count(1), 2);
        for (cTumboBall* b : group) EXPECT_EQ(b->getNodeBoard(), nullptr);
    }
    EXPECT_GT(withMouse, 0);
    EXPECT_GT(withoutMouse, 0);
}

// A bonus ball joins the group of any colour and bursts with it, but beyond
// it only further bonus balls belong to the group.
TEST_F(GroupRulesTest, BonusBallsJoinGroupsButBridgeOnlyToBonusBalls) {
    struct Case {
        std::vector<int> reds, wilds;
        std::vector<int> bursting, staying;
    };
    const Case cases[] = {
        {{4, 6}, {5}, {4, 5}, {6}},
        {{4, 7}, {5, 6}, {4, 5, 6}, {7}},
        {{}, {4}, {}, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bursting.size());
        newBoard();
        std::map<int, cTumboBall*> at;
        for (int slot : c.reds) at[slot] = put("sfera_rossa", slot);
        for (int slot : c.wilds) at[slot] = put(new WildBall(), slot);
        settle();
        cTumboBall* ball = shootUp();
        for (int slot : c.bursting) EXPECT_TRUE(at[slot]->isDeading()) << slot;
        for (int slot : c.staying) EXPECT_TRUE(at[slot]->isPlaced()) << slot;
        EXPECT_EQ(ball->isDeading(), !c.bursting.empty());
    }
}

// After a burst, what hung only on the group falls, all together, 0.1 s later
// per falling ball; a ball left alone bursts at once. Both score plain points.
TEST_F(GroupRulesTest, CutOffBallsFallAndLooseBallsBurst) {
    put("sfera_rossa", 4);
    put("sfera_rossa", 5);
    cTumboBall* hanging = put("sfera_blue", 14);
    cTumboBall* below = put("sfera_blue", 23);
    cTumboBall* lone = put("sfera_verde", 40);
    cTumboBall* held = put("sfera_blue", 17);
    settle();
    cTumboBall* ball = shootUp();
    ASSERT_TRUE(ball->isDeading());
    EXPECT_EQ(lone->getState(), cTumboBall::kStateExploding);
    for (cTumboBall* falling : {hanging, below}) EXPECT_EQ(falling->getState(), cTumboBall::kStateDying);
    EXPECT_TRUE(held->isPlaced());
    int frames = 0;
    while (hanging->getState() == cTumboBall::kStateDying && frames < 100) {
        frame();
        ++frames;
        EXPECT_EQ(hanging->getState(), below->getState());
    }
    // Two falling balls: 0.2 s.
    EXPECT_EQ(frames, 13);
    for (cTumboBall* b : {hanging, below, lone}) {
        EXPECT_EQ(b->getMultiplier(), 1.0f);
        const int worth = b->hasMouse() ? 200 : 100;
        const std::vector<int> all = _player.ints(0);
        EXPECT_NE(std::find(all.begin(), all.end(), worth), all.end());
    }
    EXPECT_EQ(_player.ints(0).size(), 6u);
}

// A ball that bursts tells the achievements of the first explosion.
TEST_F(GroupRulesTest, TheFirstBurstIsAnAchievement) {
    Achievements::create();
    ASSERT_NE(Achievements::getInstance(), nullptr);
    EXPECT_EQ(Achievements::getInstance()->_progress[kAchievementFirstExplosion], 0);
    put("sfera_rossa", 4);
    put("sfera_rossa", 5);
    settle();
    shootUp();
    EXPECT_EQ(Achievements::getInstance()->_progress[kAchievementFirstExplosion], 1);
    Achievements::destroy();
}

}  // namespace
