#include "BoardFixture.h"

#include "frw/res/animation.h"
#include "game/world/NodeBoard.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace boardtest;

class BallTest : public BoardFixture {};

// Hears what a ball hears: "begin"/"post" and the other's item kind, in order.
class Eavesdropper : public CollisionListener {
public:
    explicit Eavesdropper(cTumboBall* ball) { SetUserData(static_cast<cTumboItem*>(ball)); }
    ~Eavesdropper() = default;
    void BeginContact(b2Contact*, void*, void* other) override { log.push_back("begin " + kind(other)); }
    void PostSolve(b2Contact*, const b2ContactImpulse*, void*, void* other) override {
        log.push_back("post " + kind(other));
    }
    std::vector<std::string> log;

private:
    static std::string kind(void* other) {
        return static_cast<cTumboItem*>(other)->getItemKind() == cTumboItem::kItemWall ? "wall" : "ball";
    }
};

TEST_F(BallTest, LevelBallsFlyFromTheCentreToTheirSlots) {
    cTumboBall* a = put("sfera_rossa", 0);
    cTumboBall* b = put("sfera_blue", 60);
    ASSERT_NE(a, nullptr);
    frame();
    EXPECT_EQ(a->position(), engine::Point(160.0f, 240.0f));
    EXPECT_EQ(a->getOpacity(), 0);
    settle();
    EXPECT_TRUE(a->isPlaced());
    EXPECT_TRUE(b->isPlaced());
    EXPECT_EQ(a->position(), slot(0));
    EXPECT_EQ(a->getCollisionObject()->getPosition(), slot(0));
    EXPECT_EQ(b->position(), slot(60));
    EXPECT_EQ(a->getOpacity(), 229);
    EXPECT_NEAR(a->halfWidth(), 16.0f, 1e-4f);
}

// A ball measures the same in the design space on every screen, so that its
// body, the snap and the zones do not depend on the device.
TEST_F(BallTest, ABallIsThirtyTwoUnitsWideOnEveryScreen) {
    const struct {
        int width, height;
        const char* art;
    } screens[] = {{320, 480, "iphone"}, {480, 800, "iphone"}, {640, 960, "iphone"}, {768, 1024, "ipad"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.width);
        _screen.reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Director::getInstance()->setWindowSize(s.width, s.height);
        engine::FileUtils::getInstance()->setResourceDirectory(s.art);
        _screen = std::make_unique<MyScreen>();
        cTumboBall* ball = BallFactory::createBallOfType(kBallBlue);
        ball->onCreate(nullptr, nullptr);
        EXPECT_NEAR(ball->halfWidth(), 16.0f, 0.1f);
        b2Fixture* fixture = ball->getCollisionObject()->getBodyCollision()->GetFixtureList();
        EXPECT_NEAR(fixture->GetShape()->m_radius, 15.4f, 0.1f);
        ball->release();
    }
}

// A flicked ball that touches a placed ball snaps to the free slot beside it
// nearest to where it struck, rests there and links both ways.
TEST_F(BallTest, AFlickedBallSnapsBesideTheBallItHits) {
    struct Case {
        int target;
        engine::Point aim;
        int expected;
        // Resting within 84 of the centre (touching counts) the ball flashes.
        bool danger;
    };
    // Straight up the middle column onto slot 21 (160, 127): it strikes from
    // below and the lower right neighbour, 30, is nearest. Onto slot 22 from
    // the lower left: slot 30 again. Onto slot 0 in the corner: 9 below it.
    const Case cases[] = {
        {21, {160.0f, 127.0f}, 30, true},
        {22, {191.0f, 127.0f}, 30, true},
        {0, {36.0f, 71.0f}, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        newBoard();
        cTumboBall* hit = put("sfera_blue", c.target);
        settle();
        cTumboBall* ball = playerBall(kBallRed);
        flick(ball, c.aim);
        untilResting(ball);
        ASSERT_TRUE(ball->isPlaced());
        NodeBoard* node = ball->getNodeBoard();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->_index, c.expected);
        EXPECT_EQ(node->_ball, ball);
        EXPECT_EQ(ball->position(), node->_position);
        EXPECT_EQ(ball->getCollisionObject()->getPosition(), node->_position);
        EXPECT_EQ(ball->hasWall(), node->_rim);
        EXPECT_EQ(ball->isDanger(), c.danger);
        EXPECT_STREQ(ball->getCurrentAnimation()->_name, c.danger ? "flash" : "idle");
        const std::vector<cTumboBall*>& near = ball->getNeighbours();
        EXPECT_NE(std::find(near.begin(), near.end(), hit), near.end());
        EXPECT_NE(std::find(hit->getNeighbours().begin(), hit->getNeighbours().end(), ball),
                  hit->getNeighbours().end());
        // Leaving the centre asks for the next ball; snapping hands it over.
        EXPECT_EQ(_scene.count(1), 2);
        EXPECT_EQ(_scene.messages.front().params._ints, std::vector<int>{1});
        EXPECT_TRUE(_scene.messages.back().params._ints.empty());
    }
}

// Touching a wall and a ball in the same step still snaps: the wall only
// mirrors the velocity.
TEST_F(BallTest, AWallAndABallInOneStepStillSnap) {
    // Slot 17 rests against the left wall at (36, 127). A ball moving up and
    // left put just inside both the wall and that ball meets both in the
    // first step of the next frame.
    put("sfera_blue", 17);
    settle();
    cTumboBall* ball = playerBall(kBallRed);
    CollisionBody* body = ball->getCollisionObject();
    const float r = ball->halfWidth() - 0.6f;
    const float x = 18.0f + r - 0.02f;
    const float dx = slot(17).x - x;
    body->setPosition(engine::Point(x, slot(17).y + std::sqrt((2.0f * r - 0.02f) * (2.0f * r - 0.02f) - dx * dx)));
    body->setLinearVelocity(engine::Point(-0.6f * kFlickSpeed, -0.8f * kFlickSpeed));
    Eavesdropper ears(ball);
    untilResting(ball);
    ASSERT_GE(ears.log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(ears.log.begin(), ears.log.begin() + 2),
              (std::vector<std::string>{"begin wall", "begin ball"}));
    EXPECT_EQ(ears.log[2].substr(0, 4), "post");
    ASSERT_TRUE(ball->isPlaced());
    ASSERT_NE(ball->getNodeBoard(), nullptr);
    EXPECT_EQ(ball->getNodeBoard()->_index, 26);
}

// When no slot is free beside the ball that was hit, the flying ball bursts
// where it is, for its points, and the scene has already been asked for the next ball.
TEST_F(BallTest, ABallWithNowhereToRestBursts) {
    put("sfera_blue", 4);
    settle();
    cTumboBall* taken = BallFactory::createBallOfType(kBallGreen);
    for (NodeBoard& node : _board->getNodes()) {
        if (!node._ball) node._ball = taken;
    }
    cTumboBall* ball = playerBall(kBallRed);
    flick(ball, slot(4));
    for (int i = 0; i < 600 && ball->isPlay(); ++i) frame();
    frame();
    EXPECT_GE(ball->getState(), cTumboBall::kStateExploding);
    EXPECT_EQ(ball->getNodeBoard(), nullptr);
    EXPECT_EQ(_player.ints(0), std::vector<int>{ball->points()});
    EXPECT_EQ(_scene.count(1), 2);
    for (NodeBoard& node : _board->getNodes()) {
        if (node._ball == taken) node._ball = nullptr;
    }
    taken->release();
}

// A ball that comes to rest within 57 of the centre (touching counts) loses
// the level, unless the water is up, which swallows it for its points, or
// unless it completes a group and bursts.
TEST_F(BallTest, TheHoleAtTheCentre) {
    // Straight up onto slot 38 (160, 183): the ball rests on slot 47 (175, 211), 33 from the centre.
    const struct {
        const char* name;
        bool water, group;
        bool failed, swallowed;
    } cases[] = {
        {"dry", false, false, true, false},
        {"water", true, false, false, true},
        {"group", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard();
        put(c.group ? "sfera_rossa" : "sfera_blue", 38);
        if (c.group) put("sfera_rossa", 39);
        put("sfera_verde", 0);
        settle();
        if (c.water) {
            bus()->sendMessage("BALLSMANAGER", 5, nullptr);
            for (int i = 0; i < 120 && !_board->getWater().isShow(); ++i) frame();
            ASSERT_TRUE(_board->getWater().isShow());
        }
        cTumboBall* ball = playerBall(kBallRed);
        _player.messages.clear();
        flick(ball, engine::Point(160.0f, 0.0f));
        for (int i = 0; i < 600 && (ball->isPlay() || ball->getState() == cTumboBall::kStateAligning); ++i) frame();
        frame();
        EXPECT_EQ(_board->isFailed(), c.failed);
        EXPECT_EQ(ball->isDeading(), c.swallowed || c.group);
        EXPECT_TRUE(ball->isDanger());
        if (c.swallowed) {
            EXPECT_EQ(_player.ints(0), std::vector<int>{ball->points()});
        }
    }
}

// A new ball fades in at the centre and comes into play with a moving body;
// the next ball waits at 80 % with its body off until it is called up.
TEST_F(BallTest, PlayerBallsFadeInAndWaitAsTheNextBall) {
    cTumboBall* ball = playerBall(kBallGreen);
    EXPECT_EQ(ball->getOpacity(), 229);
    EXPECT_EQ(ball->scale(), 1.0f);
    b2Body* body = ball->getCollisionObject()->getBodyCollision();
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    const int priority = ball->priority();

    cTumboBall* next = BallFactory::createBallOfType(kBallYellow);
    next->onCreate(_layer, _atlas);
    _board->attach(next);
    next->setNext();
    frames(30);
    EXPECT_TRUE(next->isShowing());
    EXPECT_EQ(next->scale(), 0.8f);
    EXPECT_EQ(next->getOpacity(), static_cast<int>(0.8f * 0.9f * 255.0f));
    EXPECT_FALSE(next->getCollisionObject()->getBodyCollision()->IsEnabled());
    EXPECT_EQ(next->priority(), priority - 1);
    // Leaving the centre by more than 20 asks the scene for the next ball, once.
    _scene.messages.clear();
    flick(ball, engine::Point(160.0f, 0.0f));
    frames(40);
    ASSERT_EQ(_scene.count(1), 1);
    EXPECT_EQ(_scene.messages[0].params._ints, std::vector<int>{1});
    next->setExit();
    frames(10);
    EXPECT_TRUE(next->isPlay());
    EXPECT_EQ(next->priority(), priority);
    EXPECT_TRUE(next->getCollisionObject()->getBodyCollision()->IsEnabled());
}

// At the end of a level placed balls shrink away in half a second.
TEST_F(BallTest, DisabledBallsShrinkAway) {
    cTumboBall* ball = put("sfera_rossa", 4);
    cTumboBall* other = put("sfera_rossa", 5);
    settle();
    ball->disable();
    EXPECT_FALSE(ball->getCollisionObject()->getBodyCollision()->IsEnabled());
    const std::vector<cTumboBall*>& near = other->getNeighbours();
    EXPECT_EQ(std::find(near.begin(), near.end(), ball), near.end());
    frames(15);
    EXPECT_NEAR(ball->scale(), 0.5f, 0.05f);
    frames(20);
    EXPECT_EQ(ball->getState(), cTumboBall::kStateGone);
    EXPECT_EQ(ball->position(), engine::Point(99999.0f, 99999.0f));
}

}  // namespace
