/*
 * Runs an explosion frame by frame on a real layer and batch, and compares its three sprites with
 * the values expected at a given time. The fixture owns the layer and the batch, while the
 * explosion puts its sprites into that batch and takes them out when deleted. The first test runs
 * the same object twice, so whatever a run leaves behind shows up in the next.
 */
#include "game/world/BallExplosion.h"

#include "engine/sprite/SpriteBatchNode.h"
#include "frw/res/manager.h"
#include "frw/res/managerBatch.h"
#include "frw/res/sprite.h"
#include "game/world/BonusTestPackage.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BallExplosionTest : public restest::ResFixture {
protected:
    // The package is written before the batch is created with its items atlas, and the batch is
    // pushed on the layer before a test builds an explosion from both.
    void SetUp() override {
        ResFixture::SetUp();
        bonustest::write(_sandbox->package());
        _layer = new frw::res::manager("SPRITES", 0, 0, 0, 0);
        _batch = new frw::res::managerBatch(bonustest::itemsAtlas());
        _layer->push(_batch);
    }
    // Undoes SetUp in reverse: the batch leaves the layer before either is released, and the base
    // fixture goes last.
    void TearDown() override {
        _batch->pop();
        _batch->release();
        _layer->release();
        ResFixture::TearDown();
    }

    frw::res::manager* _layer = nullptr;
    frw::res::managerBatch* _batch = nullptr;
};

TEST_F(BallExplosionTest, BurstsAtTheBallGrowingTurningAndFadingThenHidesAndCanRunAgain) {
    BallExplosion explosion(_layer, _batch);
    frw::res::sprite* parts[] = {explosion._smoke, explosion._debris, explosion._blast};
    // Same order as parts: smoke 1090, debris 1092, blast 1091, so the blast lies between the
    // other two.
    const int priorities[] = {1090, 1092, 1091};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(parts[i], nullptr);
        EXPECT_EQ(parts[i]->getParent(), _batch->_batch);
        EXPECT_EQ(parts[i]->priority(), priorities[i]);
        EXPECT_FALSE(parts[i]->isVisible());
        EXPECT_EQ(parts[i]->getOpacity(), 0);
    }
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        explosion.run(engine::Point(100.0f, 150.0f));
        EXPECT_TRUE(explosion.isRunning());
        // The start angle varies within 0 to 100, so the turn is measured from the value this run
        // began with.
        const float smokeStart = explosion._smokeAngle;
        EXPECT_GE(smokeStart, 0.0f);
        EXPECT_LE(smokeStart, 100.0f);
        for (frw::res::sprite* s : parts) {
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(s->position(), engine::Point(100.0f, 150.0f));
        }
        // Twelve frames of 1/60 s make 0.2 s: the smoke is then at scale 0.88 and opacity 187, the
        // debris at opacity 51, and the angle has grown by 20.
        for (int f = 0; f < 12; ++f) explosion.update(kFrame);
        // 0.2 s in: smoke 0.6 -> 2.0 over 1 s, alpha 1 -> 0 over 0.75 s; debris fades in 0.25 s.
        EXPECT_NEAR(explosion._smoke->scale(), 0.6f + 1.4f * 0.2f, 0.01f);
        EXPECT_NEAR(explosion._smoke->getOpacity(), 255.0f * (1.0f - 0.2f / 0.75f), 2.0f);
        EXPECT_NEAR(explosion._debris->getOpacity(), 255.0f * (1.0f - 0.2f / 0.25f), 2.0f);
        EXPECT_NEAR(explosion._smokeAngle, smokeStart + 20.0f, 0.01f);
        int frames = 12;
        // The limit of 600 frames keeps an explosion that never stops from hanging the test.
        while (explosion.isRunning() && frames < 600) {
            explosion.update(kFrame);
            ++frames;
        }
        // The run lasts as long as the smoke's fade, about 45 frames, so it ends before the one
        // second of growth is over.
        EXPECT_NEAR(frames * kFrame, 0.75f, 3 * kFrame);
        for (frw::res::sprite* s : parts) {
            EXPECT_FALSE(s->isVisible());
            EXPECT_EQ(s->getOpacity(), 0);
        }
    }
}

TEST_F(BallExplosionTest, DeletingTheExplosionTakesItsSpritesOutOfTheBatch) {
    auto* explosion = new BallExplosion(_layer, _batch);
    EXPECT_EQ(_batch->_batch->getChildrenCount(), 3u);
    // The batch outlives the explosion, so its child count shows whether the destructor removed
    // all three sprites.
    delete explosion;
    EXPECT_EQ(_batch->_batch->getChildrenCount(), 0u);
}

}  // namespace
