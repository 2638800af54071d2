/*
 * Checks how sound tables are registered, what happens with damaged files and which output the
 * manager picks. Effects are read at registration and music at its first play, so a bad file can
 * show up at either moment. The manager works on the table entries themselves and not on copies,
 * which is why the tests compare addresses and look at the entries for their loaded state. Each
 * rig or destroy() call ends one manager, and the next getInstance() makes a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SoundRig.h"

namespace {

using frw::snd::kFlagOnDemand;
using frw::snd::kFlagPreload;
using frw::snd::kTypeMusic;
using frw::snd::kTypeSfx;
using frw::snd::soundset;
using sndtest::SoundRig;

TEST(SoundRegistration, PreloadsEffectsAndLoadsMusicOnDemand) {
    SoundRig rig;
    for (int i = 0; i < kSoundTableSize; ++i) rig.put(gameSoundTable()[i]._file, sndtest::toneOgg(0.05));
    rig.registerGameTable();
    for (unsigned id = 0; id < kSoundTableSize; ++id) {
        SCOPED_TRACE(id);
        const bool music = id <= 8;
        frw::snd::soundset* set = music ? rig.snd()->findMusic(id) : rig.snd()->findSfx(id);
        ASSERT_NE(set, nullptr);
        // Checked before play(), which would load the music as well.
        EXPECT_EQ(set->loaded(), !music);
        rig.snd()->play(id);
        EXPECT_TRUE(rig.snd()->isPlay(id));
    }
}

TEST(SoundRegistration, RepeatedIdsKeepTheFirstUnlessOnDemand) {
    soundset table[] = {
        {1, "/a.ogg", kTypeSfx, false, kFlagPreload},    {1, "/b.ogg", kTypeSfx, false, kFlagPreload},
        {2, "/a.ogg", kTypeMusic, true, kFlagOnDemand},  {2, "/b.ogg", kTypeMusic, true, kFlagOnDemand},
        {1, "/b.ogg", kTypeMusic, false, kFlagOnDemand},
    };
    SoundRig rig;
    rig.put("/a.ogg", sndtest::toneOgg(0.05));
    rig.put("/b.ogg", sndtest::toneOgg(0.05));
    // The first call registers three entries, and playing id 2 loads its sound. The second call
    // then meets an on-demand set that is loaded and playing: the new entry takes its place, and
    // the old one is stopped and unloaded. For the preloaded id 1 the first entry wins. Ids are
    // separate for music and effects, so id 1 can exist in both.
    rig.snd()->loadSoundSets(table, 3);
    rig.snd()->play(2);
    ASSERT_TRUE(table[2].loaded());
    rig.snd()->loadSoundSets(table + 3, 2);

    EXPECT_EQ(rig.snd()->findSfx(1), &table[0]);
    EXPECT_FALSE(table[1].loaded()) << "a skipped set is not preloaded";
    EXPECT_EQ(rig.snd()->findMusic(2), &table[3]);
    EXPECT_FALSE(table[2].loaded()) << "the replaced set keeps its sound";
    EXPECT_FALSE(rig.snd()->isPlay(2));
    EXPECT_EQ(rig.snd()->find(1), &table[0]) << "effects are looked up first";
    EXPECT_EQ(rig.snd()->findMusic(1), &table[4]);
}

TEST(SoundRegistration, UnreadableFilesLeaveTheSetUnloaded) {
    const std::string ogg = sndtest::toneOgg(0.1);
    // The last two start as a real Ogg file: one ends after 60 bytes, the other keeps 200 bytes
    // and has the rest overwritten at full length.
    const struct {
        const char* name;
        bool present;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"empty", true, ""},
        {"text", true, "not a sound at all"},
        {"truncated", true, ogg.substr(0, 60)},
        {"body damaged", true, ogg.substr(0, 200) + std::string(ogg.size() - 200, '\x5a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoundRig rig;
        if (c.present) {
            rig.put("/Sounds/Music/Mappa.ogg", c.bytes);
            rig.put("/Sounds/Fx/Menu/Tap.ogg", c.bytes);
        }
        rig.put("/Sounds/Fx/Game/BolleEsplodono.ogg", ogg);
        rig.registerGameTable();
        // One music id and one effect id, so both loading at play and loading at registration meet
        // the bad file.
        for (unsigned id : {2u, 10u}) {
            rig.snd()->play(id);
            EXPECT_FALSE(rig.snd()->find(id)->loaded()) << id;
            EXPECT_FALSE(rig.snd()->isPlay(id)) << id;
        }
        EXPECT_EQ(rig.frame(), 0);
        rig.snd()->play(13);
        EXPECT_GT(rig.frame(), 0) << "a sound file beside a broken one still plays";
    }
}

// An output that only records whether it was started.
struct FakeOutput : audio::Output {
    FakeOutput(bool opens, bool* started) : _opens(opens), _started(started) {}
    // The result tells the manager whether the output opened; on false it falls back to the null
    // output.
    bool start(audio::Source&) override {
        *_started = _opens;
        return _opens;
    }
    void setPaused(bool) override {}

    bool _opens;
    bool* _started;
};

TEST(SoundOutput, HostOutputOrNullOutput) {
    const struct {
        const char* name;
        bool chosen, opens, silent;
    } cases[] = {
        {"nothing chosen", false, false, true},
        {"device opens", true, true, false},
        {"device fails", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool started = false;
        // The choice must come before getInstance(), since the output is started when the manager
        // is created.
        if (c.chosen) frw::snd::manager::useOutput(std::make_unique<FakeOutput>(c.opens, &started));
        EXPECT_EQ(frw::snd::manager::getInstance()->nullOutput() != nullptr, c.silent);
        EXPECT_EQ(started, c.chosen && c.opens);
        // Must do nothing when a host output is in use and there is no null output.
        frw::snd::manager::advanceNullOutput(0.5);
        frw::snd::manager::destroy();
    }
    // No manager exists at this point, and the call must cope with that too.
    frw::snd::manager::advanceNullOutput(0.5);
    EXPECT_NE(frw::snd::manager::getInstance()->nullOutput(), nullptr) << "a chosen output serves one manager";
    frw::snd::manager::destroy();
}

}  // namespace
