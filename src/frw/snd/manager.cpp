/*
 * Plays music and sound effects from registered sound sets through one speaker. loadSoundSets()
 * files the sets by id in _sfx or _music; load() opens a set's file and creates its sound, at
 * registration for preloaded sets or else on the first play(). play() remembers the latest
 * playback in the set's instance, and the pause, resume and volume calls for an id act on that
 * channel. update() must be called regularly: it pumps the speaker, unloads queued sets and counts
 * down the delay after an application pause, which arrives through onCallback().
 */
#include "frw/snd/manager.h"

#include <algorithm>
#include <cstddef>

#include "audio/Speaker.h"
#include "audio/headless/NullOutput.h"
#include "engine/platform/FileWarning.h"
#include "frw/callback/manager.h"
#include "frw/file/manager.h"

namespace frw {
namespace snd {

manager* manager::_instance = nullptr;
// Sets waiting for a coming update() to unload them; the pointers are not owned.
std::vector<soundset*> manager::_toUnload;

namespace {

constexpr int32_t kRunning = 0;
constexpr int32_t kSuspended = 1;
constexpr int32_t kResuming = 2;

// Audio comes back this long after the application returns, counted in
// fixed steps of one update each.
constexpr float kResumeDelay = 1.0f;
constexpr float kResumeStep = 1.0f / 60.0f;

constexpr int kMusicPlaybacks = 1;
constexpr int kSfxPlaybacks = 2;
constexpr int kStreamCapacity = 16384;

// The output the next manager's speaker takes; empty for the null output.
std::unique_ptr<audio::Output>& chosenOutput() {
    static std::unique_ptr<audio::Output> output;
    return output;
}

// The last playback of a loaded set; a null channel otherwise.
audio::Channel lastPlayback(const soundset* set) {
    return set && set->_instance ? set->_instance->_channel : audio::Channel();
}

}  // namespace

manager* manager::getInstance() {
    if (!_instance) _instance = new manager();
    return _instance;
}

void manager::destroy() {
    delete _instance;
    _instance = nullptr;
}

void manager::useOutput(std::unique_ptr<audio::Output> output) { chosenOutput() = std::move(output); }

void manager::advanceNullOutput(double seconds, bool mix) {
    if (!_instance || !_instance->_nullOutput) return;
    _instance->_nullOutput->setMixes(mix);
    _instance->_nullOutput->advanceTime(seconds);
}

manager::manager()
    : _musicGroup(nullptr),
      _sfxGroup(nullptr),
      _currentMusic(-1),
      _resumeDelay(kResumeDelay),
      _pauseState(kRunning),
      _nullOutput(nullptr) {
    // The chosen output is moved out, so a manager created later gets the null output unless
    // useOutput() is called again.
    if (chosenOutput()) _speaker = audio::Speaker::create(std::move(chosenOutput()));
    if (!_speaker) {
        auto silent = std::make_unique<audio::NullOutput>();
        _nullOutput = silent.get();
        _speaker = audio::Speaker::create(std::move(silent));
    }
    _musicGroup = _speaker->createGroup();
    _sfxGroup = _speaker->createGroup();
    *callback::manager::PauseOn() += this;
    *callback::manager::PauseOff() += this;
}

manager::~manager() {
    *callback::manager::PauseOn() -= this;
    *callback::manager::PauseOff() -= this;
    _musicGroup->stop();
    _sfxGroup->stop();
    _speaker->stopAll();
    for (auto& entry : _sfx) unloadSoundSet(entry.second);
    for (auto& entry : _music) unloadSoundSet(entry.second);
    _sfx.clear();
    _music.clear();
    _toUnload.clear();
    _musicGroup->release();
    _sfxGroup->release();
    // Last, because the sounds and groups released above were created by it.
    _speaker.reset();
}

void manager::onCallback(callback::manager* kind) {
    if (kind == callback::manager::PauseOn()) {
        _speaker->suspend();
        _pauseState = kSuspended;
    } else if (kind == callback::manager::PauseOff()) {
        // Sound does not return here: update() counts the delay down. Another pause during the
        // countdown suspends again, and the next return starts it from the full delay.
        _pauseState = kResuming;
        _resumeDelay = kResumeDelay;
    }
}

void manager::update() {
    // While suspended nothing is pumped and queued sets stay queued.
    if (_pauseState == kSuspended) return;
    if (_pauseState == kResuming) {
        // Counts calls, not time: 60 updates make one second at 60 per second but two at 30.
        _resumeDelay -= kResumeStep;
        // Sixty float steps of 1/60 leave a crumb above zero; half a step
        // makes the sixtieth call the one that resumes.
        if (_resumeDelay < kResumeStep * 0.5f) {
            _resumeDelay = kResumeDelay;
            _speaker->resume();
            _pauseState = kRunning;
        }
    }
    _speaker->pump();
    std::vector<soundset*> due;
    // unloadSoundSet() erases from _toUnload, so the loop runs over a separate list; sets queued
    // meanwhile wait for the next update().
    due.swap(_toUnload);
    for (soundset* set : due) {
        // Played again after the stop that queued it: still in use.
        if (set->_instance && set->_instance->_sound->playbackCount() > 0) continue;
        unloadSoundSet(set);
    }
}

void manager::play(unsigned int id) {
    soundset* set = find(id);
    if (!set) return;
    // Preloads may run before the asset folder is known; a sound is missing once it is asked for.
    if (!load(set)) return engine::warnUnusableFile(set->_file ? set->_file : "", "silent");
    soundinstance& instance = *set->_instance;
    const bool music = set->_type == kTypeMusic;
    // Asking for music that is already playing lets it go on instead of restarting it.
    if (music && instance._channel.isPlaying()) return;
    const audio::Channel channel = _speaker->play(instance._sound);
    if (!channel) return;
    channel.setGroup(music ? _musicGroup : _sfxGroup);
    // Recorded only after a playback has started, so a failed play() leaves the previous music as
    // current.
    if (music) _currentMusic = static_cast<int32_t>(id);
    instance._channel = channel;
}

void manager::stop(unsigned int id) {
    soundset* set = find(id);
    if (!set || !set->_instance || !set->_instance->_channel) return;
    // Addresses the sound, not the remembered channel, since an effect may have two playbacks and
    // _channel knows just the latest.
    _speaker->stopSound(set->_instance->_sound);
    set->_instance->_channel = audio::Channel();
}

void manager::pauseSfx(unsigned int id) { lastPlayback(findSfx(id)).pause(); }

void manager::resumeSfx(unsigned int id) { lastPlayback(findSfx(id)).resume(); }

void manager::pauseMusic(unsigned int id) { lastPlayback(findMusic(id)).pause(); }

void manager::resumeMusic(unsigned int id) { lastPlayback(findMusic(id)).resume(); }

void manager::pauseCurrentMusic() {
    if (_currentMusic != -1) pauseMusic(static_cast<unsigned int>(_currentMusic));
}

void manager::resumeCurrentMusic() {
    if (_currentMusic != -1) resumeMusic(static_cast<unsigned int>(_currentMusic));
}

bool manager::isPlay(unsigned int id) { return lastPlayback(find(id)).isPlaying(); }

void manager::stopGroup(audio::ChannelGroup* group, std::map<unsigned int, soundset*>& sets) {
    group->stop();
    for (auto& entry : sets) {
        // The remembered channels are cleared so that later pause or volume calls do not address
        // stopped playbacks.
        if (entry.second->_instance) entry.second->_instance->_channel = audio::Channel();
    }
}

void manager::stopSfx() { stopGroup(_sfxGroup, _sfx); }

void manager::stopMusic() { stopGroup(_musicGroup, _music); }

void manager::loadSoundSets(soundset* table, int count) {
    if (!table) return;
    for (int i = 0; i < count; ++i) {
        // The maps keep pointers into the caller's table, so it must outlive its registration
        // here.
        soundset* set = &table[i];
        std::map<unsigned int, soundset*>* sets = nullptr;
        if (set->_type == kTypeMusic) sets = &_music;
        if (set->_type == kTypeSfx) sets = &_sfx;
        if (!sets) continue;
        const auto registered = sets->find(set->_id);
        if (registered != sets->end()) {
            // A taken id stays with its first set unless the newcomer is on demand, which replaces
            // it.
            if (!set->_onDemand) continue;
            // The set that gave up the id must not keep a sound nobody can reach.
            if (registered->second != set) unloadSoundSet(registered->second);
        }
        (*sets)[set->_id] = set;
        // A failed preload is ignored; play() calls load() again.
        if (set->_preload) load(set);
    }
}

bool manager::load(soundset* set) {
    if (set->_instance) return true;
    file::manager* files = file::manager::getInstance();
    if (!files || !set->_file) return false;
    file::StreamFile* stream = files->open(set->_file, "rb", nullptr, kStreamCapacity);
    if (!stream) return false;
    // Music plays long and is decoded as it plays; effects are decoded whole, ready at once.
    const size_t length = static_cast<size_t>(stream->length());
    audio::Sound* sound = set->_type == kTypeMusic ? _speaker->createStreamedSound(stream->buffer(), length)
                                                   : _speaker->createSound(stream->buffer(), length);
    if (!sound) {
        files->close(stream);
        return false;
    }
    sound->setLoop(set->_loop);
    sound->setMaxPlaybacks(set->_type == kTypeMusic ? kMusicPlaybacks : kSfxPlaybacks);
    if (set->_onDemand) sound->addListener(&set->_stopListener, _speaker.get());
    set->_stream = stream;
    set->_instance.reset(new soundinstance{sound, audio::Channel()});
    return true;
}

void manager::unloadSoundSet(soundset* set) {
    if (!set) return;
    // Leaves the queue even when nothing is loaded, so update() does not come back to this set.
    _toUnload.erase(std::remove(_toUnload.begin(), _toUnload.end(), set), _toUnload.end());
    if (!set->_instance) return;
    audio::Sound* sound = set->_instance->_sound;
    sound->removeListener(&set->_stopListener);
    // Released before the stream is closed, because the sound was created from the stream's
    // buffer.
    sound->release();
    file::manager::close(set->_stream);
    set->_stream = nullptr;
    // An empty _instance marks the set as not loaded, so the next play() loads it again.
    set->_instance.reset();
}

void manager::setVolume(unsigned int id, float v) { lastPlayback(find(id)).setVolume(v); }

void manager::masterVolume(float v) {
    _musicGroup->setVolume(v);
    _sfxGroup->setVolume(v);
}

soundset* manager::findSfx(unsigned int id) {
    const auto found = _sfx.find(id);
    return found == _sfx.end() ? nullptr : found->second;
}

soundset* manager::findMusic(unsigned int id) {
    const auto found = _music.find(id);
    return found == _music.end() ? nullptr : found->second;
}

soundset* manager::find(unsigned int id) {
    // Effects are searched first, so an id used in both maps means the effect here; the music is
    // then reached through pauseMusic() and resumeMusic().
    soundset* set = findSfx(id);
    return set ? set : findMusic(id);
}

}  // namespace snd
}  // namespace frw
