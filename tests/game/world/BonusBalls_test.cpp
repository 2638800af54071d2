/*
 * Plays the bonus balls on the real board, from being set off to what the burst leaves behind. The
 * parameterised test puts each kind through the same life: icon and effect ready but idle, burst,
 * messages on the scene's channel, then icon and effect fading for good. The board tests then
 * check what a bonus does to its surroundings: neighbours cleared, water raised, the next ball
 * changed, points awarded or mice sent running. In each, the balls are placed first, settle()
 * flies them in and empties the recorders, and only then is a bonus set off, so the recorded
 * messages belong to the burst and what follows it.
 */
#include "game/world/BonusBalls.h"

#include "frw/res/sprite.h"
#include "game/world/BallKindsFixture.h"
#include "game/world/BonusEffect.h"
#include "game/world/BonusEffectLayer.h"
#include "game/world/BonusIcon.h"
#include "game/world/ColourBalls.h"
#include "game/world/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kindstest::BallKindsFixture;

// "GAMESCENE" ids other than the snaps (1) and the points pop-ups (5).
std::vector<unsigned> sceneEvents(const boardtest::Recorder& scene) {
    std::vector<unsigned> ids;
    for (const boardtest::Recorder::Message& m : scene.messages) {
        if (m.id != 1 && m.id != 5) ids.push_back(m.id);
    }
    return ids;
}

// A layer counts only if it has a sprite that is both visible and not fully transparent, so an
// effect faded to opacity 0 is taken as gone even if its sprites are still flagged visible.
bool effectShows(BonusEffect* effect) {
    for (BonusEffectLayer* l : effect->_layers) {
        if (l->_sprite && l->_sprite->isVisible() && l->_sprite->getOpacity() > 0) return true;
    }
    return false;
}

// One row of the parameter table: how to make the ball, and what its burst has to produce. The ids
// in sceneIds are compared in the order they were sent, so a kind that sends two messages also
// fixes their order.
struct Kind {
    const char* name;
    BallBonus* (*create)();
    int effect;
    const char* icon;
    std::vector<unsigned> sceneIds;
    // The ids among them sent by the ball itself, with the ball as their pointer.
    std::vector<unsigned> direct;
};

// Gives the constructors of different ball classes one common function pointer type, which lets
// the table hold them as plain constants and build a fresh ball for each test.
template <class Ball>
BallBonus* make() {
    return new Ball();
}

class BonusBallTest : public BallKindsFixture, public ::testing::WithParamInterface<Kind> {};

TEST_P(BonusBallTest, BurstsIntoItsBonusItsEffectAndTheCollectionOfItsIcon) {
    const Kind& kind = GetParam();
    // The two red balls sit in the top corners, four slots from the bonus on either side, so even
    // the skull, which clears its neighbours, leaves them in place. They are what keeps the level
    // from ending at the bottom of this test.
    put("sfera_rossa", 0);
    put("sfera_rossa", 8);
    BallBonus* bonus = placeBall(kind.create(), 4);
    settle();
    ASSERT_NE(bonus->getIcon(), nullptr);
    ASSERT_NE(bonus->getIcon()->_sprite, nullptr);
    frw::res::sprite* icon = bonus->getIcon()->_sprite;
    EXPECT_EQ(icon->_name, kind.icon);
    EXPECT_EQ(icon->priority(), bonus->priority() + 2);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_EQ(icon->position(), slot(4));
    EXPECT_EQ(bonus->getBallType(), kBallBonus);
    EXPECT_TRUE(bonus->isBonus());
    ASSERT_NE(bonus->getEffect(), nullptr);
    EXPECT_EQ(bonus->getEffect()->_number, kind.effect);
    // The effect exists from the start but must stay unseen until the burst.
    EXPECT_FALSE(effectShows(bonus->getEffect()));

    bonus->setToDead(0.0f);
    play();
    EXPECT_EQ(sceneEvents(_scene), kind.sceneIds);
    for (const boardtest::Recorder::Message& m : _scene.messages) {
        if (std::find(kind.direct.begin(), kind.direct.end(), m.id) == kind.direct.end()) continue;
        ASSERT_EQ(m.params._pointers.size(), 1u) << m.id;
        // The pointer travels as void*, which forgets its type, so the expected address is taken
        // through cTumboBall, the base the message is about; a base part need not share the
        // address of the derived object.
        EXPECT_EQ(m.params._pointers.front(), static_cast<void*>(static_cast<cTumboBall*>(bonus))) << m.id;
    }
    EXPECT_TRUE(effectShows(bonus->getEffect()));
    EXPECT_TRUE(bonus->getIcon()->isHiding());
    EXPECT_EQ(icon->priority(), 2000);
    EXPECT_TRUE(icon->isVisible());

    // The icon grows and fades out over 2 s; the effect ends within 2.3 s;
    // neither shows again while the ball stays.
    play(60);
    EXPECT_NEAR(icon->scale(), 1.5f, 0.02f);
    EXPECT_NEAR(icon->getOpacity(), 127, 3);
    // With the frames before it this comes to about 2.7 s, past the end of both the icon and the
    // longest effect.
    play(100);
    EXPECT_FALSE(bonus->getIcon()->isHiding());
    EXPECT_TRUE(bonus->getEffect()->isDone());
    for (int i = 0; i < 120; ++i) {
        play();
        ASSERT_FALSE(effectShows(bonus->getEffect()));
        ASSERT_TRUE(!icon->isVisible() || icon->getOpacity() == 0);
    }
    // The other balls are untouched: the level goes on.
    EXPECT_FALSE(_board->isLevelEnd());
}

// The two hearts share an icon and a scene id but differ in the effect, and only the red one is
// listed as passing itself along. The leaf sends two messages, of which just the first carries the
// ball.
const Kind kKinds[] = {
    {"skull", &make<BallBonusBlack>, 10, "bonus_teschio", {21}, {}},
    {"drop", &make<BallBonusBlue>, 11, "bonus_goccia", {28}, {}},
    {"leaf", &make<BallBonusGreen>, 12, "bonus_foglia", {2, 24}, {2}},
    {"diamond", &make<BallBonusPurple>, 13, "bonus_diamante", {23}, {}},
    {"red_heart", &make<BallBonusRed>, 14, "bonus_cuore", {25}, {25}},
    {"clear_heart", &make<BallBonusTrasparent>, 15, "bonus_cuore", {25}, {}},
    {"spades", &make<BallBonusWhite>, 16, "bonus_picche", {27}, {}},
    {"flower", &make<BallBonusYellow>, 17, "bonus_fiore", {26}, {}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, BonusBallTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

class BonusBoardTest : public BallKindsFixture {};

TEST_F(BonusBoardTest, TheSkullClearsItsNeighboursAndSetsOffANeighbouringBonus) {
    // The skull on slot 12; around it 3, 4, 11, 13, 20 (a drop) and 21.
    BallBonus* skull = place<BallBonusBlack>(12);
    std::vector<cTumboBall*> around = {put("sfera_rossa", 3), put("sfera_rossa", 4), put("sfera_blue", 11),
                                       put("sfera_verde", 13), put("sfera_gialla", 21)};
    BallBonus* drop = place<BallBonusBlue>(20);
    around.push_back(drop);
    // The outer two balls mark the limit of the blast: slot 6 is well away from the skull, while
    // slot 19 touches the drop but not the skull, so it shows that a drop set off this way clears
    // nothing around itself.
    cTumboBall* twoAway = put("sfera_viola", 6);
    cTumboBall* beyondTheDrop = put("sfera_bianca", 19);
    settle();

    skull->setToDead(0.0f);
    play();
    for (cTumboBall* ball : around) EXPECT_TRUE(ball->isDeading()) << ball->getNodeBoard();
    EXPECT_TRUE(drop->getEffect()->_state == BonusEffect::kRunning);
    // The drop's own message goes first: it bursts inside the skull's bonus.
    EXPECT_EQ(sceneEvents(_scene), (std::vector<unsigned>{28, 21}));
    for (cTumboBall* ball : _board->getBalls()) {
        if (!ball->isPlaced()) continue;
        // Touching slots are 31 to about 32 points apart and the next nearest about 54, so 36
        // separates the skull's neighbours from the rest.
        EXPECT_GE(boardtest::distance(ball->position(), slot(12)), 36.0f);
    }
    EXPECT_TRUE(twoAway->isPlaced());
    EXPECT_TRUE(beyondTheDrop->isPlaced());
    EXPECT_TRUE(playUntil([&] { return _board->getWater().isShow(); }, 300));
}

// Each skull is the other's neighbour, so the second one's blast reaches back to the first, which
// is already bursting. Exactly two messages and two scores show that the chain stops there instead
// of going round again.
TEST_F(BonusBoardTest, TwoSkullsSideBySideSetEachOtherOffAndBurstOnce) {
    BallBonus* first = place<BallBonusBlack>(12);
    BallBonus* second = place<BallBonusBlack>(13);
    put("sfera_rossa", 0);
    settle();
    first->setToDead(0.0f);
    play();
    EXPECT_TRUE(second->isDeading());
    EXPECT_EQ(sceneEvents(_scene), (std::vector<unsigned>{21, 21}));
    // Each ball reports its points once, whoever set it off.
    EXPECT_EQ(_player.ints(0).size(), 2u);
    EXPECT_TRUE(second->getEffect()->_state == BonusEffect::kRunning);
}

TEST_F(BonusBoardTest, TheDropRaisesTheWaterAndTheHoleSwallowsBallsForTenSeconds) {
    BallBonus* drop = place<BallBonusBlue>(4);
    put("sfera_verde", 0);
    put("sfera_rossa", 38);  // the ball right above the hole
    settle();
    drop->setToDead(0.0f);
    ASSERT_TRUE(playUntil([&] { return _board->getWater().isShow(); }, 300));

    // A ball that comes to rest beside the hole goes down it and scores.
    cTumboBall* swallowed = playerBall(kBallBlue);
    flick(swallowed, slot(38));
    untilResting(swallowed);
    EXPECT_TRUE(swallowed->isDeading());
    EXPECT_FALSE(_board->isFailed());
    // Other points may have been reported on the way, so the 100 is searched for rather than
    // expected in a fixed place.
    const std::vector<int> points = _player.ints(0);
    EXPECT_NE(std::find(points.begin(), points.end(), 100), points.end());

    // Once the water has drained, the same shot loses the level.
    ASSERT_TRUE(playUntil([&] { return !_board->getWater().isShow(); }, 60 * 14));
    cTumboBall* lost = playerBall(kBallBlue);
    flick(lost, slot(38));
    untilResting(lost);
    EXPECT_FALSE(lost->isDeading());
    EXPECT_TRUE(_board->isFailed());
}

TEST_F(BonusBoardTest, TheLeafMakesTheNextBallSpecialAndCancelsAPendingSpades) {
    // Red is the only plain colour put on this board, and it is the colour expected of the
    // ordinary ball at the end.
    put("sfera_rossa", 0);
    BallBonus* spades = place<BallBonusWhite>(4);
    BallBonus* leaf = place<BallBonusGreen>(8);
    settle();
    spades->setToDead(0.0f);
    play();
    EXPECT_TRUE(_board->getMixFlag());
    EXPECT_EQ(_board->getMixCount(), 1);
    leaf->setToDead(0.0f);
    play();
    EXPECT_EQ(_board->getSpecialCount(), 1);

    cTumboBall* next = _board->addRandomBall();
    ASSERT_NE(next, nullptr);
    // Making one ball uses up the special count and the pending mix together, so neither carries
    // over to the ball after it.
    EXPECT_EQ(_board->getSpecialCount(), 0);
    EXPECT_FALSE(_board->getMixFlag());
    // The ball after it is a plain colour again: the spades was used up.
    cTumboBall* after = _board->addRandomBall();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getBallType(), kBallRed);
}

TEST_F(BonusBoardTest, TheDiamondSendsFiveThousandPointsShownAtItsPlace) {
    BallBonus* diamond = place<BallBonusPurple>(13);
    put("sfera_rossa", 4);
    put("sfera_rossa", 5);
    settle();
    diamond->setToDead(0.0f);
    play();
    const std::vector<int> points = _player.ints(0);
    ASSERT_NE(std::find(points.begin(), points.end(), 5000), points.end());
    int popups = 0;
    for (const boardtest::Recorder::Message& m : _scene.messages) {
        // Pop-ups for other amounts share this id, so they are passed over by their first int; the
        // two floats are the place to show the points, here (175, 99).
        if (m.id != 5 || m.params._ints.empty() || m.params._ints.front() != 5000) continue;
        ++popups;
        ASSERT_EQ(m.params._floats.size(), 2u);
        EXPECT_FLOAT_EQ(m.params._floats[0], slot(13).x);
        EXPECT_FLOAT_EQ(m.params._floats[1], slot(13).y);
    }
    EXPECT_EQ(popups, 1);
}

// The balls under test are kept apart from the flower on slot 6, so what happens to them comes
// from the mice and not from touching the burst.
TEST_F(BonusBoardTest, TheFlowerMakesEveryMouseRunAndLooseBallsBurstAfterAThirdOfASecond) {
    cTumboBall* mouseOnRim = putWithMouse("sfera_rossa", 17, true);
    cTumboBall* mouseInside = putWithMouse("sfera_blue", 9, true);
    cTumboBall* loose = putWithMouse("sfera_verde", 18, false);  // hangs on the two mice's balls only
    cTumboBall* safe = putWithMouse("sfera_gialla", 4, false);
    BallBonus* flower = place<BallBonusYellow>(6);
    settle();
    ASSERT_TRUE(mouseOnRim->hasMouse());
    ASSERT_TRUE(mouseInside->hasMouse());
    ASSERT_FALSE(loose->hasMouse());

    flower->setToDead(0.0f);
    play();
    for (cTumboBall* ball : {mouseOnRim, mouseInside}) {
        EXPECT_TRUE(ball->isDeading());
        play(2);
        EXPECT_EQ(ball->getMouse()->getState(), Mouse::kEscaping);
    }
    // Only a handful of frames have passed, far fewer than the 18 that make up 0.3 s, so the loose
    // ball must still be waiting.
    EXPECT_EQ(loose->getState(), cTumboBall::kStateDying);
    play(static_cast<int>(0.3f * 60) + 2);
    // Compares by order because the ball may already have moved on to a state after exploding;
    // this relies on the later states having higher values.
    EXPECT_GE(loose->getState(), cTumboBall::kStateExploding);
    EXPECT_TRUE(safe->isPlaced());
    EXPECT_EQ(sceneEvents(_scene), (std::vector<unsigned>{26}));
}

}  // namespace
