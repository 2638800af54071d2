#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "frw/callback/listener.h"
#include "frw/snd/soundset.h"

namespace audio {
class ChannelGroup;
class NullOutput;
class Output;
class Speaker;
}  // namespace audio

namespace frw {
namespace callback {
class manager;
}

namespace snd {

// Plays the game's music and effects by id from a registered table of sound
// sets. Music and effects play in two groups that stop, mute and take a volume
// as a whole. The manager suspends audio on PauseOn and brings it back sixty
// updates after PauseOff. Unknown ids, sets that are not loaded and sets
// without a playback are ignored everywhere; nothing fails loudly. Engine
// thread only.
class manager : public frw::callback::listener {
public:
    // The manager; the first call creates it on the output chosen by useOutput().
    static manager* getInstance();
    // Deletes the manager (the next getInstance() makes a new one). The files
    // of loaded sets are closed through the file manager, so call it while
    // that exists; otherwise they stay in memory until the process ends.
    static void destroy();
    // Chooses the output of the next manager's speaker: a host with an audio
    // device hands one over (an audio::SdlOutput) before the first
    // getInstance(). Without one, or when it cannot be started, the speaker
    // mixes into a null output that nobody hears.
    static void useOutput(std::unique_ptr<audio::Output> output);
    // Mixes the next `seconds` of audio when the manager exists and plays into
    // its null output, so a run without a device keeps the timing of a real
    // one (sounds end, their stop notices arrive); otherwise does nothing.
    // Hosts call it once per frame with the frame's time. Without mix the
    // sounds only move on (nothing is mixed or decoded): nobody listens.
    static void advanceNullOutput(double seconds, bool mix = true);

    // Leaves the pause kinds, stops everything, unloads every set.
    ~manager() override;

    // PauseOn suspends the output at once; PauseOff starts the countdown to resuming.
    void onCallback(frw::callback::manager* kind) override;
    // Once per frame: counts down a pending resume (a fixed step per call; the
    // sixtieth call after PauseOff resumes), delivers the kit's stop notices
    // and unloads the on-demand sets whose playback stopped. Does nothing
    // while suspended.
    virtual void update();
    // Loads the set if needed and starts a playback: effects always, music only
    // when it is not already playing (a running music is not restarted).
    virtual void play(unsigned int id);
    // Stops every playback of the sound and forgets the last one.
    virtual void stop(unsigned int id);
    // Hold and continue the last playback of an effect or of a music.
    virtual void pauseSfx(unsigned int id);
    virtual void resumeSfx(unsigned int id);
    virtual void pauseMusic(unsigned int id);
    virtual void resumeMusic(unsigned int id);
    // The same for the music started last; nothing before any music.
    virtual void pauseCurrentMusic();
    virtual void resumeCurrentMusic();
    // True while the last playback of the sound exists (paused or not).
    virtual bool isPlay(unsigned int id);
    // Stop a whole group and forget the last playback of every set of its type.
    virtual void stopSfx();
    virtual void stopMusic();
    // Registers `count` consecutive sets of `table`, loading the preloaded
    // ones. A set whose id is registered already for its type is skipped
    // unless it is on-demand, which takes the id over. The sets must outlive
    // the manager.
    virtual void loadSoundSets(soundset* table, int count);
    // Releases a set's kit sound and file; it stays registered and play() loads it again.
    virtual void unloadSoundSet(soundset* set);
    // Volume (0..1) of the sound's last playback.
    virtual void setVolume(unsigned int id, float v);
    // Volume (0..1) of both groups: 0 silences the game, 1 is full.
    virtual void masterVolume(float v);

    // The registered set of that id, or null; find() looks among the effects first.
    soundset* findSfx(unsigned int id);
    soundset* findMusic(unsigned int id);
    soundset* find(unsigned int id);

    // The null output the speaker mixes into, or null when it plays into the
    // output a host chose. Tests read the mixed samples from it.
    audio::NullOutput* nullOutput() const { return _nullOutput; }

    // On-demand sets whose playback stopped, unloaded by the next update().
    // Filled only by setListener, during update() (the kit's notices arrive
    // from its pump there), so it needs no lock.
    static std::vector<soundset*> _toUnload;

private:
    manager();
    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;

    // Makes the set's kit sound from its file; false (set left unloaded) when
    // the file is missing or is not a sound the kit can decode.
    bool load(soundset* set);
    // Stops a group and forgets the last playback of every set in `sets`.
    void stopGroup(audio::ChannelGroup* group, std::map<unsigned int, soundset*>& sets);

    std::unique_ptr<audio::Speaker> _speaker;
    audio::ChannelGroup* _musicGroup;
    audio::ChannelGroup* _sfxGroup;
    std::map<unsigned int, soundset*> _sfx;
    std::map<unsigned int, soundset*> _music;
    // Id of the music started last; -1 before any.
    int32_t _currentMusic;
    // Seconds left before a resume, counted down by update().
    float _resumeDelay;
    // 0 running, 1 suspended, 2 resuming.
    int32_t _pauseState;
    audio::NullOutput* _nullOutput;

    static manager* _instance;
};

}  // namespace snd
}  // namespace frw
