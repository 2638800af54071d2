/*
 * Plays the game-over scene headless from its entry to the switch that ends it. The scene passes
 * through a delay, a bubble, its text and the fading in of two buttons before it waits; a press
 * then starts the leaving state and names the next scene, which the director enters a few frames
 * later. The tests read the scene's state directly and follow the director's pending and current
 * scene names. One suite works on the intact package, the other on copies with one sprite
 * definition damaged.
 */
#include "game/scenes/GameOver.h"

#include "engine/platform/FileWarning.h"
#include "frw/callback/manager.h"
#include "frw/message/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/GameOverButtons.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/TextBaloon.h"
#include "support/DamagedPackage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frw::core::director;

constexpr float kFrame = 1.0f / scenetest::kFramesPerSecond;
const engine::Point kRestartAt(105.0f, 240.0f);
const engine::Point kExitAt(225.0f, 240.0f);

frw::core::scene* createBare() { return new frw::core::scene("Bare"); }

// Only the game-over scene is real. The two it can lead to are bare, which is enough because a
// switch is checked by scene name.
const frw::core::SceneDefinition kRegistry[] = {
    {"SceneGameOver", GameOver::createit_},
    {"SceneGame", createBare},
    {"SceneMenu", createBare},
    {nullptr, nullptr},
};

frw::snd::manager* sound() { return frw::snd::manager::getInstance(); }

class GameOverTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        start(kRegistry);
        enter("SceneGameOver");
        _scene = current<GameOver>();
        // current() casts to the type asked for, so null means that another scene is running. A
        // fatal failure in SetUp() keeps the test body from using the pointer.
        ASSERT_NE(_scene, nullptr);
    }
    void untilWaiting() {
        runUntil([&] { return _scene->_state == GameOver::kStateWaiting; }, 10 * scenetest::kFramesPerSecond);
        // A fatal assertion leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_EQ(_scene->_state, GameOver::kStateWaiting);
    }
    bool anyButtonEnabled() const { return _scene->_exit->_enabled || _scene->_restart->_enabled; }

    GameOver* _scene = nullptr;
};

TEST_F(GameOverTest, ButtonsTakeNoPressUntilTheyHaveFadedIn) {
    EXPECT_EQ(_scene->_restart->getOpacity(), 0);
    EXPECT_EQ(_scene->_exit->getOpacity(), 0);
    // Counts the frames run after enter(), and hides the fixture's frames() inside this test.
    int frames = 0;
    int musicFrame = -1;
    while (_scene->_state != GameOver::kStateWaiting && frames < 10 * scenetest::kFramesPerSecond) {
        EXPECT_FALSE(anyButtonEnabled()) << frames;
        // Presses on both buttons and a touch elsewhere: none of them changes anything.
        tap(kRestartAt.x, kRestartAt.y);
        tap(kExitAt.x, kExitAt.y);
        tap(160.0f, 420.0f);
        frame();
        ++frames;
        // Keeps the first frame with music only. The opening delay of 0.5 s is 30 frames, which
        // the bounds below allow for.
        if (musicFrame < 0 && sound()->isPlay(kSoundGameOverMusic)) musicFrame = frames;
        ASSERT_NE(_scene->_state, GameOver::kStateRestart);
        ASSERT_NE(_scene->_state, GameOver::kStateExit);
        ASSERT_EQ(nextScene(), "");
    }
    // 0.5 s of delay, 0.5 s of bubble, 0.5 s of text, 1 s of buttons: the text was not hurried.
    EXPECT_GE(frames, 150);
    EXPECT_LE(frames, 155);
    // enter() has run the scene's first frame already.
    EXPECT_GE(musicFrame, 29);
    EXPECT_LE(musicFrame, 32);
    EXPECT_EQ(_scene->_balloon->_text, frw::text::manager::getInstance()->get(3000, nullptr));
    EXPECT_TRUE(_scene->_exit->_enabled);
    EXPECT_TRUE(_scene->_restart->_enabled);
    // A finished path holds the value of its last step, a hair below 1.
    EXPECT_GE(_scene->_restart->getOpacity(), 254);
    EXPECT_GE(_scene->_exit->getOpacity(), 254);
}

TEST_F(GameOverTest, APressLeadsToItsSceneWithoutTransition) {
    struct Case {
        engine::Point press;
        engine::Point other;
        const char* next;
    };
    for (const Case& c : {Case{kRestartAt, kExitAt, "SceneGame"}, Case{kExitAt, kRestartAt, "SceneMenu"}}) {
        SCOPED_TRACE(c.next);
        // The first case leaves for SceneGame, so the second has to enter the game-over scene
        // again and fetch the new object.
        if (!current<GameOver>()) enter("SceneGameOver");
        _scene = current<GameOver>();
        untilWaiting();
        tap(c.press.x, c.press.y);
        // Checked before any frame runs: the sound starts while the touch is handled, whereas the
        // state and the next scene are checked after a frame.
        EXPECT_TRUE(sound()->isPlay(kSoundBack));
        frame();
        EXPECT_FALSE(anyButtonEnabled());
        EXPECT_EQ(_scene->_state, GameOver::kStateLeaving);
        EXPECT_EQ(nextScene(), c.next);
        EXPECT_EQ(director()->_transition, director::kTransitionNone);
        // Both buttons are off now: the other one no longer counts.
        tap(c.other.x, c.other.y);
        frame();
        EXPECT_EQ(nextScene(), c.next);

        GameOver* leaving = _scene;
        // The extra reference keeps the scene readable after the director has switched away, so
        // that the pointers it cleared and its removal from the touch listeners can be checked.
        // The release() below gives it back.
        leaving->retain();
        runUntil([&] { return director()->_sceneName == c.next; }, 10);
        EXPECT_EQ(director()->_sceneName, c.next);
        EXPECT_FALSE(sound()->isPlay(kSoundGameOverMusic));
        EXPECT_EQ(leaving->_balloon, nullptr);
        EXPECT_EQ(leaving->_zivaz, nullptr);
        EXPECT_EQ(leaving->_menu, nullptr);
        EXPECT_FALSE(frw::callback::manager::TouchEnd()->contains(leaving));
        leaving->release();
    }
}

TEST_F(GameOverTest, OtherMessagesAreIgnored) {
    untilWaiting();
    // Sent straight to the scene's channel, without a button: none of these numbers may start a
    // switch or turn the buttons off.
    for (unsigned id : {1u, 3u, 6u, 7u, 1000u}) {
        frw::message::manager::getInstance()->sendMessage(GameOver::kChannel, id, nullptr);
    }
    frames(10);
    EXPECT_EQ(_scene->_state, GameOver::kStateWaiting);
    EXPECT_TRUE(_scene->_exit->_enabled);
    EXPECT_TRUE(_scene->_restart->_enabled);
    EXPECT_EQ(nextScene(), "");
}

TEST_F(GameOverTest, TheCharactersCrossTheBottomOnceAndStayOutOfSight) {
    const float zivazWidth = _scene->_zivaz->size().width;
    const float radedeWidth = _scene->_radede->size().width;
    ASSERT_GT(zivazWidth, 0.0f);
    ASSERT_GT(radedeWidth, 0.0f);
    // enter() has run one frame of the crossing.
    EXPECT_NEAR(_scene->_zivaz->position().x, -zivazWidth, 1.0f);
    EXPECT_NEAR(_scene->_radede->position().x, -zivazWidth - radedeWidth, 1.0f);
    // The scene's own frames, without drawing them: 40 s.
    for (int f = 1; f <= 40 * scenetest::kFramesPerSecond; ++f) {
        _scene->update(kFrame);
        const engine::Point zivaz = _scene->_zivaz->position();
        const engine::Point radede = _scene->_radede->position();
        // Each character bobs within a band 10 units high, placed by its own width. The 1e-3
        // allows for float rounding at the edges.
        ASSERT_GE(zivaz.y, 540.0f - zivazWidth - 1e-3f) << f;
        ASSERT_LE(zivaz.y, 550.0f - zivazWidth + 1e-3f) << f;
        ASSERT_GE(radede.y, 590.0f - radedeWidth - 1e-3f) << f;
        ASSERT_LE(radede.y, 600.0f - radedeWidth + 1e-3f) << f;
        if (f == 15 * scenetest::kFramesPerSecond) {
            EXPECT_GT(zivaz.x, 0.0f);
            EXPECT_LT(zivaz.x, 320.0f);
        }
        // By 31 s the first character has reached its end, its own width past the 320 units of the
        // screen. The same position after 40 s shows that the crossing does not start over.
        if (f == 31 * scenetest::kFramesPerSecond) {
            EXPECT_NEAR(zivaz.x, zivazWidth + 320.0f, 0.1f);
        }
    }
    EXPECT_NEAR(_scene->_zivaz->position().x, zivazWidth + 320.0f, 0.1f);
    EXPECT_NEAR(_scene->_radede->position().x, radedeWidth + 320.0f, 0.1f);
}

// A sprite definition of the scene that is missing or damaged leaves its
// picture empty; the scene still plays to its buttons and leaves.
class GameOverDamagedTest : public scenetest::SceneFixture {};

TEST_F(GameOverDamagedTest, ADamagedCharacterOrPlaneLeavesAnEmptyPicture) {
    using testsupport::Damage;
    for (const char* file : {"gameover_airplane.xml", "gameover_radede.xml", "gameover_zivaz.xml"}) {
        for (Damage how : {Damage::kMissing, Damage::kHalved, Damage::kNoise}) {
            SCOPED_TRACE(std::string(file) + " " + testsupport::damageName(how));
            // The nine passes each need a fresh fixture. The first call here closes the SetUp()
            // made by the test framework, and the framework's own TearDown() closes the last one
            // made here.
            TearDown();
            SetUp();
            testsupport::DamagedPackage package;
            package.damage(std::string("iphone/gameover/") + file, how);
            // This has to follow SetUp(), which selects the committed package, and come before the
            // scene is entered, which reads the definitions. Warnings are forgotten so that each
            // pass reports its own file.
            engine::FileUtils::getInstance()->setPackageRoot(package.root());
            engine::forgetFileWarnings();
            testing::internal::CaptureStderr();
            start(kRegistry);
            enter("SceneGameOver");
            GameOver* scene = current<GameOver>();
            ASSERT_NE(scene, nullptr);
            runUntil([&] { return scene->_state == GameOver::kStateWaiting; }, 10 * scenetest::kFramesPerSecond);
            EXPECT_EQ(scene->_state, GameOver::kStateWaiting);
            const std::string said = testing::internal::GetCapturedStderr();
            // The whole output must be this one line, so a second warning fails too. A halved file
            // counts as "damaged"; only an absent one is "missing".
            const std::string line = "W/files: " + package.root() + "iphone/gameover/" + file +
                                     (how == Damage::kMissing ? " missing" : " damaged") + ", drawn empty\n";
            EXPECT_EQ(said, line);
            tap(kExitAt.x, kExitAt.y);
            runUntil([&] { return director()->_sceneName == "SceneMenu"; }, 10);
            EXPECT_EQ(director()->_sceneName, "SceneMenu");
        }
    }
}

}  // namespace
