#include "BoardFixture.h"

#include "game/world/BoardGeometry.h"
#include "game/world/Mouse.h"
#include "game/world/NodeBoard.h"

#include <algorithm>
#include <map>

namespace {

using namespace boardtest;

class BallsManagerTest : public BoardFixture {
protected:
    void send(unsigned id, cTumboBall* bonus = nullptr) {
        frw::message::parameters params;
        if (bonus) params << static_cast<void*>(bonus);
        bus()->sendMessage("BALLSMANAGER", id, &params);
        frame();
    }
    // The colours of n new player balls, counted.
    std::map<int, int> draw(int n) {
        std::map<int, int> seen;
        for (int i = 0; i < n; ++i) {
            cTumboBall* ball = _board->addRandomBall();
            if (!ball) break;
            ++seen[ball->getBallType()];
        }
        return seen;
    }
};

TEST_F(BallsManagerTest, TheBoardHas111SlotsWithItsRimOnTheEdge) {
    std::vector<NodeBoard>& nodes = _board->getNodes();
    ASSERT_EQ(nodes.size(), 111u);
    const struct {
        int index;
        engine::Point at;
    } corners[] = {{0, {36, 71}}, {8, {284, 71}}, {9, {51, 99}}, {110, {284, 407}}};
    for (const auto& c : corners) EXPECT_EQ(nodes[static_cast<size_t>(c.index)]._position, c.at) << c.index;
    for (NodeBoard& node : nodes) {
        const int row = BoardGeometry::rowOfSlot(node._index);
        const int column = BoardGeometry::columnOfSlot(node._index);
        const bool edge = row == 0 || row == 12 || (row % 2 == 0 && (column == 0 || column == 8));
        EXPECT_EQ(node._rim, edge) << node._index;
        EXPECT_EQ(node._rim, node._neighbours.size() < 5) << node._index;
        EXPECT_EQ(&node, _board->getNode(node._index));
        for (NodeBoard* n : node._neighbours) {
            EXPECT_LT(distance(n->_position, node._position), 36.0f);
            EXPECT_NE(std::find(n->_neighbours.begin(), n->_neighbours.end(), &node), n->_neighbours.end());
        }
    }
    EXPECT_EQ(nodes[40]._neighbours.size(), 6u);
    EXPECT_EQ(_board->getNode(111), nullptr);
    EXPECT_EQ(_board->createball(_layer, _atlas, "sfera_trasparente", &nodes[3]), nullptr);
    EXPECT_EQ(_board->createball(_layer, _atlas, "nothing", &nodes[3]), nullptr);
    EXPECT_EQ(nodes[3]._ball, nullptr);
}

// The next ball is a colour still placed, each equally likely however many
// balls have it, never a bonus ball; a colour gone from the board is no longer offered.
TEST_F(BallsManagerTest, NewBallsComeInTheColoursLeftOnTheBoard) {
    EXPECT_EQ(_board->addRandomBall(), nullptr);
    cTumboBall* lastRed = put("sfera_rossa", 0);
    for (int slot : {1, 2, 3, 4}) put("sfera_blue", slot);
    put("sfera_verde", 6);
    put(new WildBall(), 8);
    settle();
    const std::map<int, int> seen = draw(900);
    ASSERT_EQ(seen.size(), 3u);
    for (int colour : {kBallRed, kBallBlue, kBallGreen}) {
        EXPECT_NEAR(seen.at(colour), 300, 60) << colour;
    }
    cTumboBall* ball = _board->addRandomBall();
    EXPECT_EQ(ball->getState(), cTumboBall::kStateShow);
    EXPECT_EQ(ball->position(), engine::Point(160.0f, 240.0f));
    EXPECT_EQ(ball->getNodeBoard(), nullptr);
    lastRed->setToDead(0.0f);
    const std::map<int, int> after = draw(60);
    EXPECT_EQ(after.count(kBallRed), 0u);
    EXPECT_EQ(after.size(), 2u);
}

// Each bonus message is first announced to the scene, then carried out.
TEST_F(BallsManagerTest, BonusMessagesAreAnnouncedToTheScene) {
    const struct {
        unsigned id, announced;
    } cases[] = {{2, 21}, {3, 22}, {4, 23}, {5, 28}, {6, 24}, {7, 25}, {8, 26}, {9, 27}, {0, 0}, {1, 0}};
    for (const auto& c : cases) {
        _scene.messages.clear();
        send(c.id);
        if (c.announced == 0) {
            EXPECT_TRUE(_scene.messages.empty()) << c.id;
            continue;
        }
        ASSERT_FALSE(_scene.messages.empty()) << c.id;
        EXPECT_EQ(_scene.messages.front().id, c.announced);
        EXPECT_TRUE(_scene.messages.front().params._ints.empty());
    }
}

// The skull removes every placed ball within 36 of it, wherever it is in the
// list, also after balls that have burst; the diamond is worth 5000 at the bonus ball.
TEST_F(BallsManagerTest, TheBombAndTheDiamond) {
    cTumboBall* gone = put("sfera_blue", 39);
    cTumboBall* skull = put(new WildBall(), 40);
    cTumboBall* left = put("sfera_rossa", 41);
    cTumboBall* far = put("sfera_rossa", 43);
    cTumboBall* above = put("sfera_verde", 31);
    settle();
    gone->setToDead(0.0f);
    frame();
    cTumboBall* late = put("sfera_gialla", 48);
    late->place();
    late->position(slot(48));
    late->place();
    send(2, skull);
    for (cTumboBall* b : {skull, left, above, late}) EXPECT_EQ(b->getState(), cTumboBall::kStateRemoving);
    EXPECT_TRUE(far->isPlaced());

    _player.messages.clear();
    _scene.messages.clear();
    send(4, far);
    ASSERT_EQ(_player.messages.size(), 1u);
    EXPECT_EQ(_player.messages[0].params._ints, std::vector<int>{5000});
    EXPECT_EQ(_player.messages[0].params._floats, (std::vector<float>{slot(43).x, slot(43).y}));
    ASSERT_EQ(_scene.messages.size(), 2u);
    EXPECT_EQ(_scene.messages[1].id, 5u);
    EXPECT_EQ(_scene.messages[1].params._ints, std::vector<int>{5000});
    // A pointer that is no ball of this board is not followed.
    int stranger = 0;
    _player.messages.clear();
    frw::message::parameters params;
    params << static_cast<void*>(&stranger);
    bus()->sendMessage("BALLSMANAGER", 4, &params);
    frame();
    EXPECT_TRUE(_player.messages.empty());
}

// The leaf asks for a special ball (cancelling a pending mix ball); spades and
// mix ask for one or three mix balls.
TEST_F(BallsManagerTest, BonusesChangeTheNextBalls) {
    put("sfera_rossa", 0);
    settle();
    send(9);
    EXPECT_TRUE(_board->getMixFlag());
    EXPECT_EQ(_board->getMixCount(), 1);
    send(6);
    send(6);
    EXPECT_EQ(_board->getSpecialCount(), 1);
    EXPECT_NE(_board->addRandomBall(), nullptr);
    EXPECT_EQ(_board->getSpecialCount(), 0);
    EXPECT_FALSE(_board->getMixFlag());
    send(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(_board->getMixFlag()) << i;
        EXPECT_NE(_board->addRandomBall(), nullptr);
    }
    EXPECT_FALSE(_board->getMixFlag());
}

// The flower sends every mouse running: the balls that carry one burst, and
// what is left alone after them bursts 0.3 s later.
TEST_F(BallsManagerTest, TheFlowerSetsTheMiceRunning) {
    std::vector<cTumboBall*> balls;
    for (int slot = 18; slot <= 24; ++slot) balls.push_back(put("sfera_blue", slot));
    settle();
    const long mice = std::count_if(balls.begin(), balls.end(), [](cTumboBall* b) { return b->hasMouse(); });
    ASSERT_GT(mice, 0);
    ASSERT_LT(mice, 7);
    send(8);
    for (cTumboBall* b : balls) {
        if (b->hasMouse()) {
            EXPECT_GE(b->getState(), cTumboBall::kStateExploding);
            EXPECT_EQ(b->getMouse()->getState(), Mouse::kEscaping);
        } else if (b->isDeading()) {
            EXPECT_EQ(b->getState(), cTumboBall::kStateDying);
        }
    }
}

// Without coloured balls on the board the level is cleared: two seconds
// later the scene hears "GAMESCENE" 7.
TEST_F(BallsManagerTest, ABoardOfBonusBallsIsClearedAtOnce) {
    put(new WildBall(), 4);
    _board->startIntro();
    while (_board->isIntro()) {
        introFrame();
        _board->updateBalls(kFrame);
    }
    _board->update(kFrame);
    EXPECT_TRUE(_board->isLevelEnd());
    for (int i = 0; i < 119; ++i) frame();
    EXPECT_FALSE(_board->isDone());
    frames(2);
    EXPECT_TRUE(_board->isDone());
    frame();
    EXPECT_EQ(_scene.count(7), 1);
}

// The game-over sequence stops the balls one by one from the centre outwards,
// one every 0.05 s; an empty board is over at once.
TEST_F(BallsManagerTest, GameOverStopsTheBallsFromTheCentreOut) {
    _board->gameover();
    frames(2);
    EXPECT_TRUE(_board->isGameOver());

    newBoard();
    const int slots[] = {0, 55, 40, 110};
    for (int s : slots) put("sfera_rossa", s);
    settle();
    _board->gameover();
    std::vector<int> order;
    for (int f = 0; f < 60 && !_board->isGameOver(); ++f) {
        frame();
        for (cTumboBall* ball : _board->getBalls()) {
            const int slotOf = ball->getNodeBoard()->_index;
            if (ball->getState() == cTumboBall::kStateStopped &&
                std::find(order.begin(), order.end(), slotOf) == order.end()) {
                order.push_back(slotOf);
            }
        }
    }
    EXPECT_TRUE(_board->isGameOver());
    // 110 (284, 407) lies a little nearer the centre than 0 (36, 71).
    EXPECT_EQ(order, (std::vector<int>{55, 40, 110, 0}));
}

}  // namespace
