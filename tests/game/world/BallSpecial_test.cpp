#include "game/world/BallSpecial.h"

#include "game/world/BallKindsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class SpecialBallTest : public kindstest::BallKindsFixture {
protected:
    // Wall bounces so far: each one scores 10.
    long bounces() const {
        const std::vector<int> points = _player.ints(0);
        return std::count(points.begin(), points.end(), 10);
    }
    // "GAMESCENE" 1 messages with or without the int parameter.
    int asks(bool withInt) const {
        int n = 0;
        for (const boardtest::Recorder::Message& m : _scene.messages) {
            if (m.id == 1 && m.params._ints.empty() != withInt) ++n;
        }
        return n;
    }
};

TEST_F(SpecialBallTest, PiercesEveryBallOnItsWayAtFullSpeedAndBurstsAtTheSixthWallBounce) {
    // Straight up and down through the centre: two balls above, two below, one aside.
    std::vector<cTumboBall*> onTheWay = {put("sfera_rossa", 21), put("sfera_blue", 38), put("sfera_verde", 72),
                                         put("sfera_gialla", 89)};
    cTumboBall* aside = put("sfera_viola", 0);
    settle();
    BallSpecial* special = comeUp<BallSpecial>();
    EXPECT_EQ(special->getBallType(), kBallSpecial);
    const float speed = 4.0f;
    flick(special, engine::Point(160.0f, 0.0f), speed);

    long bouncesAtBurst = -1;
    bool keptSpeed = true;
    ASSERT_TRUE(playUntil([&] {
        if (special->isDeading()) {
            bouncesAtBurst = bounces();
            return true;
        }
        engine::Point v;
        special->getCollisionObject()->getLinearVelocity(v.x, v.y);
        keptSpeed = keptSpeed && std::fabs(std::hypot(v.x, v.y) - speed) < 0.01f;
        return false;
    }));
    EXPECT_EQ(bouncesAtBurst, 6);
    EXPECT_TRUE(keptSpeed);
    for (cTumboBall* ball : onTheWay) EXPECT_TRUE(ball->isDeading());
    EXPECT_TRUE(aside->isPlaced());
    EXPECT_EQ(asks(false), 1);  // the next ball, please
    EXPECT_EQ(asks(true), 1);   // it left the centre once

    // Burst, it neither bounces nor asks again.
    play(300);
    EXPECT_EQ(bounces(), 6);
    EXPECT_EQ(asks(false), 1);
}

}  // namespace
