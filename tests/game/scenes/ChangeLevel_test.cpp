/*
 * Drives the level curtain frame by frame through its states: closed, opening, done, then shown
 * again, held, counting and finishing. Each test builds a curtain on a layer of its own, steps it
 * at 60 frames a second and turns the frames spent in a state into durations. Star and point
 * records are written before the curtain is built or shown, because it reads them then. Calls to
 * the platform end in handlers that note them in the fixture, where the tests compare them.
 */
#include "game/scenes/ChangeLevel.h"

#include "audio/headless/NullOutput.h"
#include "engine/platform/StaticMethodBridge.h"
#include "frw/platform/settings.h"
#include "frw/res/font.h"
#include "frw/res/manager.h"
#include "frw/res/quad.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/SoundTable.h"
#include "game/scenes/ChangeLevelStar.h"
#include "game/scenes/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace {

// One game frame in seconds; durations below are checked as frame counts, so 2 s is 120 steps.
constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kPlatform = "com/quillon/platform/Platform";

frw::core::scene* createBare() { return new frw::core::scene("SceneBare"); }
// Holds a single plain scene and ends with a null entry, so that the curtain under test is the
// only one running.
const frw::core::SceneDefinition kRegistry[] = {{"SceneBare", createBare}, {nullptr, nullptr}};

frw::snd::manager* sounds() { return frw::snd::manager::getInstance(); }

// The curtain of a level in the headless game, updated once per game frame
// as the game scene does; the leaderboard reports and advertisements the
// curtain asks the shell for are recorded.
class ChangeLevelTest : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::StaticMethodBridge* bridge = engine::StaticMethodBridge::getInstance();
        // The bridge is a shared instance, so handlers left from elsewhere are dropped before
        // these are set.
        bridge->removeAllHandlers();
        // The handlers capture this fixture and must not outlive it; TearDown removes them again.
        bridge->setHandler(kPlatform, "SocialSystem_LeaderboardReportScore", "(II)V",
                           [this](const std::vector<engine::BridgeValue>& args) {
                               _reports.push_back({args.at(0).asInt(), args.at(1).asInt()});
                               return engine::BridgeValue();
                           });
        bridge->setHandler(kPlatform, "System_ChartboostShowInterestitial", "()V",
                           [this](const std::vector<engine::BridgeValue>&) {
                               ++_adverts;
                               return engine::BridgeValue();
                           });
        start(kRegistry);
        enter("SceneBare");
        _layer = new frw::res::manager("CHANGE LEVEL LAYER MANAGER", 0, 0, 0, 0);
        // Indices count from zero: area 1, level 4 is the level the curtain labels "2.5".
        data()->_currentArea = 1;
        data()->_currentLevel = 4;
        data()->_totalPoints = 1000;
    }
    void TearDown() override {
        // The curtain was built on the layer, so it goes first, while the layer still exists.
        _curtain.reset();
        if (_layer) _layer->release();
        engine::StaticMethodBridge::getInstance()->removeAllHandlers();
        SceneFixture::TearDown();
    }

    // Writes to the same area and level that SetUp makes current and that the tests pass to show.
    void setStoredStars(int stars) { data()->getInfoArea(1)->_stars[4] = static_cast<unsigned char>(stars); }
    // A new curtain for the record's current level, closed.
    ChangeLevel* make() {
        // The old curtain is destroyed before the new one is built; assignment alone would build
        // the new one first and leave both on the layer for a moment.
        _curtain.reset();
        _curtain = std::make_unique<ChangeLevel>(_layer);
        _curtain->init(data());
        return _curtain.get();
    }
    // One game frame: the curtain, then its layer, then the rest of the game.
    void step() {
        _curtain->update(kDt);
        _layer->update(kDt);
        frame();
    }
    // Frames run until the curtain is in `state`, at most `limit`.
    int stepUntil(int state, int limit = 600) {
        // Returns the frames run: 0 if the curtain is already in the state, or the limit if it
        // never gets there, which then breaks the upper bound the caller checks.
        int f = 0;
        while (_curtain->_state != state && f < limit) {
            step();
            ++f;
        }
        return f;
    }
    // Closes the curtain over a won level and runs it up to the count.
    void closeAndHold(int points, int stars) {
        _curtain->show(points, 1, 4, stars);
        stepUntil(ChangeLevel::kCounting);
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_EQ(_curtain->_state, ChangeLevel::kCounting);
    }
    // Runs the count; returns how many steps of each size it took.
    std::map<int, int> count() {
        std::map<int, int> steps;
        // Each frame's drop in the points left to count is one step; frames without a change are
        // not recorded. Seven points counted singly give {1: 7}. The frame limit ends the loop if
        // the count never finishes.
        for (int f = 0; f < 600 && _curtain->_state == ChangeLevel::kCounting; ++f) {
            const int before = _curtain->_toCount;
            step();
            if (_curtain->_toCount != before) ++steps[before - _curtain->_toCount];
        }
        return steps;
    }
    static int leaderboardId() { return std::atoi(frw::platform::settings::getInstance()->leaderboardId().c_str()); }
    // The loudest sample mixed in the last frame.
    static int peak() {
        // Samples are widened to int before the sign is dropped, since 32768, the size of the
        // lowest 16-bit sample, does not fit in int16_t.
        int loudest = 0;
        for (int16_t s : sounds()->nullOutput()->samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        return loudest;
    }

    // Released by hand in TearDown, unlike the curtain, which its pointer owns.
    frw::res::manager* _layer = nullptr;
    std::unique_ptr<ChangeLevel> _curtain;
    // The two arguments of each leaderboard call, board id and total, in the order they came in.
    std::vector<std::pair<int, int>> _reports;
    int _adverts = 0;
};

TEST_F(ChangeLevelTest, InitShowsTheClosedCurtainForTheCurrentLevel) {
    // Replaces the level chosen in SetUp; this must come before make(), whose init reads the
    // record.
    data()->_currentArea = 0;
    data()->_currentLevel = 4;
    data()->_totalPoints = 1234567;
    data()->getInfoArea(0)->_stars[4] = 2;
    ChangeLevel* curtain = make();
    EXPECT_EQ(curtain->_state, ChangeLevel::kClosed);
    // Both parts of the label count from one, so area 0, level 4 reads 1.5.
    EXPECT_EQ(curtain->_levelLabel->getString(), "1.5");
    EXPECT_EQ(curtain->_totalLabel->getString(), "1.234.567");
    EXPECT_TRUE(curtain->_stars[0]->isVisible());
    EXPECT_TRUE(curtain->_stars[1]->isVisible());
    EXPECT_FALSE(curtain->_stars[2]->isVisible());
    ASSERT_NE(curtain->_background, nullptr);
    EXPECT_EQ(curtain->_background->getParent(), _layer);
    EXPECT_EQ(curtain->_background->position(), engine::Point(160.0f, 240.0f));
    EXPECT_EQ(curtain->_totalLabel->position(), engine::Point(160.0f, 50.0f));
    EXPECT_EQ(curtain->_levelLabel->position(), engine::Point(280.0f, 415.0f));
    EXPECT_EQ(curtain->_background->priority(), ChangeLevel::kCurtainPriority);
    EXPECT_EQ(curtain->_totalLabel->getZOrder(), ChangeLevel::kLabelPriority);
    EXPECT_FALSE(curtain->isDone());
}

TEST_F(ChangeLevelTest, HideWaitsTwoSecondsThenSlidesAwayInHalfASecond) {
    setStoredStars(3);
    ChangeLevel* curtain = make();
    curtain->hide();
    const int delay = stepUntil(ChangeLevel::kOpening);
    // Two seconds are 120 frames; one more is allowed for rounding in the summed frame times.
    EXPECT_GE(delay, 120);
    EXPECT_LE(delay, 121);
    EXPECT_EQ(curtain->_background->position(), engine::Point(160.0f, 240.0f));
    EXPECT_TRUE(sounds()->isPlay(kSoundBoxOpenClose));

    // Fifteen frames are half of the 30-frame slide, so the picture should be about 165 and 245
    // points off its resting place and the shade at about half of 255.
    for (int f = 0; f < 15; ++f) step();
    EXPECT_FALSE(curtain->isDone());
    EXPECT_NEAR(curtain->_background->position().x, 160.0f - 165.0f, 6.0f);
    EXPECT_NEAR(curtain->_background->position().y, 240.0f - 245.0f, 9.0f);
    EXPECT_NEAR(curtain->_shade->getOpacity(), 127, 10);

    // stepUntil counts only its own frames, so the 15 already run are added.
    const int slide = 15 + stepUntil(ChangeLevel::kDone);
    EXPECT_GE(slide, 30);
    EXPECT_LE(slide, 31);
    EXPECT_TRUE(curtain->isDone());
    EXPECT_EQ(curtain->_background->getParent(), nullptr);
    EXPECT_EQ(curtain->_shade->getParent(), nullptr);
    EXPECT_FALSE(curtain->_totalLabel->isVisible());
    EXPECT_FALSE(curtain->_levelLabel->isVisible());
    for (ChangeLevelStar* star : curtain->_stars) EXPECT_FALSE(star->isVisible());
    // A further second shows that done is a resting state, which the curtain does not leave by
    // itself.
    for (int f = 0; f < 60; ++f) step();
    EXPECT_TRUE(curtain->isDone());
}

TEST_F(ChangeLevelTest, ClosingSlidesInShakesAndSwitchesToTheResultMusic) {
    ChangeLevel* curtain = make();
    curtain->hide();
    stepUntil(ChangeLevel::kDone);
    // Game music has to be playing first, or its absence after the closing would prove nothing.
    sounds()->play(kSoundGameMusic2);
    curtain->show(500, 1, 4, 0);
    // Opening took the background and the shade off the layer, so show must put them back.
    EXPECT_EQ(curtain->_background->getParent(), _layer);
    EXPECT_EQ(curtain->_shade->getParent(), _layer);
    EXPECT_TRUE(curtain->_background->isVisible());
    EXPECT_TRUE(curtain->_totalLabel->isVisible());
    EXPECT_EQ(curtain->_levelLabel->getString(), "2.5");

    const int slide = stepUntil(ChangeLevel::kHold);
    EXPECT_GE(slide, 30);
    EXPECT_LE(slide, 31);
    EXPECT_EQ(curtain->_totalLabel->position(), engine::Point(160.0f, 50.0f));
    EXPECT_EQ(curtain->_shade->getOpacity(), 255);
    EXPECT_TRUE(sounds()->isPlay(kSoundResultMusic));
    EXPECT_FALSE(sounds()->isPlay(kSoundGameMusic2));

    // The picture jolts for 0.3 s, then rests in place.
    EXPECT_EQ(curtain->_shake._phase, 1);
    std::vector<engine::Point> jolted;
    // Twenty frames outlast the jolt, which takes 18 at 60 a second, so the last of them already
    // finds the picture at rest.
    for (int f = 0; f < 20; ++f) {
        step();
        jolted.push_back(curtain->_background->position());
    }
    // Without this check a picture that never moved would pass the bounds below.
    EXPECT_TRUE(std::any_of(jolted.begin(), jolted.end(),
                            [](const engine::Point& p) { return p != engine::Point(160.0f, 240.0f); }));
    for (const engine::Point& p : jolted) {
        EXPECT_LE(std::abs(p.x - 160.0f), 1.0f);
        EXPECT_LE(std::abs(p.y - 240.0f), 1.0f);
    }
    EXPECT_EQ(curtain->_shake._phase, 0);
    EXPECT_EQ(curtain->_background->position(), engine::Point(160.0f, 240.0f));

    // After 2 s the level's points rise from under the total.
    const int held = 20 + stepUntil(ChangeLevel::kCounting);
    EXPECT_GE(held, 120);
    EXPECT_LE(held, 121);
    ASSERT_TRUE(curtain->_points._popups[0]._busy);
    EXPECT_EQ(curtain->_points._popups[0]._label->getString(), "500");
    EXPECT_FLOAT_EQ(curtain->_points._popups[0]._speed, 50.0f);
}

TEST_F(ChangeLevelTest, CountingTakesTheLargestStepBelowWhatIsLeft) {
    struct Case {
        int points;
        std::map<int, int> steps;
    };
    // A step must be smaller than what is left, except for the final 1. So 10000 cannot go at
    // once: nine steps of 1000 leave 1000, nine of 100 leave 100, nine of 10 leave 10, and ten of
    // 1 finish. With 10001, one step of 10000 fits and leaves 1.
    const Case cases[] = {
        {10000, {{1000, 9}, {100, 9}, {10, 9}, {1, 10}}},
        {10001, {{10000, 1}, {1, 1}}},
        {12345, {{10000, 1}, {1000, 2}, {100, 3}, {10, 4}, {1, 5}}},
        {7, {{1, 7}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // The case before has added its points to the record, so the total is set back for the
        // sums below.
        data()->_totalPoints = 1000;
        make();
        closeAndHold(c.points, 0);
        EXPECT_EQ(count(), c.steps);
        EXPECT_EQ(_curtain->_state, ChangeLevel::kFinish);
        EXPECT_EQ(_curtain->_totalShown, 1000 + c.points);
        EXPECT_EQ(data()->getTotalPoints(), 1000 + c.points);
    }
}

TEST_F(ChangeLevelTest, TheTotalIsSavedAndReportedAfterEveryWonLevel) {
    // The record is kept between the two rounds: 1000 + 2345 = 3345, and 3345 + 2345 = 5690.
    const int totals[] = {3345, 5690};
    for (int total : totals) {
        make();
        closeAndHold(2345, 0);
        count();
        EXPECT_EQ(_curtain->_totalLabel->getString(), total == 3345 ? "3.345" : "5.690");
        // A fresh record loaded from storage shows what was saved, not just what the running game
        // holds in memory.
        GameData saved;
        saved.load();
        EXPECT_EQ(saved.getTotalPoints(), total);
        ASSERT_FALSE(_reports.empty());
        EXPECT_EQ(_reports.back(), std::make_pair(leaderboardId(), total));
    }
    // Two levels won, two reports: each total is sent exactly once.
    EXPECT_EQ(_reports.size(), 2u);
}

TEST_F(ChangeLevelTest, StarsArriveOrShowAtOnceAsTheRecordSays) {
    struct Case {
        const char* what;
        int stored;
        int starsArgument;
        int arrivals;
        int adverts;
        // From the end of the count to done.
        float seconds;
    };
    // A stars argument of -1 makes the stored stars arrive one by one; 0 or more shows them at
    // once. Three arrivals take 1 + 3 * 0.5 + 0.5 = 3 s, while a single one takes 3.5 s because a
    // longer wait follows it.
    const Case cases[] = {
        {"new record of three", 3, -1, 3, 1, 1.0f + 3 * 0.5f + 0.5f},
        {"new record of one", 1, -1, 1, 1, 1.0f + 0.5f + 2.0f},
        {"no record, two stored", 2, 2, 0, 1, 0.5f},
        {"no stars", 0, 0, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _adverts = 0;
        setStoredStars(c.stored);
        make();
        // A new curtain starts closed, so it is opened all the way before show can close it over
        // the won level.
        _curtain->hide();
        stepUntil(ChangeLevel::kDone);
        closeAndHold(100, c.starsArgument);
        const bool immediate = c.starsArgument >= 0;
        // Before the count ends, only stars shown at once may be visible; arriving ones are still
        // hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(_curtain->_stars[i]->isVisible(), immediate && i < c.stored) << i;
        count();
        // Silenced here and after each landing, so that the sound found playing in a later frame
        // belongs to a new star.
        sounds()->stop(kSoundStarPlaced);

        // Each arrival lands with sound 18, one star after the other.
        std::vector<int> arrivedStars;
        int frames = 0;
        while (!_curtain->isDone() && frames < 600) {
            step();
            ++frames;
            if (!sounds()->isPlay(kSoundStarPlaced)) continue;
            sounds()->stop(kSoundStarPlaced);
            for (int i = 0; i < 3; ++i) {
                // A star that landed earlier can still be in the arrived phase, so those already
                // listed are skipped and the list keeps the order of landing.
                if (_curtain->_stars[i]->_phase == ChangeLevelStar::kPhaseArrived &&
                    std::find(arrivedStars.begin(), arrivedStars.end(), i) == arrivedStars.end()) {
                    arrivedStars.push_back(i);
                }
            }
        }
        std::vector<int> expected;
        for (int i = 0; i < c.arrivals; ++i) expected.push_back(i);
        EXPECT_EQ(arrivedStars, expected);
        EXPECT_EQ(_adverts, c.adverts);
        const int nominal = static_cast<int>(c.seconds * 60.0f + 0.5f);
        EXPECT_GE(frames, nominal);
        // Every timed stage may overrun by a frame or so, hence the room that grows with the
        // arrivals: three stars allow 180 to 188 frames.
        EXPECT_LE(frames, nominal + 2 + 2 * c.arrivals);
        for (int i = 0; i < 3; ++i) {
            // Whichever way the stars came, the end is the same: as many visible as the record
            // holds.
            EXPECT_EQ(_curtain->_stars[i]->isVisible(), i < c.stored) << i;
            if (_curtain->_stars[i]->isVisible()) {
                EXPECT_EQ(_curtain->_stars[i]->_star->getOpacity(), 255);
            }
        }
    }
}

TEST_F(ChangeLevelTest, AWonLevelTellsTheAchievementsWhatTheRecordHolds) {
    struct Case {
        const char* what;
        // Levels of areas 0 and 2 given three stars, in order; the level won (area 1, level 4) gets `won`.
        int fullLevels;
        int won;
        int threeStars, fiftyStars, fullArea;
    };
    // Sixteen full levels give 48 stars, so two on the level won make fifty and one makes
    // forty-nine. They also fill the twelve levels of area 0, which eleven leave one short.
    const Case cases[] = {
        {"three stars on the level won", 0, 3, 3, 0, 0},
        {"two stars only", 0, 2, 0, 0, 0},
        {"fifty stars", 16, 2, 0, 50, 1},
        {"forty-nine stars", 16, 1, 0, 0, 1},
        {"eleven levels of an area", 11, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        *data() = GameData();
        // The record was just replaced by a new one, so the current level has to be chosen again.
        data()->_currentArea = 1;
        data()->_currentLevel = 4;
        // The first twelve go to area 0 and the rest to area 2: with 16, levels 0 to 3 of area 2
        // are filled. Area 1 is left to the level won.
        for (int i = 0; i < c.fullLevels; ++i) data()->getInfoArea(i < 12 ? 0 : 2)->_stars[i % 12] = 3;
        setStoredStars(c.won);
        Achievements* achievements = Achievements::getInstance();
        ASSERT_NE(achievements, nullptr);
        // Progress from the case before would hide a report that was not made, so it is cleared.
        std::fill(std::begin(achievements->_progress), std::end(achievements->_progress), 0);
        // No frame is run afterwards; the progress must be set by the time show returns.
        make()->show(100, 1, 4, c.won);
        EXPECT_EQ(achievements->_progress[kAchievementThreeStars], c.threeStars);
        EXPECT_EQ(achievements->_progress[kAchievementFiftyStars], c.fiftyStars);
        EXPECT_EQ(achievements->_progress[kAchievementFullArea], c.fullArea);
    }
}

TEST_F(ChangeLevelTest, TheGameMusicComesBackToFullVolumeUnlessTheResultMusicPlays) {
    make();
    // The sound manager outlives the games of earlier tests.
    sounds()->stopMusic();
    sounds()->stopSfx();
    sounds()->play(kSoundGameMusic1);
    sounds()->setVolume(kSoundGameMusic1, 0.0f);
    // This frame leaves the curtain out, and the music stays silent; the step below includes it,
    // so the return of the sound is the curtain's doing.
    frame();
    EXPECT_EQ(peak(), 0);
    step();
    EXPECT_GT(peak(), 0) << "restored on the next frame";

    sounds()->play(kSoundResultMusic);
    // The result music is muted too, so any sound in the next frames could only come from the game
    // music being raised too early.
    sounds()->setVolume(kSoundResultMusic, 0.0f);
    sounds()->setVolume(kSoundGameMusic1, 0.0f);
    for (int f = 0; f < 5; ++f) {
        step();
        EXPECT_EQ(peak(), 0) << "frame " << f;
    }
    sounds()->stop(kSoundResultMusic);
    // With the result music stopped, a single update is enough to bring the game music back.
    step();
    EXPECT_GT(peak(), 0);
}

}  // namespace
