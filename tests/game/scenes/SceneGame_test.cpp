#include "game/scenes/SceneGame.h"

#include "engine/platform/Application.h"
#include "engine/platform/StaticMethodBridge.h"
#include "frw/callback/manager.h"
#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "frw/platform/platform.h"
#include "frw/res/font.h"
#include "frw/res/gui/button.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"
#include "game/scenes/ChangeLevel.h"
#include "game/scenes/ChangeLevelStar.h"
#include "game/scenes/GameGui.h"
#include "game/scenes/PauseButtons.h"
#include "game/scenes/ResultButtons.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/ScenePause.h"
#include "game/world/cTumboBall.h"
#include "game/world/cTumboBallsManager.h"
#include "game/world/cTumboPlayer.h"
#include "support/DamagedPackage.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "frw/text/manager.h"
#include "game/scenes/GameGuiPopupCompleted.h"

#include <string>
#include <vector>

namespace {

using scenetest::kFramesPerSecond;

frw::core::scene* bareScene() { return new frw::core::scene("stand-in"); }

// The game scene with stand-ins for where a level leads.
const frw::core::SceneDefinition kRegistry[] = {
    {"SceneGame", SceneGame::createit_},
    {"SelectLevels", bareScene},
    {"SceneGameOver", bareScene},
    {"SceneMenu", bareScene},
    {"SceneEnd1", bareScene},
    {nullptr, nullptr},
};

class SceneGameTest : public scenetest::SceneFixture {
protected:
    void TearDown() override {
        engine::StaticMethodBridge::getInstance()->removeAllHandlers();
        SceneFixture::TearDown();
    }

    SceneGame* game() { return current<SceneGame>(); }

    void enterGame() {
        start(kRegistry);
        enter("SceneGame");
        ASSERT_NE(game(), nullptr);
    }

    // From entering to the first ball in the player's hand.
    int playUntilTheFirstBall() {
        return runUntil([&] { return game()->_state == SceneGame::kStatePlaying && game()->_currentBall; });
    }

    void send(unsigned id, frw::message::parameters* p = nullptr) {
        frw::message::manager::getInstance()->sendMessage("GAMESCENE", id, p);
        frame();
    }

    // Runs frames until the scene asks for another one, then lets the
    // director switch and the transition end.
    std::string leaveTo() {
        runUntil([&] { return !nextScene().empty() || !game(); });
        const std::string asked = nextScene();
        _askedTransition = director()->_transition;
        frames(2 * kFramesPerSecond);
        EXPECT_EQ(game(), nullptr);
        return asked;
    }

    // The transition of the last request leaveTo() saw.
    int _askedTransition = -1;
};

TEST_F(SceneGameTest, ALevelOpensItsCurtainShowsReadyAndHandsTheFirstBall) {
    enterGame();
    SceneGame* scene = game();
    EXPECT_TRUE(scene->_running);
    frame();
    ASSERT_NE(scene->_level, nullptr);
    EXPECT_EQ(scene->_area, 0);
    EXPECT_EQ(scene->_levelIndex, 0);
    EXPECT_FALSE(scene->_balls->getBalls().empty());
    std::vector<int> states;
    const int frames = runUntil([&] {
        if (states.empty() || states.back() != scene->_state) states.push_back(scene->_state);
        return scene->_state == SceneGame::kStatePlaying && scene->_currentBall;
    });
    // Curtain 2.5 s, the entrance, half a second, then "ready, go", which the
    // scene steps twice a frame while it waits for it: 2 s.
    EXPECT_GT(frames, 6 * kFramesPerSecond);
    EXPECT_LT(frames, 20 * kFramesPerSecond);
    const std::vector<int> flow = {SceneGame::kStateCurtain,   SceneGame::kStateEntrance, SceneGame::kStateReady,
                                   SceneGame::kStateFirstBall, SceneGame::kStateWaitBall, SceneGame::kStatePlaying};
    EXPECT_EQ(states, flow);
    EXPECT_EQ(scene->_player->getCurrentBall(), scene->_currentBall);
    EXPECT_EQ(scene->_popup, nullptr);
    EXPECT_FALSE(SceneGame::pause);
    EXPECT_FALSE(SceneGame::disableball);
}

TEST_F(SceneGameTest, OnlyIndicesInsideTheLevelProjectStoreALevel) {
    start(kRegistry);
    SceneGame probe("probe");
    EXPECT_EQ(probe.loadLevel(0, 0), 1);
    EXPECT_NE(probe._level, nullptr);
    EXPECT_EQ(probe.loadLevel(0, 12), 0);
    EXPECT_EQ(probe._level, nullptr);
    EXPECT_EQ(probe.loadLevel(8, 0), 0);
    EXPECT_EQ(probe.loadLevel(-1, 0), 0);
}

TEST_F(SceneGameTest, PausingWorksOnlyWhilePlaying) {
    enterGame();
    SceneGame* scene = game();
    // During "ready, go" neither the button nor the application's pause stops the level.
    runUntil([&] { return scene->_state == SceneGame::kStateReady; });
    send(SceneGame::kMessagePause);
    frw::callback::manager::PauseOn()->dispatch();
    EXPECT_EQ(scene->_state, SceneGame::kStateReady);
    EXPECT_FALSE(SceneGame::pause);

    playUntilTheFirstBall();
    frw::callback::manager::PauseOn()->dispatch();
    EXPECT_EQ(scene->_state, SceneGame::kStatePaused);
    EXPECT_TRUE(SceneGame::pause);
    // Sent away, the game runs no frame: the still picture shows the pause already.
    EXPECT_FLOAT_EQ(scene->_pauseScreen->_progress, 1.0f);
    EXPECT_EQ(scene->_pauseScreen->_resume->getOpacity(), 255);
    EXPECT_EQ(scene->_pauseShade->getOpacity(), 127);
    frames(kFramesPerSecond / 2);
    EXPECT_FLOAT_EQ(scene->_pauseScreen->_progress, 1.0f);
    EXPECT_EQ(scene->_pauseShade->getOpacity(), 127);
    EXPECT_TRUE(scene->_pauseShade->isVisible());
    // A ball's message still on its way when the application paused leaves the game paused.
    frw::message::parameters withInt;
    withInt << 1;
    send(SceneGame::kMessageNextBall, &withInt);
    EXPECT_EQ(scene->_state, SceneGame::kStatePaused);
    EXPECT_NE(scene->_nextBall, nullptr);

    // Resuming takes the frame the message arrives in.
    send(kPauseMessageResume);
    EXPECT_EQ(scene->_state, SceneGame::kStatePlaying);
    EXPECT_FALSE(SceneGame::pause);
    frames(kFramesPerSecond / 2);
    EXPECT_FALSE(scene->_pauseShade->isVisible());

    // An advertisement covering the game pauses it too; restarting from there replays the level.
    frw::callback::manager::iADShowed()->dispatch();
    EXPECT_EQ(scene->_state, SceneGame::kStatePaused);
    send(kPauseMessageRestart);
    frame();
    EXPECT_EQ(director()->_nextSceneName, "SceneGame");
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionFadeBlack);
    EXPECT_FLOAT_EQ(director()->_duration, 0.5f);
}

TEST_F(SceneGameTest, AFasterFinishEarnsMoreStarsAndOnlyABetterResultIsSaved) {
    struct Case {
        const char* what;
        int stored;
        float clock;        // seconds on the clock when play starts
        float playSeconds;  // seconds played before the board is cleared
        int savedStars;
    };
    const Case cases[] = {
        {"three stars at once", 0, 8.0f, 1.0f, 3},
        {"below a quarter of the time: no star", 0, 8.0f, 6.5f, 0},
        {"two stars do not replace three", 3, 8.0f, 2.5f, 3},
        {"two stars replace one", 1, 8.0f, 2.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        start(kRegistry);
        data()->setStarCurrentLevel(c.stored);
        data()->save();
        enter("SceneGame");
        SceneGame* scene = game();
        playUntilTheFirstBall();
        scene->_gui->setTimer(c.clock);
        frames(static_cast<int>(c.playSeconds * kFramesPerSecond));
        ASSERT_EQ(scene->_state, SceneGame::kStatePlaying);
        // The balls manager reports the cleared board.
        send(SceneGame::kMessageLevelEnd);
        EXPECT_EQ(scene->_state, SceneGame::kStateResultOpening);
        EXPECT_EQ(scene->_currentBall, nullptr);
        EXPECT_EQ(data()->getStarsCurrentLevel(), c.savedStars);
        // A second report of the same end does not close the curtain again.
        frames(10);
        const float travel = scene->_changeLevel->_travel;
        send(SceneGame::kMessageLevelEnd);
        EXPECT_EQ(scene->_state, SceneGame::kStateResultOpening);
        EXPECT_GT(scene->_changeLevel->_travel, travel);
        runUntil([&] { return scene->_state == SceneGame::kStateResult; });
        ASSERT_EQ(scene->_state, SceneGame::kStateResult);
        frames(kFramesPerSecond);
        EXPECT_EQ(scene->_resultShade->getOpacity(), 127);
    }
}

// With the result up, the three stars just earned and the total lie in view:
// no button covers a star, and the shade darkens the curtain under them.
TEST_F(SceneGameTest, TheResultShowsTheStarsEarnedAndTheTotal) {
    enterGame();
    SceneGame* scene = game();
    playUntilTheFirstBall();
    send(SceneGame::kMessageLevelEnd);
    runUntil([&] { return scene->_state == SceneGame::kStateResult; });
    ASSERT_EQ(scene->_state, SceneGame::kStateResult);
    frames(kFramesPerSecond);
    auto box = [](engine::Point at, engine::Size size) {
        return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    };
    for (frw::res::gui::button* b : {static_cast<frw::res::gui::button*>(scene->_postButton),
                                     static_cast<frw::res::gui::button*>(scene->_continueButton),
                                     static_cast<frw::res::gui::button*>(scene->_quitButton)}) {
        const engine::Rect button = box(b->position(), b->size());
        for (int i = 0; i < 3; ++i) {
            frw::res::sprite* star = scene->_changeLevel->_stars[i]->_star;
            ASSERT_NE(star, nullptr);
            const engine::Rect slot = box(ChangeLevel::kStarHomes[i], star->size());
            const bool apart = button.getMaxX() <= slot.getMinX() || slot.getMaxX() <= button.getMinX() ||
                               button.getMaxY() <= slot.getMinY() || slot.getMaxY() <= button.getMinY();
            EXPECT_TRUE(apart) << b->_name << " covers star " << i;
        }
    }
    EXPECT_LT(scene->_resultShade->_priority, ChangeLevel::kLabelPriority) << "the shade lies over the total";
}

TEST_F(SceneGameTest, TheFirstFullSetOfStarsLeadsToTheEndingOnce) {
    start(kRegistry);
    // Every level but the first holds a star.
    for (int area = 0; area < GameData::kAreas; ++area) {
        for (int level = 0; level < GameData::kLevels; ++level) {
            if (area || level) data()->getInfoArea(area)->_stars[level] = 1;
        }
    }
    data()->save();
    for (const char* expected : {"SceneEnd1", "SelectLevels"}) {
        SCOPED_TRACE(expected);
        enter("SceneGame");
        SceneGame* scene = game();
        playUntilTheFirstBall();
        send(SceneGame::kMessageLevelEnd);
        runUntil([&] { return scene->_state == SceneGame::kStateResult; });
        send(SceneGame::kMessageContinue);
        EXPECT_EQ(leaveTo(), expected);
        EXPECT_TRUE(writableFileExists("finish"));
    }
}

TEST_F(SceneGameTest, LeavingThroughThePauseScreenAlsoChecksForTheEnding) {
    enterGame();
    playUntilTheFirstBall();
    send(SceneGame::kMessagePause);
    send(kPauseMessageExit);
    send(kPauseMessageConfirm);
    EXPECT_EQ(leaveTo(), "SelectLevels");
    EXPECT_EQ(_askedTransition, frw::core::director::kTransitionSlideInL);
    EXPECT_FALSE(writableFileExists("finish"));
    EXPECT_FALSE(SceneGame::pause);
}

// The pause buttons are still on screen while they fade out after a resume:
// a tap on them then must neither ask to leave nor, through the question's
// cancel button and the invisible restart button inside the centre circle,
// restart the level when the player grabs the ball.
TEST_F(SceneGameTest, ThePauseButtonsDoNothingOnceResumed) {
    enterGame();
    SceneGame* scene = game();
    playUntilTheFirstBall();
    send(SceneGame::kMessagePause);
    frames(kFramesPerSecond / 2);
    tap(60.0f, 240.0f);
    frames(2);
    ASSERT_EQ(scene->_pauseScreen->_state, ScenePause::kStateDisappearing);
    tap(260.0f, 240.0f);
    frames(kFramesPerSecond / 2);
    EXPECT_EQ(scene->_state, SceneGame::kStatePlaying);
    EXPECT_FALSE(scene->_pauseScreen->_confirm->isVisible());
    EXPECT_FALSE(scene->_pauseScreen->_cancel->isVisible());

    tap(220.0f, 270.0f);
    frames(kFramesPerSecond / 2);
    EXPECT_FALSE(scene->_pauseScreen->_restart->isVisible());
    tap(160.0f, 270.0f);
    frames(kFramesPerSecond / 2);
    EXPECT_EQ(scene->_state, SceneGame::kStatePlaying);
    EXPECT_EQ(nextScene(), "");
    // Nor do the buttons' messages arriving late from another state.
    for (unsigned id :
         {kPauseMessageExit, kPauseMessageBack, kPauseMessageResume, kPauseMessageConfirm, kPauseMessageRestart}) {
        send(id);
        EXPECT_EQ(scene->_state, SceneGame::kStatePlaying) << id;
    }
    EXPECT_EQ(nextScene(), "");
}

// A level project that is missing, empty or noise, or lacks the chosen level,
// gives the scene nothing to play: that is no win. Nothing is saved, the
// player reads why over the closed curtain and goes back to the levels, even
// when every other level holds a star.
TEST_F(SceneGameTest, ALevelThatCannotBeLoadedIsNeitherPlayedNorSaved) {
    using testsupport::Damage;
    struct Case {
        const char* what;
        Damage damage;
        int area;
    };
    const Case cases[] = {
        {"missing", Damage::kMissing, 0},
        {"empty", Damage::kEmpty, 0},
        {"noise", Damage::kNoise, 0},
        {"the level cut away", Damage::kHalved, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        testsupport::DamagedPackage package;
        package.damage("levels.tumboproj", c.damage);
        engine::FileUtils::getInstance()->setPackageRoot(package.root());
        start(kRegistry);
        for (int area = 0; area < GameData::kAreas; ++area) {
            for (int level = 0; level < GameData::kLevels; ++level) {
                if (area != c.area || level) data()->getInfoArea(area)->_stars[level] = 1;
            }
        }
        data()->_currentArea = c.area;
        data()->_currentLevel = 0;
        data()->save();
        enter("SceneGame");
        SceneGame* scene = game();
        runUntil([&] { return scene->_state != SceneGame::kStateLoad; });
        ASSERT_EQ(scene->_state, SceneGame::kStateLevelUnreadable);
        ASSERT_NE(scene->_popup, nullptr);
        ASSERT_NE(scene->_popup->_label, nullptr);
        EXPECT_EQ(scene->_popup->_label->getString(), frw::text::manager::getInstance()->get(9004, nullptr));
        EXPECT_TRUE(scene->_balls->getBalls().empty());
        EXPECT_EQ(leaveTo(), "SelectLevels");
        EXPECT_EQ(_askedTransition, frw::core::director::kTransitionSlideInL);
        data()->load();
        EXPECT_EQ(data()->getStarsCurrentLevel(), 0);
        EXPECT_FALSE(writableFileExists("finish"));
    }
}

TEST_F(SceneGameTest, RunningOutOfTimeEndsInTheGameOverScene) {
    enterGame();
    SceneGame* scene = game();
    playUntilTheFirstBall();
    scene->_gui->setTimer(1.0f);
    runUntil([&] { return scene->_state != SceneGame::kStatePlaying; });
    EXPECT_EQ(scene->_state, SceneGame::kStateTimeOver);
    EXPECT_TRUE(SceneGame::disableball);
    EXPECT_EQ(scene->_currentBall, nullptr);
    EXPECT_NE(scene->_popup, nullptr);
    // A ball reporting in during the time-over pop-up or after it changes nothing.
    GameGuiPopup* timeOver = scene->_popup;
    send(SceneGame::kMessageNextBall);
    EXPECT_EQ(scene->_currentBall, nullptr);
    EXPECT_EQ(scene->_state, SceneGame::kStateTimeOver);
    EXPECT_EQ(scene->_popup, timeOver);
    runUntil([&] { return scene->_state == SceneGame::kStateGameOver; });
    send(SceneGame::kMessageNextBall);
    EXPECT_EQ(scene->_currentBall, nullptr);
    // Nor does a report of a cleared board turn the lost level into a result.
    send(SceneGame::kMessageLevelEnd);
    EXPECT_NE(scene->_state, SceneGame::kStateResultOpening);
    EXPECT_EQ(leaveTo(), "SceneGameOver");
    EXPECT_FALSE(SceneGame::disableball);
}

TEST_F(SceneGameTest, AnIntParameterDrawsTheNextBallWhichTheFollowingMessageHandsOver) {
    enterGame();
    SceneGame* scene = game();
    playUntilTheFirstBall();
    cTumboBall* first = scene->_currentBall;
    // The ball in hand is still in play: a plain message 1 changes nothing.
    send(SceneGame::kMessageNextBall);
    EXPECT_EQ(scene->_currentBall, first);
    EXPECT_EQ(scene->_nextBall, nullptr);

    frw::message::parameters withInt;
    withInt << 1;
    send(SceneGame::kMessageNextBall, &withInt);
    ASSERT_NE(scene->_nextBall, nullptr);
    cTumboBall* next = scene->_nextBall;
    EXPECT_EQ(scene->_currentBall, first);

    send(SceneGame::kMessageNextBall);
    EXPECT_EQ(scene->_currentBall, next);
    EXPECT_EQ(scene->_player->getCurrentBall(), next);
    EXPECT_EQ(scene->_nextBall, nullptr);
}

TEST_F(SceneGameTest, PointMessagesFloatAtTheirScale) {
    enterGame();
    SceneGame* scene = game();
    playUntilTheFirstBall();
    const struct {
        int value;
        float scale;
    } cases[] = {{200, 1.1f}, {300, 1.2f}, {10, 1.0f}, {100, 1.0f}};
    for (const auto& c : cases) {
        frw::message::parameters p;
        p << c.value << 100.0f << 200.0f;
        frw::message::manager::getInstance()->sendMessage("GAMESCENE", SceneGame::kMessagePoints, &p);
    }
    frame();
    int shown = 0;
    for (const auto& c : cases) {
        for (const PopupPoints::Popup& popup : scene->_points._popups) {
            if (!popup._busy || popup._label->getString() != std::to_string(c.value)) continue;
            EXPECT_FLOAT_EQ(popup._label->scale(), c.scale) << c.value;
            ++shown;
        }
    }
    EXPECT_EQ(shown, 4);
}

TEST_F(SceneGameTest, ThePostCarriesTheLevelTheAreaTheTotalAndTheStars) {
    engine::Application::setCurrentLanguage(engine::kLanguageEnglish);
    enterGame();
    SceneGame* scene = game();
    int posts = 0;
    engine::StaticMethodBridge::getInstance()->setHandler("com/quillon/platform/Platform", "SocialSystem_FacebookPost",
                                                          "()V", [&](const std::vector<engine::BridgeValue>&) {
                                                              ++posts;
                                                              return engine::BridgeValue();
                                                          });
    playUntilTheFirstBall();
    send(SceneGame::kMessageLevelEnd);
    runUntil([&] { return scene->_state == SceneGame::kStateResult; });
    send(SceneGame::kMessagePost);
    EXPECT_EQ(posts, 1);
    const std::string text = frw::platform::SocialSystem_FacebookPostText(frw::platform::kPostDescription);
    EXPECT_NE(text.find("level 1 of area 1"), std::string::npos) << text;
    EXPECT_NE(text.find("3 stars"), std::string::npos) << text;
    EXPECT_EQ(frw::platform::SocialSystem_FacebookPostText(frw::platform::kPostCaption), "Fizzle Crate");
    EXPECT_EQ(scene->_state, SceneGame::kStateResult);
    engine::Application::followLocaleLanguage();
}

}  // namespace
