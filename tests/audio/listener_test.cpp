/*
 * Checks which stop notices reach a sound's listeners, and when. A stop is queued when a playback
 * ends, is stopped or is replaced, and pump delivers it later. The tests change listeners, sounds
 * or playbacks between those two moments, or from inside a notice.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SpeakerRig.h"

namespace {

using audiotest::RecordingListener;
using audiotest::Rig;

// Runs an action on every notice it hears.
struct ActingListener : audio::ChannelListener {
    explicit ActingListener(std::function<void()> act) : _act(std::move(act)) {}
    void onChannelStopPlaying(audio::Channel, void*) override {
        ++heard;
        _act();
    }

    int heard = 0;
    std::function<void()> _act;
};

TEST(SoundListeners, ARemovedListenerHearsNothingMore) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 10);
    RecordingListener kept;
    RecordingListener removed;
    sound->addListener(&kept, nullptr);
    sound->addListener(&removed, nullptr);
    rig.speaker->play(sound);
    // Ten frames are the sound's whole length, so the stop is already queued when the listener is
    // removed.
    rig.out->advance(10);

    sound->removeListener(&removed);
    rig.speaker->pump();
    EXPECT_EQ(kept.heard.size(), 1u);
    EXPECT_TRUE(removed.heard.empty()) << "not even for a stop queued before its removal";
}

TEST(SoundListeners, AddingAgainReplacesTheUserData) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 10);
    RecordingListener listener;
    int first = 0;
    int second = 0;
    sound->addListener(&listener, &first);
    sound->addListener(&listener, &second);
    rig.speaker->play(sound).stop();
    rig.speaker->pump();
    // A single entry also shows that the second call did not register the listener twice.
    EXPECT_EQ(listener.data, (std::vector<void*>{&second}));
}

TEST(SoundListeners, ReleasingASoundStopsItsPlaybacksWithoutNotice) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 10);
    RecordingListener listener;
    sound->addListener(&listener, nullptr);
    // This leaves one stop queued and one playback running, so the release has to discard the
    // first and silence the second.
    rig.speaker->play(sound).stop();
    const audio::Channel running = rig.speaker->play(sound);

    sound->release();
    EXPECT_FALSE(running.isPlaying());
    rig.speaker->pump();
    EXPECT_TRUE(listener.heard.empty());
    rig.out->advance(1);
    EXPECT_EQ(rig.left(0), 0);
}

TEST(SoundListeners, AListenerMayReleaseTheSoundItHears) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 10);
    audio::Sound* other = rig.constant(1000, 10);
    ActingListener releasing([&] { sound->release(); });
    RecordingListener later;
    sound->addListener(&releasing, nullptr);
    sound->addListener(&later, nullptr);
    other->addListener(&later, nullptr);
    // All three playbacks end in the same block. The first notice releases the sound while pump is
    // still delivering it, so neither the sound nor its other listener may be used afterwards, and
    // "later" hears only the stop of the other sound.
    rig.speaker->play(sound);
    rig.speaker->play(sound);
    const audio::Channel others = rig.speaker->play(other);
    rig.out->advance(10);

    rig.speaker->pump();
    EXPECT_EQ(releasing.heard, 1) << "the second stop went with the sound";
    EXPECT_EQ(later.heard, (std::vector<audio::Channel>{others}));
}

TEST(SoundListeners, StopsCausedDuringAPumpWaitForTheNext) {
    Rig rig;
    audio::Sound* sound = rig.constant(1000, 10);
    // With a limit of one, the second play in the action replaces the first, so every notice
    // queues exactly one new stop and leaves one playback running.
    sound->setMaxPlaybacks(1);
    audio::Speaker& speaker = *rig.speaker;
    // Restarting from the notice and then replacing it keeps the chain going
    // one pump at a time instead of looping inside one pump.
    ActingListener restarting([&] {
        speaker.play(sound);
        speaker.play(sound);
    });
    sound->addListener(&restarting, nullptr);
    speaker.play(sound).stop();

    speaker.pump();
    EXPECT_EQ(restarting.heard, 1);
    speaker.pump();
    EXPECT_EQ(restarting.heard, 2);
    EXPECT_EQ(sound->playbackCount(), 1);
}

}  // namespace
