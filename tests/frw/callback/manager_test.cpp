/*
 * Exercises the callback kinds, shared objects reached through static accessors, by hooking
 * recorders to them and dispatching. A dispatch hands the kind itself to a listener's onCallback,
 * and the recorder notes that pointer, so a test can read back who called, in what order and with
 * which text. The kinds outlive a test while the recorders live on its stack, so registrations
 * must be dropped between tests.
 */
#include "frw/callback/manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using frw::callback::manager;

// Records which kind called it, and optionally acts during the call.
struct Recorder : frw::callback::listener {
    std::vector<manager*> calls;
    std::vector<std::string> params;
    std::function<void()> onCall;
    void onCallback(manager* kind) override {
        calls.push_back(kind);
        if (!kind->_params.empty()) params.push_back(kind->_params[0]);
        // Runs last, so an action that changes the registrations does so after this call is on
        // record.
        if (onCall) onCall();
    }
};

class CallbackTest : public ::testing::Test {
protected:
    // Lists the three kinds the tests register with; a test that hooks another one must add it
    // here, or a later dispatch could reach a destroyed recorder.
    void TearDown() override {
        for (manager* kind : {manager::BeforeUpdate(), manager::TouchEnd(), manager::SocialAchievementUnlock()}) {
            kind->clear();
        }
    }
};

TEST_F(CallbackTest, EachKindIsOneObject) {
    EXPECT_EQ(manager::TouchEnd(), manager::TouchEnd());
    EXPECT_NE(manager::TouchEnd(), manager::TouchBegan());
    EXPECT_NE(manager::PauseOn(), manager::PauseOff());
}

TEST_F(CallbackTest, KindWithoutListenersDispatchesNothing) {
    Recorder elsewhere;
    *manager::TouchEnd() += &elsewhere;
    manager::BeforeUpdate()->dispatch(0.5f);
    EXPECT_TRUE(elsewhere.calls.empty());
    // The frame time is stored even with nobody listening, and unlike after a text dispatch it
    // stays readable afterwards.
    EXPECT_FLOAT_EQ(manager::BeforeUpdate()->_dt, 0.5f);
}

TEST_F(CallbackTest, DuplicateAddIsUndoneByOneRemove) {
    Recorder r;
    *manager::TouchEnd() += &r;
    *manager::TouchEnd() += &r;
    // One call, not two: the second add leaves a single entry. The second remove below then finds
    // nothing and must do no harm.
    manager::TouchEnd()->dispatch();
    EXPECT_EQ(r.calls.size(), 1u);
    *manager::TouchEnd() -= &r;
    *manager::TouchEnd() -= &r;
    manager::TouchEnd()->dispatch();
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST_F(CallbackTest, ListenerOfTwoKindsTellsThemApart) {
    Recorder r;
    *manager::TouchEnd() += &r;
    *manager::BeforeUpdate() += &r;
    manager::BeforeUpdate()->dispatch(0.1f);
    manager::TouchEnd()->dispatch();
    manager::BeforeUpdate()->dispatch(0.1f);
    EXPECT_EQ(r.calls, (std::vector<manager*>{manager::BeforeUpdate(), manager::TouchEnd(), manager::BeforeUpdate()}));
}

TEST_F(CallbackTest, ListenersAreCalledInAddressOrder) {
    Recorder pair[2];
    std::vector<Recorder*> order;
    for (Recorder& r : pair) r.onCall = [&order, &r] { order.push_back(&r); };
    *manager::TouchEnd() += &pair[1];
    *manager::TouchEnd() += &pair[0];
    // Added as pair[1], pair[0] but called as pair[0], pair[1], since array elements lie at rising
    // addresses.
    manager::TouchEnd()->dispatch();
    EXPECT_EQ(order, (std::vector<Recorder*>{&pair[0], &pair[1]}));
}

TEST_F(CallbackTest, TextParameterIsVisibleOnlyDuringDispatch) {
    Recorder r;
    *manager::SocialAchievementUnlock() += &r;
    // A stale frame time, to show that a text dispatch leaves 0 behind rather than the old value.
    manager::SocialAchievementUnlock()->_dt = 3.0f;
    manager::SocialAchievementUnlock()->dispatch(std::string("17"));
    EXPECT_EQ(r.params, std::vector<std::string>{"17"});
    EXPECT_TRUE(manager::SocialAchievementUnlock()->_params.empty());
    EXPECT_FLOAT_EQ(manager::SocialAchievementUnlock()->_dt, 0.0f);
}

TEST_F(CallbackTest, ListenersMayLeaveDuringDispatch) {
    // Whichever of the two runs first removes both; the other is then skipped.
    Recorder pair[2];
    for (Recorder& r : pair) {
        r.onCall = [&pair] {
            *manager::BeforeUpdate() -= &pair[0];
            *manager::BeforeUpdate() -= &pair[1];
        };
        *manager::BeforeUpdate() += &r;
    }
    manager::BeforeUpdate()->dispatch(0.0f);
    EXPECT_EQ(pair[0].calls.size() + pair[1].calls.size(), 1u);
    EXPECT_TRUE(manager::BeforeUpdate()->_listeners.empty());
}

TEST_F(CallbackTest, ListenerAddedDuringDispatchWaitsForTheNext) {
    Recorder late, first;
    first.onCall = [&late] { *manager::TouchEnd() += &late; };
    *manager::TouchEnd() += &first;
    manager::TouchEnd()->dispatch();
    EXPECT_TRUE(late.calls.empty());
    manager::TouchEnd()->dispatch();
    EXPECT_EQ(late.calls.size(), 1u);
}

}  // namespace
