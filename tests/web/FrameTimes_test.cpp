/*
 * Checks percentiles of recorded frame times, each answer being the recorded value at rank percent
 * * count / 100 rounded up, and the limit on how many are kept.
 */
#include "host/web/FrameTimes.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameTimesTest, PercentilesByNearestRank) {
    host::FrameTimes times;
    EXPECT_EQ(times.percentile(50), 0.0);
    // Added out of order: 1 ms to 100 ms.
    for (int i = 100; i >= 1; --i) times.add(static_cast<double>((i * 37) % 100 + 1));
    // 37 shares no factor with 100, so the loop adds each value from 1 to 100 once.
    EXPECT_EQ(times.count(), 100u);
    const struct {
        double percent;
        double expected;
    } cases[] = {{0, 1}, {1, 1}, {50, 50}, {99, 99}, {99.5, 100}, {100, 100}, {150, 100}, {-5, 1}};
    // Percents beyond 0 and 100 give the smallest and largest time.
    for (const auto& c : cases) EXPECT_EQ(times.percentile(c.percent), c.expected) << c.percent;
}

TEST(FrameTimesTest, OneSlowFrameInAHundredIsTheNinetyNinthPercentileOnlyPastIt) {
    host::FrameTimes times;
    for (int i = 0; i < 99; ++i) times.add(2.0);
    times.add(40.0);
    EXPECT_EQ(times.percentile(50), 2.0);
    EXPECT_EQ(times.percentile(99), 2.0);
    EXPECT_EQ(times.percentile(100), 40.0);
}

TEST(FrameTimesTest, KeepsOnlyTheLatestFrames) {
    host::FrameTimes times(4);
    for (double ms : {100.0, 90.0, 1.0, 2.0, 3.0, 4.0}) times.add(ms);
    EXPECT_EQ(times.count(), 4u);
    // The two slow frames were the oldest and are gone.
    EXPECT_EQ(times.percentile(100), 4.0);
    EXPECT_EQ(times.percentile(0), 1.0);
    times.add(50.0);
    EXPECT_EQ(times.count(), 4u);
    EXPECT_EQ(times.percentile(100), 50.0);
    // The 50.0 pushed out the 1.0, leaving 2, 3, 4 and 50; 25 percent is rank 1.
    EXPECT_EQ(times.percentile(25), 2.0);
}

}  // namespace
