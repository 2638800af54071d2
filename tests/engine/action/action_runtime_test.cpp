/*
 * Steps actions through the Director's main loop and checks what they do to a node of the running
 * scene: its position, its opacity, its count of running actions and a log written by callback
 * steps. The first frame of an action with a duration only shows its start, so n frames give it (n
 * - 1) * 0.25 seconds. The frame counts in the tests follow from that rule. Quarter seconds are
 * exact in a float, which is why positions can be compared for equality.
 */
#include "engine/action/ActionComposite.h"
#include "engine/action/ActionFade.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionMove.h"
#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A running scene with one node in it; frames of a quarter second.
class ActionRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Director is shared by the whole process, so state left by an earlier test has to go
        // before the scene is made.
        Director::reset();
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::reset(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(0.25f);
    }
    // The text is captured by value because the step runs in a later frame, after the caller's
    // string is gone.
    CallFunc* note(const std::string& text) {
        return CallFunc::create([this, text] { log.push_back(text); });
    }

    // Not retained here: the scene's child list keeps it alive until TearDown resets the Director.
    Node* node = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ActionRuntimeTest, MoveToShowsItsStartFirstThenReachesTheEndAndIsDropped) {
    node->setPosition(20, 10);
    node->runAction(MoveTo::create(1.0f, Point(100, 50)));
    frames(1);
    EXPECT_EQ(node->getPosition(), Point(20, 10));
    // Three frames make 0.5 of 1.0 seconds, so half the way: 20 + 80 / 2 = 60 and 10 + 40 / 2 =
    // 30.
    frames(2);
    EXPECT_EQ(node->getPosition(), Point(60, 30));
    frames(2);
    EXPECT_EQ(node->getPosition(), Point(100, 50));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionRuntimeTest, ZeroDurationIntervalReachesItsEnd) {
    // Without a duration there is no separate start frame: a single frame applies the whole offset
    // and drops the action.
    node->runAction(MoveBy::create(0.0f, Point(7, 0)));
    frames(1);
    EXPECT_EQ(node->getPosition(), Point(7, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionRuntimeTest, SequenceRunsItsStepsInOrderAtTheirTimes) {
    // Timeline: "start" at 0, the move until 0.5, "moved" at 0.5, the delay until 1.0, then "end".
    // The fifth frame is the one that reaches 1.0.
    node->runAction(Sequence::create(note("start"), MoveBy::create(0.5f, Point(10, 0)), note("moved"),
                                     DelayTime::create(0.5f), note("end")));
    // No time has passed yet, but an instant step due at time 0 already runs.
    frames(1);
    EXPECT_EQ(log, Log{"start"});
    frames(1);
    EXPECT_EQ(node->getPosition(), Point(5, 0));
    frames(1);
    EXPECT_EQ(log, (Log{"start", "moved"}));
    EXPECT_EQ(node->getPosition(), Point(10, 0));
    frames(1);
    EXPECT_EQ(log.size(), 2u);
    frames(1);
    EXPECT_EQ(log, (Log{"start", "moved", "end"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // A finished sequence is no longer advanced, so its callbacks stay silent.
    frames(2);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ActionRuntimeTest, LargeFrameRunsEveryStepItPassesOnce) {
    node->runAction(Sequence::create(MoveBy::create(0.25f, Point(10, 0)), note("a"),
                                     MoveBy::create(0.25f, Point(0, 10)), note("b")));
    frames(1);
    // Five seconds jump over the whole 0.5 second sequence. Both moves must still land on their
    // ends and both callbacks must run, in order.
    Director::getInstance()->mainLoop(5.0f);
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_EQ(node->getPosition(), Point(10, 10));
}

TEST_F(ActionRuntimeTest, RepeatAndRepeatForeverRestartTheirActions) {
    // Three rounds of 0.5 seconds need six frames after the start frame. Each round moves on from
    // where the last one ended, hence 3 * 10 = 30.
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.5f, Point(10, 0)), note("round")), 3));
    frames(7);
    EXPECT_EQ(log, (Log{"round", "round", "round"}));
    EXPECT_EQ(node->getPosition(), Point(30, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    log.clear();
    Action* forever = RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Point(0, 1)), note("tick")));
    forever->setTag(4);
    node->runAction(forever);
    // One start frame, then two frames for each of five rounds.
    frames(1 + 2 * 5);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(node->getPosition(), Point(30, 5));
    EXPECT_EQ(node->getActionByTag(4), forever);
    node->stopActionByTag(4);
    frames(4);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(ActionRuntimeTest, CallbackMayStopItsOwnActionOrDestroyItsTarget) {
    // The action is stopped from inside its own update. "never" is due at the same moment as the
    // stop, so the sequence has to notice the stop between two steps of one frame.
    node->runAction(Sequence::create(note("first"), CallFunc::create([this] { node->stopAllActions(); }), note("never"),
                                     MoveBy::create(1.0f, Point(50, 0))));
    frames(6);
    EXPECT_EQ(log, Log{"first"});
    EXPECT_EQ(node->getPosition(), Point(0, 0));

    // The node's last reference goes inside the callback: the rest of the sequence must not touch it.
    Node* doomed = Node::create();
    node->addChild(doomed);
    doomed->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.25f),
                                                             CallFunc::create([doomed] { doomed->removeFromParent(); }),
                                                             MoveBy::create(1.0f, Point(1, 1)))));
    // The removal falls in the second frame; the frames after it show that nothing still advances
    // the destroyed node.
    frames(4);
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(ActionRuntimeTest, SpawnRunsSideBySideForTheLongestDuration) {
    // The opacity goes from 255 to 55 over 1.0 second: after 0.5 it is 255 - 100 = 155. The
    // shorter move is finished by then and has to hold its end while the spawn runs on.
    node->runAction(Spawn::create(MoveBy::create(0.5f, Point(10, 0)), FadeTo::create(1.0f, 55)));
    frames(3);
    EXPECT_EQ(node->getPosition(), Point(10, 0));
    EXPECT_EQ(node->getOpacity(), 155);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frames(2);
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionRuntimeTest, NothingAdvancesForPausedTargetsOrAPausedDirector) {
    node->runAction(MoveBy::create(1.0f, Point(40, 0)));
    frames(3);
    ASSERT_EQ(node->getPosition(), Point(20, 0));

    node->pauseSchedulerAndActions();
    frames(2);
    EXPECT_EQ(node->getPosition(), Point(20, 0));
    node->resumeSchedulerAndActions();

    Director::getInstance()->pause();
    frames(2);
    EXPECT_EQ(node->getPosition(), Point(20, 0));
    Director::getInstance()->resume();
    // The missing half second is just two frames, so the time spent in either pause was not made
    // up.
    frames(2);
    EXPECT_EQ(node->getPosition(), Point(40, 0));
}

TEST_F(ActionRuntimeTest, ActionsOfANodeOutsideTheRunningSceneWaitUntilItEnters) {
    Node* outside = Node::create();
    // Without a parent the node would lose its last reference when the pool is drained after a
    // frame.
    outside->retain();
    outside->runAction(MoveBy::create(0.25f, Point(3, 0)));
    // Long enough for the 0.25 second move to finish if it were running.
    frames(3);
    EXPECT_EQ(outside->getPosition(), Point(0, 0));
    node->addChild(outside);
    outside->release();
    frames(2);
    EXPECT_EQ(outside->getPosition(), Point(3, 0));
}

}  // namespace
