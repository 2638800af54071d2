#include "game/scenes/SceneFixture.h"

#include "engine/render/Renderer.h"
#include "game/autoplay/AutoPlayer.h"
#include "host/runner/LevelSession.h"
#include "host/runner/SessionRecorder.h"
#include "host/runner/TouchScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The whole game with the automatic player on one level, in the fixture's 320 x 480 window.
class LevelSessionTest : public scenetest::SceneFixture {
protected:
    host::LevelResult playLevel(int area, int level, autoplay::AutoPlayer* player,
                                host::SessionRecorder* recorder = nullptr, const host::TouchScript* script = nullptr) {
        start();
        runner().getLoop().setRecorder(recorder);
        runner().getLoop().setScript(script);
        host::enterLevel(area, level);
        host::LevelSession session(runner(), 320, 480, area, level);
        session.setPlayer(player);
        return session.run(host::LevelPlan());
    }

    // A human's pace of aiming, shortened so that the sample stays quick; the aim is a skilled player's.
    static autoplay::Skill sampleSkill() {
        autoplay::Skill skill;
        skill.noiseDegrees = 1.0f;
        skill.thinkSeconds = 1.0f;
        // A fixed seed keeps the player's aiming noise the same from run to run.
        skill.seed = 7;
        return skill;
    }
};

// The fullest board of each area, played to its end.
class EveryArea : public LevelSessionTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryArea, TheLastLevelIsClearedByTheSkilledPlayer) {
    autoplay::AutoPlayer player(sampleSkill());
    // Levels count from zero, so 11 is the twelfth.
    const host::LevelResult result = playLevel(GetParam(), 11, &player);
    EXPECT_EQ(result.outcome, host::LevelOutcome::Cleared) << host::outcomeName(result.outcome);
    EXPECT_GE(result.stars, 1);
    EXPECT_GT(result.shots, 0);
    EXPECT_GT(result.timeUsed, 0.0f);
    EXPECT_LT(result.timeUsed, result.timeAllowed);
    EXPECT_GT(result.points, 0);
    EXPECT_EQ(data()->getCurrentArea(), GetParam());
}

// The end of the range is left out, so this covers areas 0 to 7.
INSTANTIATE_TEST_SUITE_P(Areas, EveryArea, ::testing::Range(0, 8));

TEST_F(LevelSessionTest, ARecordedSessionReplaysToTheSameEnd) {
    autoplay::AutoPlayer player(sampleSkill());
    host::SessionRecorder recorder(320, 480, 1.0f / 60.0f);
    const host::LevelResult played = playLevel(0, 2, &player, &recorder);
    ASSERT_EQ(played.outcome, host::LevelOutcome::Cleared);

    host::TouchScript script;
    ASSERT_TRUE(script.parse(recorder.text()));
    TearDown();
    SetUp();
    const host::LevelResult replayed = playLevel(0, 2, nullptr, nullptr, &script);
    EXPECT_EQ(replayed.outcome, played.outcome);
    EXPECT_EQ(replayed.frames, played.frames);
    EXPECT_EQ(replayed.points, played.points);
    EXPECT_EQ(replayed.stars, played.stars);
    EXPECT_EQ(replayed.shots, played.shots);
    EXPECT_EQ(played.shots, player.getShots());
    EXPECT_FLOAT_EQ(replayed.timeUsed, played.timeUsed);
}

TEST_F(LevelSessionTest, WithoutAPlayerTheClockRunsOutAndTheTailIsPlayed) {
    start();
    host::enterLevel(0, 0);
    host::LevelSession session(runner(), 320, 480, 0, 0);
    host::LevelPlan capped;
    capped.maxFrames = 600;
    const host::LevelResult early = session.run(capped);
    EXPECT_EQ(early.frames, 600u);
    EXPECT_EQ(early.outcome, host::LevelOutcome::Unfinished);
    // The clock has run in the first part; the second goes on from there.
    EXPECT_GT(early.timeUsed, 1.0f);

    host::LevelPlan plan;
    plan.tailFrames = 30;
    const host::LevelResult result = session.run(plan);
    EXPECT_EQ(result.outcome, host::LevelOutcome::TimeOver);
    EXPECT_EQ(result.stars, 0);
    EXPECT_EQ(result.shots, 0);
    EXPECT_NEAR(result.timeUsed, result.timeAllowed, 0.1f);
    EXPECT_EQ(director()->_sceneName, "SceneGame");
}

// The frame on show after a session is the level's last frame, drawn, even
// though the session itself drew none of its frames.
TEST_F(LevelSessionTest, TheLastFrameIsDrawnForTheScreenshot) {
    start();
    host::enterLevel(0, 0);
    host::LevelSession session(runner(), 320, 480, 0, 0);
    host::LevelPlan plan;
    plan.maxFrames = 300;
    session.run(plan);
    ASSERT_TRUE(runner().drawsEveryFrame());
    const std::vector<uint8_t> shown = runner().readPixels();
    engine::Director::getInstance()->drawScene();
    EXPECT_EQ(shown, runner().getRenderer()->readPixels());
    EXPECT_NE(std::count(shown.begin(), shown.end(), 0), static_cast<std::ptrdiff_t>(shown.size()));
}

}  // namespace
