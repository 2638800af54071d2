/*
 * Runs bonus effects against a small package of test sprites, without a board or balls. An effect
 * is created for a ball number, which decides its layers, stays hidden until run(), and then
 * advances on the BeforeUpdate callback that tick() dispatches by hand. The tests time it from
 * run() to isDone() and look at its layers before, during and after.
 */
#include "game/world/BonusEffect.h"

#include "frw/callback/manager.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "game/world/BonusEffectLayer.h"
#include "game/world/BonusTestPackage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class BonusEffectTest : public restest::ResFixture {
protected:
    // The base class has to make the sandbox first, since the sprite definitions are written into
    // its package before an effect loads them.
    void SetUp() override {
        ResFixture::SetUp();
        bonustest::write(_sandbox->package());
        _layer = new frw::res::manager("EFFECTS", 0, 0, 0, 0);
    }
    // The layer goes before the base class takes down the resources it was built on; effects are
    // local to the tests or deleted there, so they are gone by now.
    void TearDown() override {
        _layer->release();
        ResFixture::TearDown();
    }
    // One frame tick of dt seconds, as the director sends it.
    static void tick(float dt) { frw::callback::manager::BeforeUpdate()->dispatch(dt); }
    // Whether some layer shows on screen.
    static bool anyVisible(const BonusEffect& e) {
        for (BonusEffectLayer* l : e._layers) {
            if (l->_sprite->isVisible() && l->_sprite->getOpacity() > 0 && l->_sprite->scale() > 0.0f) return true;
        }
        return false;
    }

    frw::res::manager* _layer = nullptr;
};

TEST_F(BonusEffectTest, EachNumberBuildsItsPicturesAndEndsHiddenAfterItsLongestPath) {
    struct Case {
        BallTypes number;
        std::vector<std::string> pictures;
        float seconds;  // the longest path with a duration of 1 s
    };
    // The last row is a number with no effect of its own: it builds no layers and must still
    // finish once ticked. The longest is the purple one, at 2 * (1/3 + 0.8), or about 2.27 s.
    const Case cases[] = {
        {kBallBonusBlack, {"Smoke", "Skull", "Light"}, 1.5f},
        {kBallBonusBlue, {"TakeBonus"}, 0.5f},
        {kBallBonusGreen, {"Vortex_Down", "Vortex_Up"}, 0.5f},
        {kBallBonusPurple, {"Gemma", "Gemma", "Gemma", "Gemma", "Gemma"}, 2.0f * (1.0f / 3 + 0.8f)},
        {kBallBonusRed, {"Cuore_Down", "Cuore_Mid", "Cuore_Up"}, 1.5f},
        {kBallBonusTrasparent, {"Explosion_Down", "Explosion_Up"}, 1.0f / 3 + 1.0f},
        {kBallBonusWhite, {"Explosion_Down", "Explosion_Up"}, 1.5f},
        {kBallBonusYellow, {"Fiore_Down", "Fiore_Up"}, 1.5f},
        {kBallLeafEffect, {"Vortex_Down", "Vortex_Up"}, 1.0f},
        {static_cast<BallTypes>(18), {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        BonusEffect effect(_layer);
        effect.create(c.number, 1.0f);
        ASSERT_EQ(effect._layers.size(), c.pictures.size());
        for (size_t i = 0; i < c.pictures.size(); ++i) {
            ASSERT_NE(effect._layers[i]->_sprite, nullptr);
            EXPECT_EQ(effect._layers[i]->_sprite->_name, c.pictures[i]);
            EXPECT_EQ(effect._layers[i]->_sprite->priority(), 1100 + static_cast<int>(i));
        }
        EXPECT_FALSE(anyVisible(effect));
        effect.setPosition(100.0f, 200.0f);
        effect.run();
        // True even for the effect without layers: run() alone never finishes an effect, it takes
        // a tick to notice the end.
        EXPECT_FALSE(effect.isDone());
        int frames = 0;
        while (!effect.isDone() && frames < 600) {
            tick(kFrame);
            ++frames;
            if (frames == 5) {
                EXPECT_EQ(anyVisible(effect), !c.pictures.empty());
            }
        }
        // Each segment boundary may cost up to a frame.
        EXPECT_GE(frames * kFrame, c.seconds - kFrame);
        // For a path of 1.5 s the two bounds allow 89 to 95 frames.
        EXPECT_LE(frames * kFrame, c.seconds + 5 * kFrame);
        // Half a second of further ticks must not restart the effect or bring back a layer.
        for (int i = 0; i < 30; ++i) tick(kFrame);
        EXPECT_TRUE(effect.isDone());
        for (BonusEffectLayer* l : effect._layers) {
            EXPECT_FALSE(l->_sprite->isVisible());
            EXPECT_EQ(l->_sprite->getOpacity(), 0);
            EXPECT_EQ(l->_sprite->position(), engine::Point(100.0f, 200.0f));
        }
    }
}

TEST_F(BonusEffectTest, LeafEffectSitsAtTheCentreAndSlowFramesAreCappedAtAThirtiethOfASecond) {
    BonusEffect slow(_layer);
    slow.create(kBallLeafEffect, 1.0f);
    // No position is set here, unlike in the test above: the leaf effect places itself at the
    // middle of the 320 x 480 screen.
    for (BonusEffectLayer* l : slow._layers) EXPECT_EQ(l->_sprite->position(), engine::Point(160.0f, 240.0f));
    slow.run();
    int frames = 0;
    while (!slow.isDone() && frames < 600) {
        tick(0.1f);
        ++frames;
    }
    // One second of effect at 1/30 s per frame, not ten frames of 0.1 s.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
}

// Uses the blue effect because it has a single layer, so one set of numbers describes it. The
// effect is on the heap so that it can be deleted while the callback manager is still in use.
TEST_F(BonusEffectTest, LayersTurnGrowAndFadeWhileRunningAndStopListeningWhenDeleted) {
    auto* effect = new BonusEffect(_layer);
    effect->create(kBallBonusBlue, 1.0f);
    BonusEffectLayer* layer = effect->_layers.front();
    EXPECT_GE(layer->_speed, 200.0f);
    EXPECT_LE(layer->_speed, 300.0f);
    // A tick before run() must neither show the layer nor count as running time, or the values
    // below would be one frame ahead.
    tick(kFrame);
    EXPECT_FALSE(layer->_sprite->isVisible());
    effect->run();
    for (int i = 0; i < 6; ++i) tick(kFrame);
    EXPECT_TRUE(layer->_sprite->isVisible());
    // Six frames make 0.1 s. The scale is a fifth of the way to 1.5, so 0.3, while the fade-in
    // takes only a third of the 0.5 s path, so opacity has already reached 153.
    EXPECT_NEAR(layer->_angle, layer->_speed * 0.1f, 0.01f);
    EXPECT_NEAR(layer->_sprite->scale(), 1.5f * 0.1f / 0.5f, 0.01f);
    EXPECT_NEAR(layer->_sprite->getOpacity(), 255.0f * 0.1f / (0.5f / 3), 2.0f);
    EXPECT_TRUE(frw::callback::manager::BeforeUpdate()->contains(effect));
    delete effect;
    // A deleted effect left in the callback list would be called through a dangling pointer on the
    // next tick.
    EXPECT_FALSE(frw::callback::manager::BeforeUpdate()->contains(effect));
    EXPECT_EQ(_layer->getChildrenCount(), 0u);
}

}  // namespace
