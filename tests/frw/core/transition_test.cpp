/*
 * Runs the director's switches on a headless renderer and checks which transition a numeric value
 * builds, how long it lasts and what it draws. startSwitch brings a fresh director to the switch
 * frame, further frames advance the effect, and pixel or readPixels looks at the last drawn frame.
 * Tests that try several values call TearDown and SetUp between them, since startSwitch counts on
 * no scene running. The expected positions and the row stride in pixel depend on the 48 by 72
 * window.
 */
#include "engine/render/Renderer.h"
#include "engine/render/headless/HeadlessRenderBackend.h"
#include "engine/transition/TransitionCrossFade.h"
#include "engine/transition/TransitionFade.h"
#include "engine/transition/TransitionFadeTiles.h"
#include "engine/transition/TransitionFlip.h"
#include "engine/transition/TransitionFromSide.h"
#include "engine/transition/TransitionJumpZoom.h"
#include "engine/transition/TransitionPageTurn.h"
#include "engine/transition/TransitionProgress.h"
#include "engine/transition/TransitionRotoZoom.h"
#include "engine/transition/TransitionShrinkGrow.h"
#include "engine/transition/TransitionSplit.h"
#include "engine/transition/TransitionTurnOffTiles.h"
#include "frw/core/SceneHarness.h"
#include "frw/core/TransitionMoveOutInTL.h"
#include "frw/core/TransitionMoveOutTL.h"

#include <cmath>
#include <memory>
#include <typeindex>

namespace {

using scenetest::DirectorFixture;
using scenetest::kFrame;

// The type of transition scene each director transition value builds.
struct Expected {
    int type;
    std::type_index effect;
};

// The values 4 and 5, 7 and 32, and 8 and 33 share a type; the alias list in the last test must
// agree with this.
const Expected kEffects[] = {
    {1, typeid(engine::TransitionCrossFade)},
    {2, typeid(engine::TransitionFade)},
    {3, typeid(engine::TransitionFadeBL)},
    {4, typeid(engine::TransitionFadeTR)},
    {5, typeid(engine::TransitionFadeTR)},
    {6, typeid(engine::TransitionFlipAngular)},
    {7, typeid(engine::TransitionFlipX)},
    {8, typeid(engine::TransitionFlipY)},
    {9, typeid(engine::TransitionJumpZoom)},
    {10, typeid(engine::TransitionMoveInB)},
    {11, typeid(engine::TransitionMoveInL)},
    {12, typeid(engine::TransitionMoveInR)},
    {13, typeid(engine::TransitionMoveInT)},
    {14, typeid(engine::TransitionPageTurn)},
    {15, typeid(engine::TransitionProgress)},
    {16, typeid(engine::TransitionProgressHorizontal)},
    {17, typeid(engine::TransitionProgressInOut)},
    {18, typeid(engine::TransitionProgressOutIn)},
    {19, typeid(engine::TransitionProgressRadialCCW)},
    {20, typeid(engine::TransitionProgressRadialCW)},
    {21, typeid(engine::TransitionProgressVertical)},
    {22, typeid(engine::TransitionRotoZoom)},
    {23, typeid(engine::TransitionShrinkGrow)},
    {24, typeid(engine::TransitionSlideInB)},
    {25, typeid(engine::TransitionSlideInL)},
    {26, typeid(engine::TransitionSlideInR)},
    {27, typeid(engine::TransitionSlideInT)},
    {28, typeid(engine::TransitionSplitCols)},
    {29, typeid(engine::TransitionSplitRows)},
    {30, typeid(engine::TransitionTurnOffTiles)},
    {31, typeid(engine::TransitionZoomFlipAngular)},
    {32, typeid(engine::TransitionFlipX)},
    {33, typeid(engine::TransitionFlipY)},
    {34, typeid(frw::core::TransitionMoveOutTL)},
    {35, typeid(frw::core::TransitionMoveOutInTL)},
};

class TransitionTest : public DirectorFixture {
protected:
    void SetUp() override {
        // The base comes first because it resets the engine director; the renderer must be set on
        // the fresh one.
        DirectorFixture::SetUp();
        _backend = engine::HeadlessRenderBackend::create(48, 72);
        ASSERT_NE(_backend, nullptr);
        _renderer = std::make_unique<engine::Renderer>(_backend.get());
        engine::Director::getInstance()->setRenderer(_renderer.get());
    }
    void TearDown() override {
        // Users go before what they use: first the engine director, then the renderer it was
        // given, then the backend the renderer was built on.
        DirectorFixture::TearDown();
        _renderer.reset();
        _backend.reset();
    }

    // Starts on "Red" and runs the frames up to and including the switch to
    // "Blue" under the transition; the effect then stands at progress 0.
    void startSwitch(int type, float duration) {
        director()->setNextScene("Red", 0, 1.0f);
        director()->setNextScene("Blue", type, duration);
        frames(4);
    }
    // The colour of a pixel of the last frame, x and y in window pixels from the top-left.
    engine::Color4B pixel(int x, int y) const {
        const std::vector<uint8_t> p = _renderer->readPixels();
        // Four bytes per pixel, rows of 48 from the top: pixel (36, 18) starts at byte (18 * 48 +
        // 36) * 4 = 3600.
        const size_t i = (static_cast<size_t>(y) * 48 + x) * 4;
        return engine::Color4B(p[i], p[i + 1], p[i + 2], p[i + 3]);
    }

    std::unique_ptr<engine::HeadlessRenderBackend> _backend;
    std::unique_ptr<engine::Renderer> _renderer;
};

TEST_F(TransitionTest, EveryTypeBuildsItsEffectAndEndsWithTheIncomingScene) {
    for (const Expected& e : kEffects) {
        SCOPED_TRACE("type " + std::to_string(e.type));
        startSwitch(e.type, 0.5f);
        const engine::Scene* shown = running();
        ASSERT_NE(shown, nullptr);
        // typeid on the dereferenced scene gives its dynamic type, so an effect derived from the
        // expected one does not pass.
        EXPECT_EQ(std::type_index(typeid(*shown)), e.effect);
        const auto* transition = dynamic_cast<engine::TransitionScene*>(running());
        ASSERT_NE(transition, nullptr);
        // The framework's two always take a second.
        const float duration = e.type >= 34 ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(transition->getDuration(), duration);
        int count = 0;
        // The cap ends the loop if Blue does not get to run; the upper bound below then fails.
        while (runningName() != "Blue" && count < 200) {
            frames(1);
            ++count;
        }
        // Actions show their start for a frame before they advance, hence up to two frames more.
        const int expected = static_cast<int>(std::lround(duration / kFrame));
        // That is 30 to 32 frames for half a second, and 60 to 62 for the framework's two.
        EXPECT_GE(count, expected);
        EXPECT_LE(count, expected + 2);
        // With Blue still running, the next request for Red would wait and then be overwritten by
        // the one for Blue, hence a new director per row. The last SetUp is matched by the
        // TearDown the test framework calls.
        TearDown();
        SetUp();
    }
}

TEST_F(TransitionTest, OtherTypesReplaceTheSceneAtOnce) {
    for (int type : {0, -1, 36, 1000}) {
        SCOPED_TRACE("type " + std::to_string(type));
        startSwitch(type, 0.5f);
        EXPECT_EQ(runningName(), "Blue");
        TearDown();
        SetUp();
    }
}

TEST_F(TransitionTest, CrossFadeHalfWayBlendsBothScenes) {
    startSwitch(1, 1.0f);
    frames(30);
    // Frame 30 of 60 mixes the scenes evenly, about 128 each; one frame shifts a channel by about
    // 4, which the tolerance of 8 covers. The point lies clear of the white markers, which would
    // raise green.
    const engine::Color4B c = pixel(36, 18);
    EXPECT_NEAR(c.r, 128, 8);
    EXPECT_NEAR(c.b, 128, 8);
    EXPECT_EQ(c.g, 0);
}

TEST_F(TransitionTest, SlideFromTheRightHalfWayShowsTheScenesSideBySide) {
    startSwitch(26, 1.0f);
    frames(30);
    // Eased, the incoming scene has come three quarters of the way: its left edge is at x = 12.
    for (int y : {18, 54}) {
        EXPECT_EQ(pixel(2, y), engine::Color4B(255, 0, 0, 255)) << y;
        // At y 54 the outgoing marker would cover x 4.8 to 14.4 had its scene stayed put; red here
        // shows that it moved along.
        EXPECT_EQ(pixel(10, y), engine::Color4B(255, 0, 0, 255)) << y;
        EXPECT_EQ(pixel(30, y), engine::Color4B(0, 0, 255, 255)) << y;
        EXPECT_EQ(pixel(46, y), engine::Color4B(0, 0, 255, 255)) << y;
    }
    // The incoming scene's marker, 0.1 to 0.3 of the width into it, shows at x 16.8 to 26.4.
    EXPECT_EQ(pixel(20, 60), engine::Color4B(255, 255, 255, 255));
}

TEST_F(TransitionTest, EachEffectLooksDifferentExceptTheRepeatedValues) {
    struct Shot {
        int type;
        std::vector<uint8_t> early, late;
    };
    // The two scenes on their own.
    startSwitch(0, 1.0f);
    const std::vector<uint8_t> blue = _renderer->readPixels();
    ASSERT_TRUE(switchTo("Red", 0, 1.0f));
    const std::vector<uint8_t> red = _renderer->readPixels();
    TearDown();
    SetUp();

    std::vector<Shot> shots;
    for (const Expected& e : kEffects) {
        startSwitch(e.type, 1.0f);
        Shot shot{e.type, {}, {}};
        // The shots fall at frames 21 and 42 of 60, so two effects that agree at one moment can
        // still be told apart at the other.
        frames(21);
        shot.early = _renderer->readPixels();
        frames(21);
        shot.late = _renderer->readPixels();
        for (const std::vector<uint8_t>* alone : {&red, &blue}) {
            // One shot may equal a plain scene; only both equal to the same one fails.
            EXPECT_FALSE(shot.early == *alone && shot.late == *alone) << "type " << e.type << " shows one scene";
        }
        shots.push_back(shot);
        TearDown();
        SetUp();
    }
    auto alias = [](int type) { return type == 5 ? 4 : type == 32 ? 7 : type == 33 ? 8 : type; };
    for (size_t i = 0; i < shots.size(); ++i) {
        for (size_t j = i + 1; j < shots.size(); ++j) {
            // Both shots must agree to count as the same look. The check works both ways: 4 and 5
            // must match, 4 and 6 must differ.
            const bool same = shots[i].early == shots[j].early && shots[i].late == shots[j].late;
            EXPECT_EQ(same, alias(shots[i].type) == alias(shots[j].type))
                << "types " << shots[i].type << " and " << shots[j].type;
        }
    }
}

}  // namespace
