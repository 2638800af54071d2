#include <gtest/gtest.h>

#include <limits>

#include "SpeakerRig.h"

namespace {

using audiotest::Rig;

TEST(NullOutput, ShortTimeStepsAddUpToWholeFrames) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, audio::kSampleRate);
    const audio::Channel channel = rig.speaker->play(sound);
    size_t frames = 0;
    for (int step = 0; step < 60; ++step) {
        rig.out->advanceTime(1.0 / 60.0);
        frames += rig.out->samples().size() / 2;
        if (step < 59) {
            ASSERT_TRUE(channel.isPlaying()) << "step " << step;
        }
    }
    // 60 steps of 367.5 frames make one second, the sound's length.
    EXPECT_EQ(frames, static_cast<size_t>(audio::kSampleRate));
    // Dropping the half frames would give 60 * 367 = 22020, leaving the sound unfinished.
    EXPECT_FALSE(channel.isPlaying());

    rig.out->advanceTime(-1.0);
    EXPECT_TRUE(rig.out->samples().empty());
}

// A step of days (a frame time of 1e300, infinity, NaN) neither overflows the
// frame count nor fills the memory: it moves at most a minute.
TEST(NullOutput, HugeTimeStepsMoveAMinuteAtMost) {
    for (double seconds : {1e5, 1e300, std::numeric_limits<double>::infinity()}) {
        Rig rig;
        audio::Sound* sound = rig.constant(1000, audio::kSampleRate);
        const audio::Channel channel = rig.speaker->play(sound);
        rig.out->advanceTime(seconds);
        EXPECT_EQ(rig.out->samples().size() / 2, static_cast<size_t>(60 * audio::kSampleRate)) << seconds;
        EXPECT_FALSE(channel.isPlaying()) << seconds;
    }
    Rig rig;
    rig.out->advanceTime(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(rig.out->samples().empty());
}

// Stops are told in the same order whether the output mixes or only keeps
// the time: a short sound started after a long one ends first either way.
TEST(NullOutput, StopsComeInTheSameOrderMixedOrNot) {
    for (bool mixes : {true, false}) {
        Rig rig;
        rig.out->setMixes(mixes);
        audio::Sound* longer = rig.constant(1000, 300);
        audio::Sound* shorter = rig.constant(1000, 100);
        audiotest::RecordingListener listener;
        longer->addListener(&listener, nullptr);
        shorter->addListener(&listener, nullptr);
        const audio::Channel first = rig.speaker->play(longer);
        const audio::Channel second = rig.speaker->play(shorter);
        rig.out->advance(512);
        rig.speaker->pump();
        ASSERT_EQ(listener.heard.size(), 2u) << mixes;
        EXPECT_EQ(listener.heard[0], second) << mixes;
        EXPECT_EQ(listener.heard[1], first) << mixes;
    }
}

}  // namespace
