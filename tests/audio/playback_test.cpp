/*
 * Follows playbacks from start to end through the handles that play returns. Advancing the output
 * mixes frames and moves positions, and a handle shows an end or a stop at once, while listeners
 * hear of it only when the speaker is pumped. Ramp sounds serve where the position matters, since
 * each sample is its own frame number, and constant sounds serve elsewhere.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SpeakerRig.h"

namespace {

using audiotest::RecordingListener;
using audiotest::Rig;

TEST(SoundPlayback, EndsAfterItsLengthAndIsReportedOnceByPump) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 500);
    RecordingListener listener;
    int tag = 0;
    sound->addListener(&listener, &tag);
    const audio::Channel channel = rig.speaker->play(sound);
    ASSERT_TRUE(channel);

    // One of the 500 frames is still to come, so ending a frame early or late would show here or
    // after the next advance.
    rig.out->advance(499);
    EXPECT_TRUE(channel.isPlaying());
    rig.speaker->pump();
    EXPECT_TRUE(listener.heard.empty());

    rig.out->advance(1);
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_TRUE(listener.heard.empty()) << "notices wait for the pump";
    rig.speaker->pump();
    // The second pump shows that a delivered notice has left the queue.
    rig.speaker->pump();
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0], channel);
    EXPECT_EQ(listener.data[0], &tag);

    rig.out->advance(10);
    EXPECT_EQ(rig.left(0), 0) << "an ended sound is silent";
}

TEST(SoundPlayback, LoopingRunsOnWithoutAGap) {
    Rig rig;
    audio::Sound* sound = rig.ramp(100);
    sound->setLoop(true);
    RecordingListener listener;
    sound->addListener(&listener, nullptr);
    const audio::Channel channel = rig.speaker->play(sound);

    // 250 frames wrap the 100-frame ramp twice and stop at position 50, so frame 249 holds 49. A
    // gap at the seam would shift every later value.
    rig.out->advance(250);
    EXPECT_TRUE(channel.isPlaying());
    for (size_t i = 0; i < 250; ++i) ASSERT_EQ(rig.left(i), static_cast<int16_t>(i % 100)) << "frame " << i;
    rig.speaker->pump();
    EXPECT_TRUE(listener.heard.empty());

    // Turning the loop off lets the running playback end at its next end.
    sound->setLoop(false);
    // From position 50, exactly 50 frames remain to the sound's end.
    rig.out->advance(50);
    EXPECT_FALSE(channel.isPlaying());
}

TEST(SoundPlayback, APlaybackBeyondTheLimitReplacesTheOldest) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 1000);
    sound->setMaxPlaybacks(2);
    RecordingListener listener;
    sound->addListener(&listener, nullptr);

    const audio::Channel first = rig.speaker->play(sound);
    rig.out->advance(10);
    const audio::Channel second = rig.speaker->play(sound);
    // With a limit of two, this third play succeeds by stopping the first playback, which is
    // reported like any other stop.
    const audio::Channel third = rig.speaker->play(sound);

    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_TRUE(third.isPlaying());
    EXPECT_EQ(sound->playbackCount(), 2);
    rig.speaker->pump();
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0], first);

    rig.out->advance(1);
    // Three playbacks would have mixed to 3000.
    EXPECT_EQ(rig.left(0), 2000) << "two playbacks are mixed";
}

// Each row stops the same playback by another route. The bystander plays a different sound outside
// the group, so it shows how far each stop reaches.
TEST(SoundPlayback, EveryWayOfStoppingIsReported) {
    const struct {
        const char* name;
        std::function<void(Rig&, audio::Sound*, audio::Channel, audio::ChannelGroup*)> stop;
    } cases[] = {
        {"channel", [](Rig&, audio::Sound*, audio::Channel c, audio::ChannelGroup*) { c.stop(); }},
        {"group", [](Rig&, audio::Sound*, audio::Channel, audio::ChannelGroup* g) { g->stop(); }},
        {"group released", [](Rig&, audio::Sound*, audio::Channel, audio::ChannelGroup* g) { g->release(); }},
        {"sound", [](Rig& r, audio::Sound* s, audio::Channel, audio::ChannelGroup*) { r.speaker->stopSound(s); }},
        {"all", [](Rig& r, audio::Sound*, audio::Channel, audio::ChannelGroup*) { r.speaker->stopAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        audio::Sound* sound = rig.constant(1000, 1000);
        audio::Sound* other = rig.constant(1000, 1000);
        RecordingListener listener;
        sound->addListener(&listener, nullptr);
        other->addListener(&listener, nullptr);
        audio::ChannelGroup* group = rig.speaker->createGroup();
        const audio::Channel channel = rig.speaker->play(sound);
        channel.setGroup(group);
        const audio::Channel bystander = rig.speaker->play(other);

        c.stop(rig, sound, channel, group);
        EXPECT_FALSE(channel.isPlaying());
        rig.speaker->pump();
        // Fatal on failure, because the next check reads the first element.
        ASSERT_FALSE(listener.heard.empty());
        EXPECT_EQ(listener.heard[0], channel);
        // The row's name picks the expectation: only "all" also stops the bystander and so gives
        // two notices. Renaming that row would break the checks below.
        const bool all = std::string(c.name) == "all";
        EXPECT_EQ(bystander.isPlaying(), !all);
        EXPECT_EQ(listener.heard.size(), all ? 2u : 1u);
    }
}

TEST(SoundPlayback, StopSoundEndsEachOfItsPlaybacks) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 1000);
    RecordingListener listener;
    sound->addListener(&listener, nullptr);
    const audio::Channel a = rig.speaker->play(sound);
    const audio::Channel b = rig.speaker->play(sound);

    rig.speaker->stopSound(sound);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    // The count drops at the stop itself and does not wait for the pump.
    EXPECT_EQ(sound->playbackCount(), 0);
    rig.speaker->pump();
    // The notices arrive in the order in which the playbacks started.
    EXPECT_EQ(listener.heard, (std::vector<audio::Channel>{a, b}));
}

TEST(SoundPlayback, PauseAndSuspendHoldThePosition) {
    const struct {
        const char* name;
        std::function<void(Rig&, audio::Channel)> hold;
        std::function<void(Rig&, audio::Channel)> release;
    } cases[] = {
        {"channel pause", [](Rig&, audio::Channel c) { c.pause(); }, [](Rig&, audio::Channel c) { c.resume(); }},
        {"speaker suspend", [](Rig& r, audio::Channel) { r.speaker->suspend(); },
         [](Rig& r, audio::Channel) { r.speaker->resume(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        audio::Sound* sound = rig.ramp(200);
        const audio::Channel channel = rig.speaker->play(sound);
        rig.out->advance(100);

        c.hold(rig, channel);
        // The ramp stands at frame 100 of 200, so a position that still moved would reach the end
        // within these 500 frames. The first and last frames of the block must be silent, and
        // after the release the next sample must be 100, with nothing skipped or repeated.
        rig.out->advance(500);
        EXPECT_TRUE(channel.isPlaying()) << "held long past its end, it has not ended";
        EXPECT_EQ(rig.left(0), 0);
        EXPECT_EQ(rig.left(499), 0);

        c.release(rig, channel);
        rig.out->advance(1);
        EXPECT_EQ(rig.left(0), 100);
        EXPECT_FALSE(channel.isPaused());
        EXPECT_FALSE(rig.speaker->isSuspended());
    }
}

TEST(SoundPlayback, StaleHandlesReportNothingAndChangeNothing) {
    Rig rig;
    audio::Sound* shortSound = rig.constant(1000, 10);
    audio::Sound* longSound = rig.constant(1000, 1000);
    audio::ChannelGroup* muted = rig.speaker->createGroup();
    muted->setMute(true);

    const audio::Channel stale = rig.speaker->play(shortSound);
    rig.out->advance(10);
    ASSERT_FALSE(stale.isPlaying());
    // The ended playback's voice is free again and goes to the next one.
    const audio::Channel current = rig.speaker->play(longSound);
    // Handles must differ even when they name the same voice, or the calls below would silence,
    // move or stop the new playback.
    ASSERT_NE(current, stale);

    // The default handle never had a playback and must behave like the stale one.
    for (const audio::Channel& handle : {stale, audio::Channel()}) {
        handle.setVolume(0.0f);
        handle.setGroup(muted);
        handle.pause();
        handle.resume();
        handle.stop();
        EXPECT_FALSE(handle.isPlaying());
        EXPECT_FALSE(handle.isPaused());
    }
    EXPECT_TRUE(current.isPlaying());
    rig.out->advance(1);
    // Full level shows that neither the zero volume nor the muted group reached the current
    // playback.
    EXPECT_EQ(rig.left(0), 1000);
}

TEST(SoundPlayback, PlayGivesNoChannelWhenItCannot) {
    Rig rig;
    Rig elsewhere;
    // A valid sound, but one made by another speaker, so this speaker must refuse it.
    audio::Sound* foreign = elsewhere.constant(1000, 10);
    EXPECT_FALSE(rig.speaker->play(nullptr));
    EXPECT_FALSE(rig.speaker->play(foreign));

    audio::Sound* sound = rig.constant(1, 10);
    audio::Sound* other = rig.constant(1, 10);
    // This fills every voice only while a sound's default limit is not below kMaxVoices. With a
    // lower limit, later plays would replace earlier ones and leave voices free.
    for (int i = 0; i < audio::kMaxVoices; ++i) ASSERT_TRUE(rig.speaker->play(sound));
    EXPECT_FALSE(rig.speaker->play(other)) << "every voice is busy";
    EXPECT_TRUE(rig.speaker->play(sound)) << "a sound at its limit replaces its oldest playback";
    // Every playback is ten frames long and none has advanced yet, so this ends them all together.
    rig.out->advance(10);
    EXPECT_TRUE(rig.speaker->play(other)) << "voices come back when playbacks end";
}

}  // namespace
