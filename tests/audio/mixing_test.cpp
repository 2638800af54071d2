/*
 * Checks the level of mixed samples: how master, group and channel volumes and mutes combine, how
 * playbacks sum under the ceiling, and how a playback moves between groups. Most cases play a
 * constant sound on a Rig, advance the null output by a few frames and compare the samples of that
 * last advance with exact numbers. Since the Rig's master group is at full volume, any difference
 * from the sound's own value comes from what the test set. Stop notices are read only after
 * pump().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SpeakerRig.h"

namespace {

using audiotest::RecordingListener;
using audiotest::Rig;

// The speaker is built by hand because Rig would overwrite the starting volume under test. The raw
// output pointer is taken before the move and stays usable while the speaker lives.
TEST(SoundMixing, MasterGroupStartsAtHalfVolume) {
    auto output = std::make_unique<audio::NullOutput>();
    audio::NullOutput* out = output.get();
    auto speaker = audio::Speaker::create(std::move(output));
    ASSERT_NE(speaker, nullptr);
    EXPECT_FLOAT_EQ(speaker->masterGroup()->volume(), 0.5f);
    const std::vector<int16_t> samples(10, 10000);
    speaker->play(speaker->createSoundFromPcm(samples.data(), 10, 1, audio::kSampleRate));
    out->advance(1);
    EXPECT_EQ(out->samples()[0], 5000);
}

TEST(SoundMixing, VolumesMultiplyAndMutesSilence) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A sample of 10000 is scaled by each volume on its path: "product" gives 10000 * 0.5 * 0.5 *
    // 0.8 = 2000. With inGroup false the group's 0.25 drops out, leaving 10000 * 0.5 = 5000.
    const struct {
        const char* name;
        float master, group, channel;
        bool masterMuted, groupMuted, inGroup;
        int16_t expected;
    } cases[] = {
        {"all full", 1.0f, 1.0f, 1.0f, false, false, true, 10000},
        {"product", 0.5f, 0.5f, 0.8f, false, false, true, 2000},
        {"group volume only in the group", 0.5f, 0.25f, 1.0f, false, false, false, 5000},
        {"group muted", 1.0f, 1.0f, 1.0f, false, true, true, 0},
        {"group muted, playback elsewhere", 1.0f, 1.0f, 1.0f, false, true, false, 10000},
        {"master muted", 1.0f, 1.0f, 1.0f, true, false, true, 0},
        {"master muted, master playback", 1.0f, 1.0f, 1.0f, true, false, false, 0},
        {"above one is clamped", 3.0f, 2.0f, 5.0f, false, false, true, 10000},
        {"below zero is silence", 1.0f, 1.0f, -0.5f, false, false, true, 0},
        {"NaN is silence", 1.0f, nan, 1.0f, false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        audio::ChannelGroup* group = rig.speaker->createGroup();
        rig.speaker->masterGroup()->setVolume(c.master);
        rig.speaker->masterGroup()->setMute(c.masterMuted);
        group->setVolume(c.group);
        group->setMute(c.groupMuted);
        // Playing first is harmless: nothing is mixed until advance(), so the group and volume set
        // below already hold for frame 0.
        const audio::Channel channel = rig.speaker->play(rig.constant(10000, 100));
        if (c.inGroup) channel.setGroup(group);
        channel.setVolume(c.channel);
        rig.out->advance(1);
        EXPECT_EQ(rig.left(0), c.expected);
        EXPECT_EQ(rig.right(0), c.expected);
    }
}

// Playbacks add up; a sum that would pass -1 dBFS (29204) is held at it
// instead of clipping.
TEST(SoundMixing, PlaybacksAddUpAndStayUnderMinusOneDecibel) {
    const struct {
        int16_t a, b, expected;
    } cases[] = {
        {10000, 12000, 22000},
        {30000, 30000, 29204},
        {-30000, -30000, -29204},
        {30000, -30000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // A fresh rig for each pair, since the limiter's gain recovers in small steps and a drop
        // to about 29204 / 60000 = 0.49 would carry into the next case.
        Rig rig;
        rig.speaker->play(rig.constant(c.a, 10));
        rig.speaker->play(rig.constant(c.b, 10));
        rig.out->advance(1);
        EXPECT_EQ(rig.left(0), c.expected);
    }
}

TEST(SoundMixing, StereoKeepsItsSides) {
    Rig rig;
    const int16_t frames[] = {1000, -2000, 1000, -2000};
    rig.speaker->play(rig.speaker->createSoundFromPcm(frames, 2, 2, audio::kSampleRate));
    rig.speaker->masterGroup()->setVolume(0.5f);
    // One frame more than the sound holds, so that frame 2 exists in the output and shows silence
    // after the end.
    rig.out->advance(3);
    EXPECT_EQ(rig.left(1), 500);
    EXPECT_EQ(rig.right(1), -1000);
    EXPECT_EQ(rig.left(2), 0);
}

TEST(SoundMixing, AMutedPlaybackStillEndsOnTime) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 100);
    RecordingListener listener;
    sound->addListener(&listener, nullptr);
    const audio::Channel channel = rig.speaker->play(sound);
    rig.speaker->masterGroup()->setMute(true);
    rig.out->advance(100);
    EXPECT_FALSE(channel.isPlaying());
    rig.speaker->pump();
    EXPECT_EQ(listener.heard.size(), 1u);
}

TEST(SoundMixing, GroupsMoveReleaseAndKeepTheMaster) {
    Rig rig;
    audio::ChannelGroup* quiet = rig.speaker->createGroup();
    quiet->setVolume(0.5f);
    const audio::Channel channel = rig.speaker->play(rig.constant(1000, 100));
    channel.setGroup(quiet);
    rig.out->advance(1);
    EXPECT_EQ(rig.left(0), 500);

    channel.setGroup(nullptr);
    rig.out->advance(1);
    EXPECT_EQ(rig.left(0), 1000) << "back in the master group";

    Rig elsewhere;
    channel.setGroup(elsewhere.speaker->createGroup());
    // Stopping this group would end the playback if it were still a member; it left with
    // setGroup(nullptr), and the refused move did not put it back.
    quiet->stop();
    EXPECT_TRUE(channel.isPlaying()) << "a foreign group is refused";

    rig.speaker->masterGroup()->release();
    rig.out->advance(1);
    EXPECT_TRUE(channel.isPlaying());
    EXPECT_EQ(rig.left(0), 1000) << "the master group stays";
}

}  // namespace
