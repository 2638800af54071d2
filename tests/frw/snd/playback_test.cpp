/*
 * Plays the game's sounds through the null output and checks what is running, what stays loaded
 * and how loud the mixed samples are. Time passes only when a test advances it: rig.frame() runs
 * the manager's update first and then mixes a sixtieth of a second. That order matters because
 * unloading and the end of a suspension happen in the update, so their effect shows one frame
 * after the cause. Music and effects follow different rules for repeated plays and for unloading.
 */
#include <gtest/gtest.h>

#include "SoundRig.h"

namespace {

using sndtest::kTonePeak;
using sndtest::SoundRig;

constexpr unsigned kMapMusic = 2;     // loops
constexpr unsigned kResultMusic = 6;  // plays once
// The two effects. In the game's table ids up to 8 are music and higher ones are effects.
constexpr unsigned kTap = 10;
constexpr unsigned kBurst = 13;

// The game's table over a package holding four of its sounds.
class SoundPlayback : public ::testing::Test {
protected:
    // The files must exist before the table is registered, because registration preloads the
    // effects. The music is read when it is first played.
    SoundPlayback() {
        rig.put("/Sounds/Music/Mappa.ogg", sndtest::toneOgg(0.2));
        rig.put("/Sounds/Music/Result.ogg", sndtest::toneOgg(0.1));
        rig.put("/Sounds/Fx/Menu/Tap.ogg", sndtest::toneOgg(0.1));
        rig.put("/Sounds/Fx/Game/BolleEsplodono.ogg", sndtest::toneOgg(0.1));
        rig.registerGameTable();
    }

    frw::snd::manager* snd() { return rig.snd(); }
    // Counts the playbacks of a loaded set; an unknown id or an unloaded set gives 0 instead of a
    // null access.
    int playbacks(unsigned id) {
        const frw::snd::soundset* set = snd()->find(id);
        return set && set->loaded() ? set->_instance->_sound->playbackCount() : 0;
    }
    // Expects an id from the table, since find() gives null for others.
    bool loaded(unsigned id) { return snd()->find(id)->loaded(); }

    SoundRig rig;
};

TEST_F(SoundPlayback, MusicStartsOnceWhileEffectsOverlapUpToTwo) {
    const struct {
        unsigned id;
        int plays;
        int expected;
    } cases[] = {
        {kMapMusic, 1, 1}, {kMapMusic, 2, 1}, {kTap, 1, 1}, {kTap, 2, 2}, {kTap, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << ", plays " << c.plays);
        snd()->play(c.id);
        // The channel of the first play is the reference: if it is unchanged after the second one,
        // the music was left running and not started anew.
        const audio::Channel first = snd()->find(c.id)->_instance->_channel;
        for (int i = 1; i < c.plays; ++i) snd()->play(c.id);
        EXPECT_EQ(playbacks(c.id), c.expected);
        EXPECT_TRUE(snd()->isPlay(c.id));
        if (c.id == kMapMusic) {
            EXPECT_EQ(snd()->find(c.id)->_instance->_channel, first) << "music restarted";
        }
        // Both groups are stopped so that the next case counts its playbacks from zero.
        snd()->stopSfx();
        snd()->stopMusic();
    }
}

TEST_F(SoundPlayback, OnDemandMusicIsUnloadedInTheUpdateAfterItEnds) {
    EXPECT_FALSE(loaded(kResultMusic));
    snd()->play(kResultMusic);
    ASSERT_TRUE(loaded(kResultMusic));
    int frames = 0;
    // The limit of 60 frames ends the test if the music never stops.
    while (snd()->isPlay(kResultMusic) && frames < 60) {
        EXPECT_GT(rig.frame(), 0);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "0.1 s at 60 frames a second";
    EXPECT_TRUE(loaded(kResultMusic)) << "unloaded before the update";
    // The sixth frame ended the music after its own update had run, so this frame's update is the
    // first that can unload it.
    rig.frame();
    EXPECT_FALSE(loaded(kResultMusic));

    snd()->play(kResultMusic);
    EXPECT_TRUE(snd()->isPlay(kResultMusic)) << "an unloaded set loads again";
}

TEST_F(SoundPlayback, LoopingMusicAndEffectsStayLoaded) {
    snd()->play(kMapMusic);
    snd()->play(kTap);
    // Thirty frames are 0.5 s, longer than the 0.2 s music and the 0.1 s effect. The music has
    // wrapped by then, and the effect has ended but keeps its sound.
    for (int i = 0; i < 30; ++i) rig.frame();
    EXPECT_TRUE(snd()->isPlay(kMapMusic));
    EXPECT_FALSE(snd()->isPlay(kTap));
    EXPECT_TRUE(loaded(kMapMusic));
    EXPECT_TRUE(loaded(kTap));
}

TEST_F(SoundPlayback, MusicStartedAgainBeforeTheUpdateKeepsPlaying) {
    snd()->play(kMapMusic);
    rig.frame();
    // Stopped music is unloaded in the next update. Playing it again before then must prevent
    // that, and three frames are run to see that no later update unloads it.
    snd()->stopMusic();
    snd()->play(kMapMusic);
    for (int i = 0; i < 3; ++i) EXPECT_GT(rig.frame(), 0);
    EXPECT_TRUE(snd()->isPlay(kMapMusic));
    EXPECT_TRUE(loaded(kMapMusic));
}

TEST_F(SoundPlayback, StoppingOneGroupLeavesTheOther) {
    const struct {
        const char* name;
        // A member function pointer lets one loop body test both stop calls.
        void (frw::snd::manager::*stop)();
        bool musicPlays, effectPlays;
    } cases[] = {
        {"stopMusic", &frw::snd::manager::stopMusic, false, true},
        {"stopSfx", &frw::snd::manager::stopSfx, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        snd()->play(kMapMusic);
        snd()->play(kTap);
        (snd()->*c.stop)();
        EXPECT_EQ(snd()->isPlay(kMapMusic), c.musicPlays);
        EXPECT_EQ(snd()->isPlay(kTap), c.effectPlays);
        snd()->stop(kMapMusic);
        snd()->stop(kTap);
        EXPECT_FALSE(snd()->isPlay(kMapMusic));
        EXPECT_FALSE(snd()->isPlay(kTap));
    }
}

TEST_F(SoundPlayback, CommandsWithoutAPlaybackDoNothing) {
    snd()->pauseCurrentMusic();
    snd()->pauseMusic(kMapMusic);
    snd()->pauseSfx(kTap);
    snd()->setVolume(kTap, 0.0f);
    snd()->stop(kMapMusic);
    snd()->play(99);
    snd()->stop(99);
    EXPECT_FALSE(snd()->isPlay(99));
    EXPECT_FALSE(snd()->isPlay(kMapMusic));

    snd()->play(kMapMusic);
    snd()->play(kTap);
    // Both tones have the same pitch and start in the same frame, so their peaks add up: 2 *
    // 8191.75 = 16383.5. A remaining pause or zero volume would take one of them out of the sum.
    EXPECT_NEAR(rig.frame(), 2 * kTonePeak, 0.05 * kTonePeak) << "an earlier pause or volume lingered";
}

TEST_F(SoundPlayback, PausedPlaybacksHoldAndContinue) {
    snd()->play(kMapMusic);
    snd()->pauseCurrentMusic();
    EXPECT_EQ(rig.frame(), 0);
    // A paused playback still counts as playing.
    EXPECT_TRUE(snd()->isPlay(kMapMusic));
    snd()->resumeCurrentMusic();
    EXPECT_GT(rig.frame(), 0);

    // The music has to be gone, or it would hide whether the effect is silent.
    snd()->stopMusic();
    snd()->play(kTap);
    snd()->pauseSfx(kTap);
    EXPECT_EQ(rig.frame(), 0);
    snd()->resumeSfx(kTap);
    EXPECT_GT(rig.frame(), 0);
}

// The two volumes multiply: 0.5 * 0.5 leaves a quarter of the tone's peak, about 2048.
TEST_F(SoundPlayback, VolumesReachTheMixedSamples) {
    const struct {
        unsigned id;
        float master, playback, expected;
    } cases[] = {
        {kMapMusic, 1.0f, 1.0f, 1.0f}, {kMapMusic, 0.0f, 1.0f, 0.0f}, {kMapMusic, 0.5f, 1.0f, 0.5f},
        {kTap, 0.5f, 1.0f, 0.5f},      {kTap, 1.0f, 0.5f, 0.5f},      {kBurst, 0.5f, 0.5f, 0.25f},
        {kBurst, 0.0f, 1.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << ", master " << c.master << ", playback " << c.playback);
        snd()->masterVolume(c.master);
        snd()->play(c.id);
        // The volume belongs to a running playback, so it is set after play(); before it, the call
        // would have no effect.
        snd()->setVolume(c.id, c.playback);
        EXPECT_NEAR(rig.frame(), c.expected * kTonePeak, 0.05 * kTonePeak);
        snd()->stop(c.id);
    }
}

TEST_F(SoundPlayback, SilentUntilTheSixtiethUpdateAfterPauseOff) {
    snd()->play(kMapMusic);
    EXPECT_GT(rig.frame(), 0);
    SoundRig::pauseOn();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rig.frame(), 0) << "suspended";
    SoundRig::pauseOff();
    // Updates 1 to 59 after the resume stay silent. The 60th comes before the audio of its own
    // frame, so that frame is already heard.
    for (int update = 1; update < 60; ++update) ASSERT_EQ(rig.frame(), 0) << "update " << update;
    EXPECT_GT(rig.frame(), 0) << "update 60";
    EXPECT_TRUE(snd()->isPlay(kMapMusic));
}

TEST_F(SoundPlayback, StoppedMusicWaitsForTheEndOfTheSuspension) {
    snd()->play(kMapMusic);
    rig.frame();
    SoundRig::pauseOn();
    snd()->stopMusic();
    for (int i = 0; i < 5; ++i) rig.frame();
    // Updates during the suspension do not unload the stopped music. The first one after it does,
    // without waiting for the 60 silent updates.
    EXPECT_TRUE(loaded(kMapMusic));
    SoundRig::pauseOff();
    rig.frame();
    EXPECT_FALSE(loaded(kMapMusic));
}

// Music is decoded as it plays, effects are decoded whole; a run that mixes
// nothing (headless, nobody listening) still plays both out on time.
TEST_F(SoundPlayback, MusicIsStreamedAndUnmixedFramesKeepTheSoundsTime) {
    snd()->play(kResultMusic);
    snd()->play(kTap);
    EXPECT_TRUE(snd()->find(kResultMusic)->_instance->_sound->streamed());
    EXPECT_FALSE(snd()->find(kTap)->_instance->_sound->streamed());
    int frames = 0;
    while ((snd()->isPlay(kResultMusic) || snd()->isPlay(kTap)) && frames < 60) {
        snd()->update();
        // With false the output moves the sounds forward but mixes nothing, so the samples stay
        // zero while both sounds still end after 0.1 * 60 = 6 frames.
        frw::snd::manager::advanceNullOutput(1.0 / 60.0, false);
        for (int16_t s : snd()->nullOutput()->samples()) ASSERT_EQ(s, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "0.1 s at 60 frames a second";
    snd()->play(kResultMusic);
    EXPECT_GT(rig.frame(), 0) << "mixed again once asked";
}

}  // namespace
