#include <gtest/gtest.h>

#include <vector>

#include "host/runner/FramePacing.h"

namespace {

constexpr double kInterval = 0.016;

// A clock that moves only when the loop works or sleeps.
struct FakeTime {
    double now = 10.0;
    std::vector<double> sleeps;
    host::FramePacing pacing(bool presentWaits) {
        return host::FramePacing(
            kInterval, presentWaits, [this] { return now; },
            [this](double seconds) {
                sleeps.push_back(seconds);
                now += seconds;
            });
    }
};

TEST(FramePacing, WaitsForEachSlotAndStartsTheScheduleAgainAfterALateFrame) {
    FakeTime time;
    host::FramePacing pacing = time.pacing(false);
    // Frames of 4 ms, 4 ms, 40 ms (late), 4 ms of work.
    std::vector<double> elapsed;
    for (double work : {0.004, 0.004, 0.040, 0.004}) {
        elapsed.push_back(pacing.beginFrame());
        time.now += work;
        pacing.endFrame();
    }
    elapsed.push_back(pacing.beginFrame());
    // The first frame gets one interval; the late one is measured as it was,
    // and the frame after it gets a whole interval, not a hurried one.
    const std::vector<double> expected = {kInterval, kInterval, kInterval, 0.040, kInterval};
    ASSERT_EQ(elapsed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(elapsed[i], expected[i], 1e-9) << "frame " << i;
    EXPECT_EQ(time.sleeps.size(), 3u);
    EXPECT_EQ(pacing.frameTimes().count(), 4u);
    EXPECT_NEAR(pacing.frameTimes().quantile(1.0), 0.040, 1e-9);
}

TEST(FramePacing, OnVsyncAddsNoWaitUnlessThePresentPlainlyDidNotWait) {
    FakeTime time;
    host::FramePacing pacing = time.pacing(true);
    pacing.beginFrame();
    time.now += 0.015;  // the present waited for the display
    pacing.endFrame();
    EXPECT_TRUE(time.sleeps.empty());
    pacing.beginFrame();
    time.now += 0.002;  // a hidden window: the present returned at once
    pacing.endFrame();
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], kInterval - 0.002 + (kInterval - 0.015), 1e-9);
}

TEST(FrameTimeHistogram, QuantilesByNearestRankToTheBinAndTheLongestExactly) {
    host::FrameTimeHistogram times;
    EXPECT_DOUBLE_EQ(times.quantile(0.5), 0.0);
    for (int i = 100; i >= 1; --i) times.add(i / 1000.0);
    const double bin = host::FrameTimeHistogram::kBinSeconds;
    EXPECT_NEAR(times.quantile(0.5), 0.050, bin);
    EXPECT_NEAR(times.quantile(0.99), 0.099, bin);
    EXPECT_DOUBLE_EQ(times.quantile(1.0), 0.100);
    // Beyond the last bin: counted, and the longest told as it was.
    times.add(3.5);
    EXPECT_EQ(times.count(), 101u);
    EXPECT_DOUBLE_EQ(times.quantile(1.0), 3.5);
    EXPECT_NEAR(times.quantile(0.5), 0.051, bin);
}

}  // namespace
