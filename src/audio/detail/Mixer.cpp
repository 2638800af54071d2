/*
 * Mixes the running playbacks into one stereo stream and keeps the records of groups, sounds and
 * stops around it. render() and skip() step the voices block by block through mixVoice(), which
 * moves their positions and ends those that run out. Stops go through end(), which frees the voice
 * and can queue a notice; pump() later moves the queued notices into _delivering and calls the
 * listeners with the mutex free. The mutex is not recursive, so a method that takes it must not be
 * called by one already holding it.
 */
#include "audio/detail/Mixer.h"

#include <algorithm>
#include <cmath>

#include "audio/ChannelListener.h"

namespace audio::detail {

// Room for the usual stops between two pumps, so that the output's thread
// seldom has to allocate when a playback runs out.
Mixer::Mixer() : _master(new ChannelGroup(*this, 1.0f)) { _notices.reserve(kMaxVoices * 2); }

Mixer::~Mixer() = default;

void Mixer::render(int16_t* out, int frames) {
    std::lock_guard<std::mutex> guard(_mutex);
    while (frames > 0) {
        const int block = std::min(frames, kBlockFrames);
        float* mix = _mix.data();
        std::fill(mix, mix + block * kOutputChannels, 0.0f);
        for (Voice& voice : _voices) {
            if (voice.active && !voice.paused) mixVoice(voice, gainOf(voice), mix, static_cast<size_t>(block));
        }
        // Limits the finished sum rather than single voices, since several quiet playbacks can
        // pass the ceiling together.
        _limiter.apply(mix, static_cast<size_t>(block));
        for (int i = 0; i < block * kOutputChannels; ++i) {
            out[i] = static_cast<int16_t>(std::lrint(std::clamp(mix[i], -32768.0f, 32767.0f)));
        }
        out += block * kOutputChannels;
        frames -= block;
    }
}

float Mixer::gainOf(const Voice& voice) const {
    const ChannelGroup& group = *voice.group;
    // A gain of exactly 0 makes mixVoice() move the playback on without decoding or mixing it.
    if (group._muted || _master->_muted) return 0.0f;
    const float gain = voice.volume * _master->_volume;
    // The master volume counts once for a playback in the master group: at 0.8 with the master at
    // 0.5 it plays at 0.4, not 0.2. In another group at 0.5 it plays at 0.2.
    return &group == _master.get() ? gain : gain * group._volume;
}

void Mixer::skip(int frames) {
    std::lock_guard<std::mutex> guard(_mutex);
    // In the blocks render() mixes in, so that playbacks end, and their stops
    // are told, in the same order whether anyone listens or not.
    while (frames > 0) {
        const int block = std::min(frames, kBlockFrames);
        for (Voice& voice : _voices) {
            // At gain 0 the mix is not touched, so null can stand in for it.
            if (voice.active && !voice.paused) mixVoice(voice, 0.0f, nullptr, static_cast<size_t>(block));
        }
        frames -= block;
    }
}

// Points straight into the samples of a decoded sound, but into the shared _decoded buffer for a
// streamed one, so those frames must be used before the next call.
const int16_t* Mixer::framesOf(Voice& voice, size_t span) {
    const Sound& sound = *voice.sound;
    if (!sound.streamed()) return sound._samples.data() + voice.position * sound._channels;
    // Seeks only after a loop or a silent stretch; in steady play the decoder already stands at
    // position. A failed seek leaves placed false, so got is 0 and the stream is dropped below.
    if (voice.stream && !voice.placed) voice.placed = voice.stream->seek(voice.position);
    const size_t got = voice.stream && voice.placed ? voice.stream->read(_decoded.data(), span) : 0;
    // Data damaged past recovery plays as silence to the playback's end, which
    // still comes on time; it is not sought into again on every block.
    if (got < span) {
        // With 100 of 256 stereo frames read, samples 200 to 511 are zeroed, which also clears
        // what another voice left in the buffer.
        std::fill(_decoded.begin() + static_cast<std::ptrdiff_t>(got * sound._channels),
                  _decoded.begin() + static_cast<std::ptrdiff_t>(span * sound._channels), 0);
        voice.stream.reset();
    }
    return _decoded.data();
}

void Mixer::mixVoice(Voice& voice, float gain, float* mix, size_t frames) {
    const Sound& sound = *voice.sound;
    size_t done = 0;
    while (done < frames) {
        // A span stops at the sound's end, so one block can hold several rounds of a short loop:
        // 100 looping frames fill a 256-frame block from its start as 100, 100 and 56. Position
        // stays below _frames here, so a span is never 0.
        const size_t span = std::min(frames - done, sound._frames - voice.position);
        // A silenced playback still moves on, so that it ends on time.
        if (gain > 0.0f) {
            float* target = mix + done * kOutputChannels;
            const int16_t* source = framesOf(voice, span);
            if (sound._channels == 1) {
                for (size_t i = 0; i < span; ++i) {
                    const float value = source[i] * gain;
                    target[2 * i] += value;
                    target[2 * i + 1] += value;
                }
            } else {
                for (size_t i = 0; i < span * 2; ++i) target[i] += source[i] * gain;
            }
        } else {
            // The decoder is left behind while position moves on, so the next audible block has to
            // seek first.
            voice.placed = false;
        }
        voice.position += span;
        done += span;
        if (voice.position == sound._frames) {
            if (!sound._loop) {
                // end() clears the voice's sound and group, so nothing may use the voice after it.
                end(voice, true);
                return;
            }
            voice.position = 0;
            // The decoder does not follow the jump by itself; this makes framesOf() seek it back
            // to frame 0.
            voice.placed = false;
        }
    }
}

Channel Mixer::handleOf(Voice& voice) {
    // The slot is the voice's index in _voices, so the reference must be to an element of that
    // array, not to a copy.
    return Channel(this, static_cast<uint32_t>(&voice - _voices.data()), voice.generation);
}

Voice* Mixer::voice(const Channel& channel) {
    if (channel._mixer != this || channel._slot >= _voices.size()) return nullptr;
    Voice& voice = _voices[channel._slot];
    // A handle made at generation 7 fails here once its playback has ended, because the voice is
    // inactive, and still fails after reuse, because the slot is then at generation 8.
    return voice.active && voice.generation == channel._generation ? &voice : nullptr;
}

void Mixer::end(Voice& voice, bool notify) {
    // Built before the fields are cleared, since it reads the sound. The generation is left alone,
    // so the notice carries a handle equal to the one play() gave.
    if (notify) _notices.push_back(Notice{voice.sound, voice.sound->_serial, handleOf(voice)});
    voice.active = false;
    voice.sound = nullptr;
    voice.group = nullptr;
    // The decoder reads the sound's own bytes, so it has to go before releaseSound() frees them.
    voice.stream.reset();
}

int Mixer::playbackCount(const Sound& sound) const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(),
                                          [&](const Voice& voice) { return voice.active && voice.sound == &sound; }));
}

bool Mixer::owns(const ChannelGroup* group) const {
    if (group == _master.get()) return true;
    return std::any_of(_groups.begin(), _groups.end(), [&](const auto& owned) { return owned.get() == group; });
}

ChannelGroup* Mixer::createGroup() {
    auto guard = lock();
    // Plain new, because the constructor is private and open to Mixer as a friend but not to
    // std::make_unique.
    _groups.emplace_back(new ChannelGroup(*this, 1.0f));
    return _groups.back().get();
}

void Mixer::stopGroup(ChannelGroup& group) {
    auto guard = lock();
    for (Voice& voice : _voices) {
        if (voice.active && voice.group == &group) end(voice, true);
    }
}

void Mixer::releaseGroup(ChannelGroup& group) {
    if (&group == _master.get()) return;
    // Stops first, or voices would keep pointers to a destroyed group. stopGroup() takes the lock
    // itself, so it has to run before the lock is taken here.
    stopGroup(group);
    auto guard = lock();
    _groups.erase(
        std::remove_if(_groups.begin(), _groups.end(), [&](const auto& owned) { return owned.get() == &group; }),
        _groups.end());
}

Sound* Mixer::addSound(std::vector<int16_t> samples, int channels) {
    auto guard = lock();
    _sounds.emplace_back(new Sound(*this, std::move(samples), channels, ++_soundsMade));
    return _sounds.back().get();
}

Sound* Mixer::addStreamedSound(std::vector<uint8_t> encoded, int channels, size_t frames) {
    auto guard = lock();
    _sounds.emplace_back(new Sound(*this, std::move(encoded), channels, frames, ++_soundsMade));
    return _sounds.back().get();
}

void Mixer::releaseSound(Sound& sound) {
    // Declared outside the locked block so that the sound's memory is freed after the mutex is
    // released and the output's thread does not wait for it.
    std::unique_ptr<Sound> released;
    {
        auto guard = lock();
        for (Voice& voice : _voices) {
            if (voice.active && voice.sound == &sound) end(voice, false);
        }
        const auto ofSound = [&](const Notice& notice) { return notice.sound == &sound; };
        _notices.erase(std::remove_if(_notices.begin(), _notices.end(), ofSound), _notices.end());
        // A listener may release the sound in the middle of a pump, so the notices already being
        // delivered must go too.
        _delivering.erase(std::remove_if(_delivering.begin(), _delivering.end(), ofSound), _delivering.end());
        const auto owned = std::find_if(_sounds.begin(), _sounds.end(),
                                        [&](const auto& candidate) { return candidate.get() == &sound; });
        if (owned == _sounds.end()) return;
        released = std::move(*owned);
        _sounds.erase(owned);
    }
}

Channel Mixer::play(Sound& sound) {
    if (&sound._mixer != this) return Channel();
    auto guard = lock();
    // Makes room for one more: with a limit of 2 and 3 playbacks running, two are ended and the
    // new one makes 2 again. Doing this before the search below also frees a slot when all were
    // busy.
    for (int count = playbackCount(sound); count >= sound._maxPlaybacks; --count) {
        Voice* oldest = nullptr;
        for (Voice& voice : _voices) {
            if (voice.active && voice.sound == &sound && (!oldest || voice.started < oldest->started)) oldest = &voice;
        }
        end(*oldest, true);
    }
    for (Voice& voice : _voices) {
        if (voice.active) continue;
        if (sound.streamed()) {
            // Opened before the voice is marked active, so a failure leaves the slot free.
            voice.stream = OggStreamDecoder::open(sound._encoded.data(), sound._encoded.size());
            if (!voice.stream) return Channel();
            // A freshly opened decoder already stands at frame 0, so the first block needs no
            // seek.
            voice.placed = true;
        }
        voice.sound = &sound;
        voice.group = _master.get();
        voice.position = 0;
        voice.volume = 1.0f;
        voice.paused = false;
        voice.active = true;
        ++voice.generation;
        voice.started = ++_playsStarted;
        return handleOf(voice);
    }
    return Channel();
}

void Mixer::stopSound(Sound& sound) {
    if (&sound._mixer != this) return;
    auto guard = lock();
    for (Voice& voice : _voices) {
        if (voice.active && voice.sound == &sound) end(voice, true);
    }
}

void Mixer::stopAll() {
    auto guard = lock();
    for (Voice& voice : _voices) {
        if (voice.active) end(voice, true);
    }
}

bool Mixer::soundAlive(const Sound* sound, uint64_t serial) const {
    // Compares addresses first and reads the serial only from sounds still owned, so a dangling
    // pointer is never followed. The serial tells a new sound apart from a released one that had
    // the same address.
    return std::any_of(_sounds.begin(), _sounds.end(),
                       [&](const auto& owned) { return owned.get() == sound && owned->_serial == serial; });
}

bool Mixer::popNotice(Notice& notice, Listeners& listeners) {
    auto guard = lock();
    if (_delivering.empty()) return false;
    // The notice and the listener list are copied out, so pump() can go through them unlocked
    // while listeners add or remove entries.
    notice = _delivering.front();
    _delivering.pop_front();
    // A notice still queued always has its sound: releasing a sound drops them.
    listeners = notice.sound->_listeners;
    return true;
}

bool Mixer::stillListening(const Notice& notice, ChannelListener* listener, void*& userData) const {
    auto guard = lock();
    if (!soundAlive(notice.sound, notice.serial)) return false;
    const Listeners& current = notice.sound->_listeners;
    const auto found =
        std::find_if(current.begin(), current.end(), [&](const auto& entry) { return entry.first == listener; });
    if (found == current.end()) return false;
    // Read afresh rather than from the copied list, since the listener may have been added again
    // with other data.
    userData = found->second;
    return true;
}

void Mixer::pump() {
    {
        auto guard = lock();
        // Only stops queued by now are delivered; those the listeners cause go into _notices and
        // wait, so a listener that keeps restarting and stopping a sound cannot hold the loop
        // forever. Clearing the vector keeps its reserved room.
        _delivering.insert(_delivering.end(), _notices.begin(), _notices.end());
        _notices.clear();
    }
    Notice notice;
    Listeners listeners;
    while (popNotice(notice, listeners)) {
        // Earlier listeners may have removed later ones or released the sound.
        for (const auto& entry : listeners) {
            void* userData = nullptr;
            if (stillListening(notice, entry.first, userData))
                entry.first->onChannelStopPlaying(notice.channel, userData);
        }
    }
}

}  // namespace audio::detail
