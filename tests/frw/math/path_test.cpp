#include "frw/math/path.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using frw::math::path;

struct RunCase {
    const char* what;
    std::vector<float> values;
    std::vector<float> times;  // per value; -1 takes the default
    float duration;
    bool loop;
    float dt;
    std::vector<float> expected;
    int endState;
};

TEST(PathTest, UpdatesFollowTheSegmentRules) {
    const RunCase cases[] = {
        // Two values over 0.5 s: one 0.25 s segment; the third update passes its end.
        {"fade", {0.01f, 1.0f}, {}, 0.5f, false, 0.1f, {0.406f, 0.802f, 1.0f}, path<float>::kPathFinished},
        // A finished path keeps returning the last value it interpolated.
        {"after the end",
         {0.01f, 1.0f},
         {},
         0.5f,
         false,
         0.1f,
         {0.406f, 0.802f, 1.0f, 0.802f},
         path<float>::kPathFinished},
        // 1 s segments; the overshoot past a boundary is taken from the next segment.
        {"loop",
         {0.0f, 1.0f, 0.0f},
         {},
         3.0f,
         true,
         0.25f,
         {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.25f},
         path<float>::kPathRunning},
        // The first segment has its own 0.25 s; the others the default 1 s.
        {"explicit time",
         {0.0f, 10.0f, 20.0f},
         {0.25f, -1.0f, -1.0f},
         3.0f,
         false,
         0.125f,
         {5.0f, 10.0f, 10.0f, 10.0f, 11.25f},
         path<float>::kPathRunning},
        // A single value has nothing to go to.
        {"single", {7.0f}, {}, 1.0f, false, 0.5f, {7.0f, 7.0f, 7.0f}, path<float>::kPathFinished},
    };
    for (const RunCase& c : cases) {
        path<float> p;
        p.clear();
        for (size_t i = 0; i < c.values.size(); ++i) p.push(c.values[i], i < c.times.size() ? c.times[i] : -1.0f);
        p._duration = c.duration;
        p._loop = c.loop;
        p.start();
        ASSERT_EQ(p._state, path<float>::kPathRunning) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(p.update(c.dt, nullptr), c.expected[i], 1e-5f) << c.what << " update " << i + 1;
        }
        EXPECT_EQ(p._state, c.endState) << c.what;
    }
}

TEST(PathTest, OvershootDelaysTheNextSegmentWithoutLeavingIt) {
    path<float> p(3.0f, {0.0f, 1.0f, 2.0f});
    p.start();
    EXPECT_NEAR(p.update(0.9f, nullptr), 0.9f, 1e-6f);
    // 1.8 s: past the boundary by 0.8 s, which the second segment loses.
    EXPECT_NEAR(p.update(0.9f, nullptr), 1.0f, 1e-6f);
    EXPECT_NEAR(p.update(0.1f, nullptr), 1.0f, 1e-6f);
    EXPECT_NEAR(p.update(0.9f, nullptr), 1.2f, 1e-5f);
}

TEST(PathTest, ProgressAndTotals) {
    path<float> p(0.5f, {0.0f, 1.0f});
    p.start();
    EXPECT_FLOAT_EQ(p._segmentTime, 0.25f);
    EXPECT_FLOAT_EQ(p._totalTime, 0.5f);
    float progress = -1.0f;
    p.update(0.125f, &progress);
    EXPECT_FLOAT_EQ(progress, 0.25f);
    p.update(0.25f, &progress);
    EXPECT_EQ(p._state, path<float>::kPathFinished);
    // Two values cover only half the nominal duration before the path ends.
    EXPECT_FLOAT_EQ(progress, 0.75f);
    p.update(0.1f, &progress);
    EXPECT_EQ(progress, 0.0f);
}

TEST(PathTest, ComputeRefusesPathsWithoutValuesOrDuration) {
    path<float> empty(1.0f, {});
    EXPECT_FALSE(empty.compute());
    EXPECT_EQ(empty._state, path<float>::kPathIdle);
    empty.start();
    EXPECT_EQ(empty._state, path<float>::kPathIdle);
    EXPECT_EQ(empty.update(0.1f, nullptr), 0.0f);

    path<float> still(0.0f, {3.0f, 4.0f});
    EXPECT_FALSE(still.compute());
    EXPECT_EQ(still._state, path<float>::kPathIdle);
    EXPECT_EQ(still.update(0.1f, nullptr), 3.0f);

    path<float> running(1.0f, {3.0f, 4.0f});
    running.start();
    running._duration = 0.0f;
    EXPECT_FALSE(running.compute());
    EXPECT_EQ(running._state, path<float>::kPathRunning);
    // A running path without duration jumps to its last value.
    EXPECT_EQ(running.update(0.1f, nullptr), 4.0f);

    path<float> computed(1.0f, {3.0f, 4.0f});
    ASSERT_TRUE(computed.compute());
    EXPECT_EQ(computed._state, path<float>::kPathComputed);
    EXPECT_EQ(computed.update(0.3f, nullptr), 3.0f);
    computed.start();
    EXPECT_NEAR(computed.update(0.25f, nullptr), 3.5f, 1e-6f);
}

TEST(PathTest, RestartingAFinishedPathRunsItAgain) {
    path<float> p(1.0f, {0.0f, 2.0f});
    p.start();
    p.update(0.6f, nullptr);
    ASSERT_EQ(p._state, path<float>::kPathFinished);
    p.start();
    EXPECT_EQ(p._state, path<float>::kPathRunning);
    EXPECT_NEAR(p.update(0.25f, nullptr), 1.0f, 1e-6f);
}

TEST(PathTest, TwoFloatValuesInterpolatePerComponent) {
    path<frw::math::vertex> v(1.0f, {{0.0f, 10.0f}, {4.0f, 2.0f}});
    v.start();
    const frw::math::vertex halfway = v.update(0.25f, nullptr);
    EXPECT_FLOAT_EQ(halfway.x, 2.0f);
    EXPECT_FLOAT_EQ(halfway.y, 6.0f);

    path<engine::Point> p;
    p.push(engine::Point(100.0f, 0.0f));
    p.push(engine::Point(0.0f, 100.0f));
    p._duration = 2.0f;
    p.start();
    EXPECT_EQ(p.update(0.25f, nullptr), engine::Point(75.0f, 25.0f));
    EXPECT_EQ(p._last, engine::Point(75.0f, 25.0f));
}

}  // namespace
