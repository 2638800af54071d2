#include "frw/callback/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "frw/text/manager.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneEnd1.h"
#include "game/scenes/SceneEnd2.h"
#include "game/scenes/SceneFixture.h"
#include "game/scenes/SceneIntro.h"
#include "game/scenes/SceneTutorials.h"
#include "game/scenes/TextBaloon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using frw::core::director;

frw::core::scene* createBare() { return new frw::core::scene("Bare"); }

// The story scenes, and bare scenes where they lead.
const frw::core::SceneDefinition kRegistry[] = {
    {"SceneIntro", SceneIntro::createit_},
    {"SceneIntroSafe", SceneIntroSafe::createit_},
    {"SceneTutorial", SceneTutorials::createit_},
    {"SceneTutorialSafe", SceneTutorialsSafe::createit_},
    {"SceneEnd1", SceneEnd1::createit_},
    {"SceneEnd2", SceneEnd2::createit_},
    {"SceneWorldMap", createBare},
    {"SceneMenu", createBare},
    {"SceneGame", createBare},
    {nullptr, nullptr},
};

frw::snd::manager* sound() { return frw::snd::manager::getInstance(); }
std::string text(unsigned id) { return frw::text::manager::getInstance()->get(id, nullptr); }

class StoryScenesTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        switchAsTheGame();
        start(kRegistry);
    }
    TextBaloon* balloon() { return current<StoryScene>()->_balloon; }
    // A touch in the middle of the screen, delivered before the next frame.
    void touch() { tap(160.0f, 240.0f); }
    // Runs frames until the scene registered as `name` runs and its entry transition is over.
    void untilEntered(const char* name) {
        runUntil([&] {
            return director()->_sceneName == name &&
                   engine::Director::getInstance()->getRunningScene() == director()->_scene;
        });
        ASSERT_EQ(director()->_sceneName, name);
    }
    // Runs frames until the bubble's text is fully shown; false when it never is.
    bool untilTextShown() {
        runUntil([&] { return balloon()->isText(); });
        return balloon()->isText();
    }
};

TEST_F(StoryScenesTest, IntroTouchesBeforeTheFirstTextOnlyTap) {
    enter("SceneIntro");
    SceneIntro* intro = current<SceneIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(sound()->isPlay(kSoundIntroMusic));
    // Touches through the 2 s pause and while the bubble fades in.
    int frames = 0;
    while (intro->_state != SceneIntro::kStateFirstText && frames < 5 * scenetest::kFramesPerSecond) {
        const int32_t before = intro->_state;
        touch();
        EXPECT_TRUE(sound()->isPlay(kSoundTap));
        EXPECT_EQ(intro->_state, before);
        frame();
        ++frames;
    }
    // 2 s of pause and 0.5 s of bubble from the scene's start (the fade in
    // included), each noticed a frame late at most.
    EXPECT_GE(sceneFrames(), 150);
    EXPECT_LE(sceneFrames(), 153);
    EXPECT_GT(frames, 0);
    ASSERT_EQ(intro->_state, SceneIntro::kStateFirstText);
    EXPECT_EQ(intro->_balloon->_text, text(1000));
    EXPECT_EQ(intro->_balloon->_phase, TextBaloon::kPhaseTextAppearing);
}

TEST_F(StoryScenesTest, IntroEndsAfterThreeTouchesOnShownTextsPlusOnePerTextCompleted) {
    enter("SceneIntro");
    SceneIntro* intro = current<SceneIntro>();
    ASSERT_TRUE(untilTextShown());
    EXPECT_EQ(intro->_state, SceneIntro::kStateFirstText);

    touch();
    EXPECT_EQ(intro->_state, SceneIntro::kStateSecondTextAppearing);
    EXPECT_EQ(intro->_balloon->_text, text(1001));
    EXPECT_FALSE(intro->_balloon->isText());
    // A touch on the appearing text only completes it.
    touch();
    EXPECT_TRUE(intro->_balloon->isText());
    EXPECT_EQ(intro->_state, SceneIntro::kStateSecondTextAppearing);
    frame();
    EXPECT_EQ(intro->_state, SceneIntro::kStateSecondText);

    touch();
    EXPECT_EQ(intro->_state, SceneIntro::kStateThirdTextAppearing);
    EXPECT_EQ(intro->_balloon->_text, text(1002));
    ASSERT_TRUE(untilTextShown());
    frame();
    EXPECT_EQ(intro->_state, SceneIntro::kStateThirdText);
    EXPECT_EQ(nextScene(), "");

    touch();
    EXPECT_EQ(intro->_state, SceneIntro::kStateFadingOut);
    // Touches while the bubble fades out change nothing.
    touch();
    EXPECT_EQ(intro->_state, SceneIntro::kStateFadingOut);
    runUntil([&] { return !nextScene().empty(); });
    EXPECT_EQ(intro->_state, SceneIntro::kStateLeaving);
    EXPECT_TRUE(intro->_balloon->isFinished());
    EXPECT_EQ(nextScene(), "SceneWorldMap");
    EXPECT_EQ(director()->_transition, director::kTransitionFadeBlack);
    EXPECT_EQ(director()->_duration, 1.0f);
}

TEST_F(StoryScenesTest, IntroRayLightBreathesWithAFreshPeriodEachCycle) {
    enter("SceneIntroSafe");
    SceneIntro* intro = current<SceneIntro>();
    int cycles = 0;
    std::set<float> periods = {intro->_ray._duration};
    float elapsed = intro->_ray._elapsed;
    // A minute of the scene's own frames, without drawing them.
    for (int f = 0; f < 60 * scenetest::kFramesPerSecond; ++f) {
        intro->update(1.0f / scenetest::kFramesPerSecond);
        const int opacity = intro->_rayLight->getOpacity();
        ASSERT_GE(opacity, 127) << f;
        ASSERT_LE(opacity, 255) << f;
        ASSERT_EQ(intro->_ray._state, frw::math::path<float>::kPathRunning) << f;
        if (intro->_ray._elapsed < elapsed) {
            ++cycles;
            const float period = intro->_ray._duration;
            EXPECT_GE(period, 10.0f);
            EXPECT_LE(period, 20.0f);
            EXPECT_EQ(period, static_cast<float>(static_cast<int>(period)));
            periods.insert(period);
        }
        elapsed = intro->_ray._elapsed;
    }
    // Each cycle takes 2/3 of its 10 to 20 s.
    EXPECT_GE(cycles, 4);
    EXPECT_LE(cycles, 9);
    EXPECT_GE(periods.size(), 2u);
}

// Each scene, touched whenever its text is fully shown, leads to its next scene.
TEST_F(StoryScenesTest, EachStorySceneLeadsToItsNextScene) {
    struct Case {
        const char* scene;
        const char* next;
        int transition;
    };
    const Case cases[] = {
        {"SceneIntro", "SceneWorldMap", director::kTransitionFadeBlack},
        {"SceneIntroSafe", "SceneMenu", director::kTransitionFadeBlack},
        {"SceneTutorial", "SceneGame", director::kTransitionFadeBlack},
        {"SceneTutorialSafe", "SceneWorldMap", director::kTransitionFadeBlack},
        {"SceneEnd1", "SceneEnd2", director::kTransitionCrossFade},
        {"SceneEnd2", "SceneMenu", director::kTransitionFadeBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        enter(c.scene);
        int touches = 0;
        int frames = 0;
        while (nextScene().empty() && frames < 30 * scenetest::kFramesPerSecond) {
            if (balloon()->isText()) {
                touch();
                ++touches;
            }
            frame();
            ++frames;
        }
        EXPECT_EQ(nextScene(), c.next);
        EXPECT_EQ(director()->_transition, c.transition);
        EXPECT_EQ(director()->_duration, 1.0f);
        // One touch per text shown, and End2's last one to leave.
        EXPECT_LE(touches, 3);
        untilEntered(c.next);
    }
}

TEST_F(StoryScenesTest, TutorialTurnsOnePageAtATimeAndLeavesAfterTheThird) {
    // At once: the fade would cover the bubble's appearance, when touches are not taken.
    enter("SceneTutorial", {director::kTransitionNone, 0.0f});
    SceneTutorials* tutorial = current<SceneTutorials>();
    ASSERT_NE(tutorial, nullptr);
    auto visiblePages = [&] {
        int visible = 0;
        for (frw::res::sprite* page : tutorial->_pages) visible += page->isVisible() ? 1 : 0;
        return visible;
    };
    // A touch while the bubble appears must not cost the first page its text.
    touch();
    EXPECT_EQ(tutorial->_state, SceneTutorials::kStateBaloonAppearing);
    for (int32_t page = 0; page < SceneTutorials::kPages; ++page) {
        SCOPED_TRACE(page);
        runUntil([&] { return tutorial->_balloon->_phase == TextBaloon::kPhaseTextAppearing; }, 60);
        EXPECT_EQ(tutorial->_page, page);
        EXPECT_EQ(tutorial->_balloon->_text, text(4000 + static_cast<unsigned>(page)));
        EXPECT_EQ(visiblePages(), 1);
        EXPECT_TRUE(tutorial->_pages[page]->isVisible());
        EXPECT_EQ(tutorial->_balloon->_baloon->getOpacity(), 255);
        // The first touch completes the text, the second turns the page.
        touch();
        EXPECT_TRUE(tutorial->_balloon->isText());
        EXPECT_EQ(tutorial->_page, page);
        frame();
        touch();
        EXPECT_EQ(visiblePages(), 1);
    }
    EXPECT_EQ(tutorial->_state, SceneTutorials::kStateDone);
    EXPECT_TRUE(tutorial->_pages[2]->isVisible());
    frame();
    EXPECT_EQ(nextScene(), "SceneGame");
}

TEST_F(StoryScenesTest, TutorialMusicStartsAgainAfterSevenSecondsOfSilence) {
    enter("SceneTutorialSafe");
    SceneTutorials* tutorial = current<SceneTutorials>();
    ASSERT_TRUE(sound()->isPlay(kSoundMenuMusic));
    frames(60);
    EXPECT_EQ(tutorial->_silence, 0.0f);
    // The music ends.
    sound()->stop(kSoundMenuMusic);
    int silent = 0;
    while (!sound()->isPlay(kSoundMenuMusic) && silent < 10 * scenetest::kFramesPerSecond) {
        frame();
        ++silent;
    }
    EXPECT_TRUE(sound()->isPlay(kSoundMenuMusic));
    EXPECT_GE(silent, 7 * scenetest::kFramesPerSecond);
    EXPECT_LE(silent, 7 * scenetest::kFramesPerSecond + 2);
    EXPECT_EQ(tutorial->_silence, 0.0f);
}

TEST_F(StoryScenesTest, FirstEndingWaitsForItsTextThenCrossFadesToTheSecond) {
    // At once: behind the fade the text would be whole before a touch is taken.
    enter("SceneEnd1", {director::kTransitionNone, 0.0f});
    SceneEnd1* end = current<SceneEnd1>();
    EXPECT_TRUE(sound()->isPlay(kSoundEndMusic));
    // Touches before the text is fully shown only play the tap sound: the text cannot be hurried.
    runUntil([&] { return end->_state == SceneEnd1::kStateTextAppearing; }, 60);
    ASSERT_EQ(end->_state, SceneEnd1::kStateTextAppearing);
    EXPECT_EQ(end->_balloon->_text, text(5002));
    touch();
    EXPECT_EQ(end->_state, SceneEnd1::kStateTextAppearing);
    EXPECT_FALSE(end->_balloon->isText());
    const int shown = runUntil([&] { return end->_state == SceneEnd1::kStateWaiting; });
    EXPECT_GE(shown, 29);
    // The stars turn one degree a second.
    EXPECT_NEAR(end->_stars->rotation(), end->_elapsed, 1e-4f);
    EXPECT_GT(end->_stars->rotation(), 0.9f);

    touch();
    frame();
    EXPECT_EQ(nextScene(), "SceneEnd2");
    EXPECT_EQ(director()->_transition, director::kTransitionCrossFade);
}

TEST_F(StoryScenesTest, EndingMusicGoesOnIntoTheSecondEndingAndStopsWhenItLeaves) {
    enter("SceneEnd1");
    ASSERT_TRUE(untilTextShown());
    frame();
    touch();
    // Touches are not dispatched during the cross-fade.
    untilEntered("SceneEnd2");
    SceneEnd2* end = current<SceneEnd2>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(sound()->isPlay(kSoundEndMusic));

    ASSERT_TRUE(untilTextShown());
    EXPECT_EQ(end->_balloon->_text, text(5000));
    touch();
    EXPECT_EQ(end->_state, SceneEnd2::kStateSecondTextAppearing);
    EXPECT_EQ(end->_balloon->_text, text(5001));
    // A touch on the appearing text completes it; the bubble stays.
    touch();
    EXPECT_TRUE(end->_balloon->isText());
    frame();
    EXPECT_EQ(end->_state, SceneEnd2::kStateWaiting);
    frames(30);
    EXPECT_TRUE(end->_balloon->isText());
    EXPECT_TRUE(sound()->isPlay(kSoundEndMusic));

    touch();
    untilEntered("SceneMenu");
    EXPECT_FALSE(sound()->isPlay(kSoundEndMusic));
}

TEST_F(StoryScenesTest, LeavingGivesBackEverythingAndStopsListening) {
    enter("SceneTutorial");
    SceneTutorials* tutorial = current<SceneTutorials>();
    tutorial->retain();
    frw::res::sprite* page = tutorial->_pages[0];
    TextBaloon* bubble = tutorial->_balloon;
    page->retain();
    bubble->retain();
    director()->setNextScene("SceneGame", director::kTransitionNone, 0.0f);
    untilEntered("SceneGame");
    EXPECT_EQ(tutorial->_balloon, nullptr);
    EXPECT_EQ(tutorial->_layer, nullptr);
    EXPECT_EQ(page->retainCount(), 1u);
    EXPECT_EQ(bubble->retainCount(), 1u);
    EXPECT_FALSE(frw::callback::manager::TouchEnd()->contains(tutorial));
    EXPECT_FALSE(sound()->isPlay(kSoundMenuMusic));
    page->release();
    bubble->release();
    tutorial->release();
}

}  // namespace
