/*
 * Checks how the Director swaps, pauses, ends and resets, mostly by comparing the full order of
 * events that recording scenes write into a log. The first scene enters at once in runWithScene,
 * while a replacement waits for the next frame. Scenes come autoreleased, so a scene that has left
 * is destroyed only when the pool lets go of it after the frame.
 */
#include "engine/director/Director.h"
#include "engine/action/ActionMove.h"
#include "engine/director/recording_scene.h"
#include "engine/node/Node.h"
#include "engine/sched/Scheduler.h"
#include "engine/touch/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Director;
using engine::Point;
using testsupport::RecordingScene;

namespace {

using Log = std::vector<std::string>;

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { Director::reset(); }
    // Has to happen here, while the log still exists: a scene writes to it on leaving and on
    // destruction, and fixture members are destroyed after TearDown.
    void TearDown() override { Director::reset(); }

    void frame() { director->mainLoop(1.0f / 60.0f); }

    // Fetched once and used across resets, so reset has to keep the same instance.
    Director* director = Director::getInstance();
    Log log;
};

TEST_F(DirectorTest, ReplaceSceneSwapsAtTheNextFrameWithExitBeforeEnter) {
    RecordingScene* first = RecordingScene::create(&log, "A");
    director->runWithScene(first);
    EXPECT_EQ(log, (Log{"A:enter", "A:enterDone"}));
    EXPECT_EQ(director->getRunningScene(), first);

    log.clear();
    RecordingScene* second = RecordingScene::create(&log, "B");
    director->replaceScene(second);
    // The request is only stored; A stays the running scene until the frame.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(director->getRunningScene(), first);

    frame();
    // A's last reference was the pool's, dropped after the frame.
    EXPECT_EQ(log, (Log{"A:exitStart", "A:exit", "A:cleanup", "B:enter", "B:enterDone", "A:destroyed"}));
    EXPECT_EQ(director->getRunningScene(), second);
    // The pool's reference is gone, which leaves a single owner.
    EXPECT_EQ(second->retainCount(), 1u);
}

TEST_F(DirectorTest, ALaterReplaceBeforeTheFrameWins) {
    director->runWithScene(RecordingScene::create(&log, "A"));
    director->replaceScene(RecordingScene::create(&log, "B"));
    director->replaceScene(RecordingScene::create(&log, "C"));
    log.clear();
    frame();
    // B was replaced while still waiting, so it never enters or exits and logs only its
    // destruction. A goes before B because the pool releases in the order of adding.
    EXPECT_EQ(log, (Log{"A:exitStart", "A:exit", "A:cleanup", "C:enter", "C:enterDone", "A:destroyed", "B:destroyed"}));
}

TEST_F(DirectorTest, PausedDirectorAdvancesNothingButStillCountsFrames) {
    director->runWithScene(RecordingScene::create(&log, "A"));
    engine::Node* node = engine::Node::create();
    director->getRunningScene()->addChild(node);
    int ticks = 0;
    node->schedule("count", [&](float) { ++ticks; });
    // With no duration a single advanced frame would finish it, so even one frame leaking through
    // the pause would show.
    node->runAction(engine::MoveBy::create(0.0f, Point(5, 0)));

    director->pause();
    frame();
    frame();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPosition(), Point(0, 0));
    // Counted from zero, as SetUp has just reset the Director.
    EXPECT_EQ(director->getFrameCount(), 2u);

    director->resume();
    frame();
    // One tick, not three: the paused frames are not made up.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(node->getPosition(), Point(5, 0));
}

TEST_F(DirectorTest, ConvertsBetweenUiAndGlCoordinates) {
    director->setWindowSize(640, 960);
    EXPECT_EQ(director->convertToGL(Point(10, 0)), Point(10, 960));
    // Only y is flipped, against the window height: 960 - 900 = 60. Flipping twice gives the first
    // point back.
    EXPECT_EQ(director->convertToGL(Point(320, 900)), Point(320, 60));
    EXPECT_EQ(director->convertToUI(director->convertToGL(Point(7, 33))), Point(7, 33));
    EXPECT_EQ(director->getWinSizeInPixels(), engine::Size(640, 960));
}

TEST_F(DirectorTest, EndMakesTheRunningSceneLeaveAfterTheFrame) {
    director->runWithScene(RecordingScene::create(&log, "A"));
    int ticks = 0;
    director->getRunningScene()->schedule("end", [&](float) {
        ++ticks;
        // Called from the scene's own callback, so the scene has to stay alive until the frame is
        // over.
        director->end();
    });
    log.clear();
    frame();
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(log, (Log{"A:exitStart", "A:exit", "A:cleanup", "A:destroyed"}));
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // An ended Director runs no more callbacks, so the tick count stays at 1.
    frame();
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorTest, ResetDropsScenesAndCallbacksButActionsStillRunAfterIt) {
    director->runWithScene(RecordingScene::create(&log, "A"));
    // A target outside any scene: the cleanup of scene A cannot remove its callback, so reset
    // itself has to.
    engine::Ref owner;
    int ticks = 0;
    director->getScheduler()->schedule(
        &owner, "tick", [&](float) { ++ticks; }, 0.0f, false);
    director->getTouchDispatcher()->setDispatchEvents(false);
    director->setContentScaleFactor(2.0f);
    log.clear();

    Director::reset();
    EXPECT_EQ(log, (Log{"A:exitStart", "A:exit", "A:cleanup", "A:destroyed"}));
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(director->getContentScaleFactor(), 1.0f);

    director->runWithScene(RecordingScene::create(&log, "B"));
    engine::Node* node = engine::Node::create();
    director->getRunningScene()->addChild(node);
    // Reset clears the scheduler, yet the actions must still be advanced by it or in some other
    // way afterwards.
    node->runAction(engine::MoveBy::create(0.0f, Point(5, 0)));
    frame();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPosition(), Point(5, 0));
}

}  // namespace
