#include "game/world/BallMix.h"

#include "frw/res/animation.h"
#include "game/world/BallKindsFixture.h"
#include "game/world/BonusBalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class MixBallTest : public kindstest::BallKindsFixture {
protected:
    // Brings a mix ball up, sends it down to bounce off the bottom wall and
    // lets it fly back up into the ball on slot 21.
    BallMix* shootDownAndBack() {
        BallMix* mix = comeUp<BallMix>();
        EXPECT_EQ(mix->getBallType(), kBallMix);
        flick(mix, engine::Point(160.0f, 480.0f), 4.0f);
        EXPECT_TRUE(playUntil([&] { return !_player.messages.empty(); }, 600));
        EXPECT_EQ(_player.ints(0).front(), 10);
        EXPECT_EQ(mix->getBallType(), kBallMix);  // a wall gives no colour
        untilResting(mix);
        EXPECT_TRUE(mix->isPlaced());
        return mix;
    }
    static std::string shown(BallMix* mix) {
        frw::res::animation* a = mix->getCurrentAnimation();
        return a ? std::string(a->_name) + ":" + std::to_string(a->_currentFrame) : "none";
    }
};

TEST_F(MixBallTest, TakesTheColourOfTheFirstBallItTouchesAndFlashesInDanger) {
    put("sfera_blue", 21);
    settle();
    BallMix* mix = shootDownAndBack();
    EXPECT_EQ(mix->getBallType(), kBallBlue);
    EXPECT_EQ(shown(mix), "idle:1");
    // It came to rest within the danger zone: it flashes, every 0.3 s.
    ASSERT_TRUE(mix->isDanger());
    play(19);
    EXPECT_EQ(shown(mix), "flash:1");
    play(18);
    EXPECT_EQ(shown(mix), "idle:1");
    // Only those two pictures: the colours no longer run.
    for (int i = 0; i < 60; ++i) {
        play();
        const std::string now = shown(mix);
        ASSERT_TRUE(now == "idle:1" || now == "flash:1") << now;
    }
}

TEST_F(MixBallTest, TakesARandomColourFromABonusBall) {
    const int frameOfColour[] = {3, 1, 7, 8, 5, 0, 2, 6};
    placeBall(new BallBonusRed(), 21);
    put("sfera_rossa", 0);
    settle();
    BallMix* mix = shootDownAndBack();
    const int type = mix->getBallType();
    EXPECT_GE(type, kBallBlack);
    EXPECT_LE(type, kBallYellow);
    EXPECT_EQ(shown(mix), "idle:" + std::to_string(frameOfColour[type]));
}

TEST_F(MixBallTest, SetBallTypeShowsTheColourFrame) {
    struct Case {
        BallTypes type;
        int frame;
    };
    const Case cases[] = {{kBallBlack, 3}, {kBallWhite, 0}, {kBallTrasparent, 6}, {kBallSpecial, 0}};
    BallMix* mix = comeUp<BallMix>();
    for (const Case& c : cases) {
        mix->setBallType(c.type);
        EXPECT_EQ(mix->getBallType(), c.type);
        EXPECT_EQ(shown(mix), "idle:" + std::to_string(c.frame)) << c.type;
    }
}

}  // namespace
