/*
 * Holds a sound's samples or encoded data along with the settings the mixer reads while it plays.
 * Setters and getters take the mixer's lock, since the output's thread may be mixing this sound at
 * the same moment. Ending playbacks and destroying the sound are left to the mixer.
 */
#include "audio/Sound.h"

#include <algorithm>

#include "audio/Format.h"
#include "audio/detail/Mixer.h"

namespace audio {

// The frame count is read from the member, as the parameter has been moved from by then; 44100
// stereo samples give 22050 frames, one second.
Sound::Sound(detail::Mixer& mixer, std::vector<int16_t> samples, int channels, uint64_t serial)
    : _mixer(mixer),
      _samples(std::move(samples)),
      _channels(channels),
      _frames(_samples.size() / channels),
      _serial(serial),
      _maxPlaybacks(kMaxVoices) {}

Sound::Sound(detail::Mixer& mixer, std::vector<uint8_t> encoded, int channels, size_t frames, uint64_t serial)
    : _mixer(mixer),
      _encoded(std::move(encoded)),
      _channels(channels),
      _frames(frames),
      _serial(serial),
      _maxPlaybacks(kMaxVoices) {}

void Sound::setLoop(bool loop) {
    auto guard = _mixer.lock();
    _loop = loop;
}

bool Sound::loop() const {
    auto guard = _mixer.lock();
    return _loop;
}

void Sound::setMaxPlaybacks(int count) {
    auto guard = _mixer.lock();
    // A count of 0 becomes 1, and 100 becomes kMaxVoices, 64. Playbacks already above a lowered
    // limit run on until the next play trims them.
    _maxPlaybacks = std::clamp(count, 1, kMaxVoices);
}

int Sound::maxPlaybacks() const {
    auto guard = _mixer.lock();
    return _maxPlaybacks;
}

int Sound::playbackCount() const {
    auto guard = _mixer.lock();
    return _mixer.playbackCount(*this);
}

void Sound::addListener(ChannelListener* listener, void* userData) {
    if (!listener) return;
    auto guard = _mixer.lock();
    for (auto& entry : _listeners) {
        if (entry.first == listener) {
            entry.second = userData;
            return;
        }
    }
    _listeners.emplace_back(listener, userData);
}

void Sound::removeListener(ChannelListener* listener) {
    auto guard = _mixer.lock();
    _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(),
                                    [&](const auto& entry) { return entry.first == listener; }),
                     _listeners.end());
}

void Sound::release() { _mixer.releaseSound(*this); }

}  // namespace audio
