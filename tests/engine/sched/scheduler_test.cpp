/*
 * Drives a scheduler by hand with chosen frame times and checks which callbacks run, in what order
 * and with what elapsed time. The fixture's helper registers callbacks that append a name and a
 * time to a shared log, and the tests compare the whole log, so a missing, extra or misplaced run
 * fails alike. Where the frame number or a run count matters, a test schedules its own lambda
 * instead.
 */
#include "engine/sched/Scheduler.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Ref;
using engine::Scheduler;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // Schedules a callback that logs its name and the time it was given.
    void add(Ref* target, const std::string& key, float interval = 0.0f, bool paused = false) {
        // std::to_string writes six decimals, so 0.25f becomes "0.250000" and the first four
        // characters log it as "0.25".
        scheduler.schedule(
            target, key, [this, key](float dt) { log.push_back(key + "@" + std::to_string(dt).substr(0, 4)); },
            interval, paused);
    }

    Scheduler scheduler;
    Ref a;
    Ref b;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(SchedulerTest, RunsInRegistrationOrderAndKeepsThePlaceOfARescheduledKey) {
    add(&b, "b1");
    add(&a, "a1");
    add(&b, "b2");
    scheduler.update(0.25f);
    EXPECT_EQ(log, (Log{"b1@0.25", "a1@0.25", "b2@0.25"}));

    log.clear();
    add(&b, "b1");
    scheduler.update(0.5f);
    EXPECT_EQ(log, (Log{"b1@0.50", "a1@0.50", "b2@0.50"}));
}

TEST_F(SchedulerTest, IntervalsRunWhenTheirTimeIsUpWithTheTimeSinceTheLastRun) {
    add(&a, "half", 0.5f);
    add(&a, "every");
    // "half" is due on frames 2 and 4 (0.25 + 0.25 = 0.5) and runs ahead of "every" there, since
    // it was registered first.
    for (int i = 0; i < 4; ++i) scheduler.update(0.25f);
    EXPECT_EQ(log, (Log{"every@0.25", "half@0.50", "every@0.25", "every@0.25", "half@0.50", "every@0.25"}));
}

TEST_F(SchedulerTest, IntervalsKeepTheirPaceOverManyFrames) {
    std::vector<int> runFrames;
    int frame = 0;
    float given = 0.0f;
    scheduler.schedule(
        &a, "second",
        [&](float dt) {
            runFrames.push_back(frame);
            given = dt;
        },
        1.0f, false);
    // 1/60 has no exact float value, so sixty frames may not add up to exactly 1.0; the runs must
    // still fall on each 60th frame without drifting. The loop counts in the outer variable
    // because the callback reads it.
    for (frame = 1; frame <= 600; ++frame) scheduler.update(1.0f / 60.0f);
    EXPECT_EQ(runFrames, (std::vector<int>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
    EXPECT_NEAR(given, 1.0f, 1e-4f);

    // A frame longer than several intervals runs the callback once.
    runFrames.clear();
    scheduler.update(3.5f);
    // A catch-up run for the intervals skipped in the long frame would show here as a second
    // entry.
    scheduler.update(0.25f);
    EXPECT_EQ(runFrames.size(), 1u);
    EXPECT_NEAR(given, 3.5f, 1e-4f);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersDuringATick) {
    int selfRuns = 0;
    scheduler.schedule(
        &a, "self",
        [&](float) {
            ++selfRuns;
            // The callback goes on using its captures after this call, so the scheduler has to
            // keep the callable alive until it returns.
            scheduler.unschedule(&a, "self");
            scheduler.unscheduleAllForTarget(&b);
            add(&a, "added");
        },
        0.0f, false);
    add(&b, "victim");
    scheduler.update(0.1f);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_TRUE(log.empty()) << "a callback removed earlier in the tick ran, or one added ran at once";
    EXPECT_FALSE(scheduler.isScheduled(&a, "self"));
    EXPECT_FALSE(scheduler.isScheduled(&b, "victim"));

    scheduler.update(0.1f);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(log, Log{"added@0.10"});
}

TEST_F(SchedulerTest, PausedTargetsKeepTheirPlaceButDoNotRun) {
    add(&a, "a", 0.0f, true);
    add(&b, "b");
    scheduler.update(0.1f);
    EXPECT_EQ(log, Log{"b@0.10"});
    EXPECT_TRUE(scheduler.isTargetPaused(&a));

    scheduler.resumeTarget(&a);
    scheduler.pauseTarget(&b);
    log.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(log, Log{"a@0.10"});
    scheduler.resumeTarget(&b);
    log.clear();
    scheduler.update(0.1f);
    EXPECT_EQ(log, (Log{"a@0.10", "b@0.10"}));
}

}  // namespace
