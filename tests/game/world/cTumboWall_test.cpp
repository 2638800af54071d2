/*
 * Checks the four walls of the field on the board fixture, once by playing and once by geometry.
 * Flicked balls run for 3000 frames while position, speed and the points sent to the player are
 * compared with the bounces counted from the velocity. The second test probes the wall bodies
 * directly on both sides of each face, at x 18 and 302 and y 50 and 430.
 */
#include "BoardFixture.h"

namespace {

using namespace boardtest;

class WallTest : public BoardFixture {};

// A flicked ball bounces off the walls as a mirror at its speed, never leaves
// the box, and every bounce is worth 10 points once.
TEST_F(WallTest, BallsBounceAsAMirrorInsideTheBox) {
    const engine::Point targets[] = {
        {18.0f, 50.0f}, {302.0f, 50.0f},  {18.0f, 430.0f}, {302.0f, 430.0f},
        {160.0f, 0.0f}, {400.0f, 240.0f}, {0.0f, 250.0f},  {300.0f, 470.0f},
    };
    for (const engine::Point& target : targets) {
        SCOPED_TRACE(testing::Message() << "towards " << target.x << ", " << target.y);
        cTumboBall* ball = playerBall(kBallRed);
        // The limits below are loose by a further 0.5, so the ball's centre may come as near to a
        // face as half its width less 1.1 points.
        const float r = ball->halfWidth() - 0.6f;
        flick(ball, target, 3.0f * kFlickSpeed);
        CollisionBody* body = ball->getCollisionObject();
        float vx0 = 0.0f, vy0 = 0.0f;
        body->getLinearVelocity(vx0, vy0);
        // Cleared after the flick, so that only points sent during the counted frames are
        // compared.
        _player.messages.clear();
        int flips = 0;
        float lastX = vx0, lastY = vy0;
        for (int f = 0; f < 3000; ++f) {
            frame();
            const engine::Point p = body->getPosition();
            ASSERT_GE(p.x, 18.0f + r - 0.5f) << f;
            ASSERT_LE(p.x, 302.0f - r + 0.5f) << f;
            ASSERT_GE(p.y, 50.0f + r - 0.5f) << f;
            ASSERT_LE(p.y, 430.0f - r + 0.5f) << f;
            float vx = 0.0f, vy = 0.0f;
            body->getLinearVelocity(vx, vy);
            // A mirror bounce changes only the sign of a component, so both sizes must stay those
            // of the flick in each frame.
            ASSERT_NEAR(std::fabs(vx), std::fabs(vx0), 1e-4f) << f;
            ASSERT_NEAR(std::fabs(vy), std::fabs(vy0), 1e-4f) << f;
            // A bounce shows as a sign change between two frames. Each axis counts by itself, so a
            // corner hit in one frame is two bounces and worth two messages of 10. A component of
            // zero gives a product of zero and is not counted.
            flips += (vx * lastX < 0.0f ? 1 : 0) + (vy * lastY < 0.0f ? 1 : 0);
            lastX = vx;
            lastY = vy;
        }
        // Makes sure the ball really met walls; with no bounce the comparison of points would hold
        // for two empty lists.
        EXPECT_GE(flips, 4);
        EXPECT_EQ(_player.ints(0), std::vector<int>(static_cast<size_t>(flips), 10));
        EXPECT_TRUE(ball->isPlay());
        ball->setVisible(false);
    }
}

TEST_F(WallTest, TheFourWallsCloseTheField) {
    for (cTumboWall* wall : _walls) {
        ASSERT_TRUE(wall->isEnabled());
        EXPECT_EQ(wall->getCollisionObject()->getPosition(), cTumboWall::startPosition(wall->getType()));
        EXPECT_EQ(wall->getItemKind(), cTumboItem::kItemWall);
        EXPECT_FALSE(wall->isDone());
    }
    const struct {
        // Seen from the wall: inside lies half a point within the wall's body, outside half a
        // point into the field.
        engine::Point inside, outside;
    } faces[] = {
        {{17.5f, 240.0f}, {18.5f, 240.0f}},
        {{302.5f, 240.0f}, {301.5f, 240.0f}},
        {{160.0f, 49.5f}, {160.0f, 50.5f}},
        {{160.0f, 430.5f}, {160.0f, 429.5f}},
    };
    for (const auto& face : faces) {
        int holders = 0, strays = 0;
        for (cTumboWall* wall : _walls) {
            const engine::Point at = wall->getCollisionObject()->getPosition();
            // testPoint() takes a point relative to the body, hence the subtraction of the wall's
            // position.
            holders += wall->getCollisionObject()->testPoint(face.inside - at) ? 1 : 0;
            strays += wall->getCollisionObject()->testPoint(face.outside - at) ? 1 : 0;
        }
        // Exactly one wall may hold the point, so a gap at the face and two walls overlapping
        // there both fail.
        EXPECT_EQ(holders, 1);
        EXPECT_EQ(strays, 0);
    }
}

}  // namespace
