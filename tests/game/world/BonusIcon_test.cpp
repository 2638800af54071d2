/*
 * Tests the picture inside a bonus ball, stepping its clock directly through update(). Until
 * hide() is called the icon follows the alpha it is given; from then on it ignores alpha and runs
 * its own two-second collection, growing and fading. A second test covers an icon with no sprite.
 */
#include "game/world/BonusIcon.h"

#include "frw/res/animation.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "game/world/BonusTestPackage.h"

#include <gtest/gtest.h>

namespace {

class BonusIconTest : public restest::ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        bonustest::write(_sandbox->package());
        _layer = new frw::res::manager("ICONS", 0, 0, 0, 0);
    }
    void TearDown() override {
        _layer->release();
        ResFixture::TearDown();
    }

    frw::res::manager* _layer = nullptr;
};

TEST_F(BonusIconTest, FollowsTheBallsAlphaBrighterAndCappedThenIsCollectedOverTwoSeconds) {
    BonusIcon icon(_layer, "game/items/bonus_teschio.xml", "bonus_teschio");
    ASSERT_NE(icon._sprite, nullptr);
    EXPECT_EQ(icon._sprite->getParent(), _layer);
    EXPECT_STREQ(icon._sprite->getCurrentAnimation()->_name, "idle");
    struct AlphaCase {
        float a;
        int opacity;
    };
    // The icon takes 1.2 times the ball's alpha, capped at 1: 0.5 gives 0.6 * 255 = 153, and 0.9
    // would give 1.08, so 255.
    for (AlphaCase c : {AlphaCase{0.0f, 0}, AlphaCase{0.5f, 153}, AlphaCase{0.9f, 255}, AlphaCase{1.0f, 255}}) {
        icon.alpha(c.a);
        EXPECT_EQ(icon._sprite->getOpacity(), c.opacity) << c.a;
    }
    icon.alpha(0.5f);
    EXPECT_NEAR(icon.alpha(), 0.6f, 0.01f);

    // Hidden first to show that hide() makes the icon visible again for its collection.
    icon.visible(false);
    icon.hide();
    EXPECT_TRUE(icon.isHiding());
    EXPECT_TRUE(icon._sprite->isVisible());
    EXPECT_EQ(icon._sprite->priority(), 2000);
    icon.alpha(1.0f);  // ignored while collected
    EXPECT_EQ(icon._sprite->getOpacity(), 153);
    struct Step {
        float seconds, scale;
        int opacity;
        bool hiding;
    };
    // Times count from hide(), with scale 1 + t / 2 and opacity 255 * (1 - t / 2). At exactly 2 s
    // it is still hiding; the step past that ends it, at scale 2.05.
    const Step steps[] = {
        {0.5f, 1.25f, 191, true}, {1.0f, 1.5f, 127, true}, {2.0f, 2.0f, 0, true}, {2.1f, 2.05f, 0, false}};
    float elapsed = 0.0f;
    for (const Step& s : steps) {
        icon.update(s.seconds - elapsed);
        elapsed = s.seconds;
        EXPECT_NEAR(icon._sprite->scale(), s.scale, 1e-3f) << s.seconds;
        EXPECT_NEAR(icon._sprite->getOpacity(), s.opacity, 1) << s.seconds;
        EXPECT_EQ(icon.isHiding(), s.hiding) << s.seconds;
    }
    icon.update(1.0f);
    EXPECT_NEAR(icon._sprite->scale(), 2.05f, 1e-3f);
}

TEST_F(BonusIconTest, AnIconThatCannotBeLoadedIgnoresEveryCall) {
    BonusIcon icon(_layer, "game/items/missing.xml", "missing");
    EXPECT_EQ(icon._sprite, nullptr);
    EXPECT_FLOAT_EQ(icon.alpha(), 1.0f);
    icon.alpha(0.5f);
    icon.position(engine::Point(1.0f, 2.0f));
    icon.scale(2.0f);
    icon.hide();
    icon.update(3.0f);
    // Without a sprite hide() does not even start, so nothing waits for a collection to finish.
    EXPECT_FALSE(icon.isHiding());
    EXPECT_EQ(_layer->getChildrenCount(), 0u);
}

}  // namespace
