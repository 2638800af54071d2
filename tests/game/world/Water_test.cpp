#include "BoardFixture.h"

namespace {

using namespace boardtest;

class WaterTest : public BoardFixture {};

// The water flows in (not yet up), stays up for 10 s pulsing between 90 % and
// 100 %, then drains away; only showing it again brings it back.
TEST_F(WaterTest, RisesStaysTenSecondsAndDrains) {
    _WATER& water = _board->getWater();
    EXPECT_EQ(water.getState(), _WATER::kIdle);
    water.show(_layer);
    int flowing = 0;
    while (water.getState() == _WATER::kFlowingIn && flowing < 600) {
        EXPECT_FALSE(water.isShow());
        water.update(kFrame);
        ++flowing;
    }
    // Two key values over a duration of 1 s take half a second.
    EXPECT_NEAR(flowing * kFrame, 0.5f, 2.0f * kFrame);
    int up = 0;
    bool shrank = false;
    while (water.isShow() && water.getState() != _WATER::kDraining && up < 6000) {
        shrank = shrank || water.getState() == _WATER::kShrinking;
        water.update(kFrame);
        ++up;
    }
    EXPECT_TRUE(shrank);
    EXPECT_NEAR(up * kFrame, 10.0f, 2.0f * kFrame);
    int draining = 0;
    while (water.isShow() && draining < 600) {
        water.update(kFrame);
        ++draining;
    }
    // From at most full size at one size a second.
    EXPECT_LE(draining * kFrame, 1.0f + kFrame);
    EXPECT_EQ(water.getState(), _WATER::kIdle);
    EXPECT_FALSE(water.isShow());
    water.show(_layer);
    EXPECT_EQ(water.getState(), _WATER::kFlowingIn);
}

}  // namespace
