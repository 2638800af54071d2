/*
 * Drives the framework director frame by frame over the real engine and checks its state after
 * each step. A first request runs its scene at once; later ones wait in states 3, 4, -1 and 0,
 * switch into state 1 and settle in 2. Frame callbacks and the message bus depend on that cycle,
 * so the tests plant probes that record the states or messages they see. Many frame counts here
 * are exact and would shift with the delay.
 */
#include "frw/core/director.h"

#include "engine/touch/TouchDispatcher.h"
#include "frw/callback/manager.h"
#include "frw/core/SceneHarness.h"
#include "frw/message/manager.h"
#include "frw/time/manager.h"

#include <functional>

namespace {

using frw::callback::manager;
using scenetest::DirectorFixture;

// Counts its calls and remembers the director's state at each.
struct StateProbe : frw::callback::listener {
    std::vector<int> states;
    std::function<void()> onCall;
    void onCallback(manager*) override {
        // Read before onCall, so a probe that requests a switch still records the state it was
        // called in.
        states.push_back(frw::core::director::getInstance()->_state);
        if (onCall) onCall();
    }
};

struct Inbox : frw::message::listener {
    std::vector<unsigned> ids;
    void onMessage(unsigned id, frw::message::parameters*) override { ids.push_back(id); }
};

class DirectorTest : public DirectorFixture {
protected:
    void TearDown() override {
        // Goes first, because these kinds may still point to probes of the finished test body, and
        // nothing the fixture's teardown sets off may reach them.
        for (manager* kind : {manager::BeforeUpdate(), manager::TouchEnd(), manager::PauseOn(), manager::PauseOff()}) {
            kind->clear();
        }
        DirectorFixture::TearDown();
    }
};

TEST_F(DirectorTest, FirstRequestRunsTheSceneAtOnceWithoutTransition) {
    EXPECT_EQ(director()->_state, -1);
    // No frame is run here: the request itself enters the scene, and the transition 2 it asks for
    // is replaced by none.
    director()->setNextScene("Red", 2, 1.0f);
    EXPECT_EQ(runningName(), "Red");
    EXPECT_EQ(director()->_sceneName, "Red");
    EXPECT_TRUE(director()->_nextSceneName.empty());
    EXPECT_EQ(director()->_state, 2);
    EXPECT_EQ(director()->_transition, frw::core::director::kTransitionNone);
}

TEST_F(DirectorTest, FirstRequestForAnUnbuiltSceneDoesNothing) {
    // The first name is registered without a creator, the second not at all; both leave the
    // director as if unasked.
    for (const char* name : {"Missing", "Nowhere"}) {
        director()->setNextScene(name, 0, 1.0f);
        EXPECT_EQ(director()->_scene, nullptr);
        EXPECT_EQ(director()->_state, -1);
        EXPECT_EQ(running(), nullptr);
    }
}

TEST_F(DirectorTest, SwitchHappensAtTheFourthFrameAfterTheRequest) {
    director()->setNextScene("Red", 0, 1.0f);
    director()->setNextScene("Blue", 0, 1.0f);
    // The request sets 3, which frame 1 turns into 4. Index 3 is the fourth frame, where Blue
    // takes over with state 1; the fifth settles it.
    const int expectedStates[] = {4, -1, 0, 1, 2};
    for (int i = 0; i < 5; ++i) {
        frames(1);
        EXPECT_EQ(director()->_state, expectedStates[i]) << "frame " << i + 1;
        EXPECT_EQ(runningName(), i < 3 ? "Red" : "Blue") << "frame " << i + 1;
    }
    EXPECT_EQ(director()->_sceneName, "Blue");
    EXPECT_TRUE(director()->_nextSceneName.empty());
}

TEST_F(DirectorTest, NewRequestOverwritesAPendingOneAndRestartsTheDelay) {
    director()->setNextScene("Red", 0, 1.0f);
    // A second request at each pending state: 3, 4, -1 and 0.
    for (int pendingFrames = 0; pendingFrames < 4; ++pendingFrames) {
        director()->setNextScene("Blue", 5, 0.25f);
        frames(pendingFrames);
        director()->setNextScene("Green", 0, 2.0f);
        EXPECT_EQ(director()->_state, 3);
        EXPECT_EQ(director()->_nextSceneName, "Green");
        EXPECT_EQ(director()->_transition, 0);
        EXPECT_FLOAT_EQ(director()->_duration, 2.0f);
        // Three frames bring the new request to state 0 however far the first had got. Had the old
        // count been kept, a first request already at 0 would switch at the first of these frames.
        frames(3);
        EXPECT_EQ(runningName(), "Red") << pendingFrames;
        EXPECT_EQ(director()->_state, 0);
        frames(1);
        EXPECT_EQ(runningName(), "Green");
        ASSERT_TRUE(switchTo("Red", 0, 1.0f));
    }
}

TEST_F(DirectorTest, UnknownNameRetriesEveryFrameUntilAValidRequest) {
    director()->setNextScene("Red", 0, 1.0f);
    StateProbe probe;
    *manager::BeforeUpdate() += &probe;
    for (const char* missing : {"Nowhere", "Missing"}) {
        director()->setNextScene(missing, 0, 1.0f);
        // The 30 frames go far beyond the delay: the state holds at 0, and since that is not 2,
        // the probe stays silent.
        frames(30);
        EXPECT_EQ(director()->_state, 0) << missing;
        EXPECT_EQ(runningName(), "Red") << missing;
        EXPECT_TRUE(probe.states.empty()) << missing;
    }
    EXPECT_TRUE(switchTo("Blue", 0, 1.0f));
}

TEST_F(DirectorTest, BeforeUpdateRunsOnlyWhileASceneRuns) {
    director()->setNextScene("Red", 0, 1.0f);
    StateProbe probe;
    probe.onCall = [&] {
        // The second call comes in frame 2, so frames 3 to 5 pass through 4, -1 and 0, and frame 6
        // switches. The later calls, at sizes 3 and 4, do not ask again.
        if (probe.states.size() == 2) director()->setNextScene("Blue", 0, 1.0f);
    };
    *manager::BeforeUpdate() += &probe;
    // Two running frames, the request, three frames of delay, the switch.
    frames(6);
    EXPECT_EQ(runningName(), "Blue");
    EXPECT_EQ(probe.states, (std::vector<int>{2, 2}));
    // Added by the new scene: silent while the switch settles, then every frame.
    *manager::BeforeUpdate() += &probe;
    // The first of these frames only moves state 1 to 2, so just two calls are added.
    frames(3);
    EXPECT_EQ(probe.states, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_FLOAT_EQ(manager::BeforeUpdate()->_dt, scenetest::kFrame);
}

TEST_F(DirectorTest, OnUpdateRunsEveryFrameButTheSwitchFrame) {
    director()->setNextScene("Red", 0, 1.0f);
    director()->setNextScene("Blue", 0, 1.0f);
    // Red entered without a frame, so these are three frames of delay, the switch and the
    // settling. The switch frame skips onUpdate, which leaves 5 - 1 = 4.
    frames(5);
    EXPECT_EQ(director()->_onUpdates, 4);
}

TEST_F(DirectorTest, MessageSentFromBeforeUpdateArrivesInTheSameFrame) {
    director()->setNextScene("Red", 0, 1.0f);
    Inbox inbox;
    frw::message::manager::getInstance()->registerListener("GAMESCENE", &inbox);
    StateProbe sender;
    // Sending only queues. TestDirector::onUpdate delivers the queue, so one frame is enough only
    // because it runs after the BeforeUpdate dispatch.
    sender.onCall = [] { frw::message::manager::getInstance()->sendMessage("GAMESCENE", 3, nullptr); };
    *manager::BeforeUpdate() += &sender;
    frames(1);
    EXPECT_EQ(inbox.ids, std::vector<unsigned>{3});
}

TEST_F(DirectorTest, SwitchDropsTheOldScenesListenersAndMessages) {
    director()->setNextScene("Red", 0, 1.0f);
    StateProbe touchListener, pauseListener;
    Inbox inbox;
    *manager::TouchEnd() += &touchListener;
    *manager::PauseOn() += &pauseListener;
    frw::message::manager::getInstance()->registerListener("GAMESCENE", &inbox);
    ASSERT_TRUE(switchTo("Blue", 0, 1.0f));
    frw::message::manager::getInstance()->sendMessage("GAMESCENE", 9, nullptr);
    EXPECT_EQ(frw::message::manager::getInstance()->pending(), 0u);

    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchesBegan(1, 10.0f, 10.0f);
    touches->touchesEnded(1, 10.0f, 10.0f);
    EXPECT_TRUE(touchListener.states.empty());
    // Pause listeners outlast a switch, unlike touch ones, so whoever registers them must take
    // them off.
    EXPECT_TRUE(manager::PauseOn()->contains(&pauseListener));
}

TEST_F(DirectorTest, QueuedMessagesOfTheOldSceneAreNeverDelivered) {
    director()->setNextScene("Red", 0, 1.0f);
    Inbox inbox;
    frw::message::manager::getInstance()->registerListener("GAMESCENE", &inbox);
    director()->setNextScene("Blue", 0, 1.0f);
    frames(3);
    // Queued in the frame before the switch, which drops it.
    frw::message::manager::getInstance()->sendMessage("GAMESCENE", 1, nullptr);
    // One frame for the switch and two more, in which a message left in the queue would arrive.
    frames(3);
    EXPECT_EQ(runningName(), "Blue");
    EXPECT_TRUE(inbox.ids.empty());
}

TEST_F(DirectorTest, FrameClockAddsUpFrameTimes) {
    // The clock is static and may carry time from earlier tests, so only the difference is
    // checked.
    const float before = frw::time::manager::_time;
    frames(1);
    engine::Director::getInstance()->mainLoop(0.05f);
    EXPECT_FLOAT_EQ(frw::time::manager::_dtime, 0.05f);
    EXPECT_NEAR(frw::time::manager::_time - before, scenetest::kFrame + 0.05f, 1e-5f);
}

TEST_F(DirectorTest, PauseTellsListenersBeforeTheEngineStopsAndResumeAfterItRestarts) {
    StateProbe on, off;
    std::vector<bool> pausedAtCall;
    on.onCall = [&] { pausedAtCall.push_back(engine::Director::getInstance()->isPaused()); };
    off.onCall = [&] { pausedAtCall.push_back(engine::Director::getInstance()->isPaused()); };
    *manager::PauseOn() += &on;
    *manager::PauseOff() += &off;
    director()->Pause();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    director()->Resume();
    EXPECT_EQ(pausedAtCall, (std::vector<bool>{false, false}));
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    *manager::PauseOn() -= &on;
    *manager::PauseOff() -= &off;
}

TEST_F(DirectorTest, DepthTestIsOnFromTheSwitchUntilTheEntryTransitionEnds) {
    director()->setNextScene("Red", 0, 1.0f);
    director()->setNextScene("Blue", 1, 0.25f);
    frames(4);
    EXPECT_TRUE(engine::Director::getInstance()->isDepthTest());
    // The name is empty because the running scene is the engine's transition, which is no
    // framework scene.
    EXPECT_EQ(runningName(), "");
    ASSERT_TRUE(waitFor("Blue"));
    EXPECT_FALSE(engine::Director::getInstance()->isDepthTest());
}

TEST_F(DirectorTest, CloseEndsTheEngine) {
    director()->close();
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

}  // namespace
