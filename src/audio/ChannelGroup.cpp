/*
 * Guards the group's volume and mute with the mixer's lock, because mixing reads both; stop and
 * release pass straight to the mixer, which takes the lock itself.
 */
#include "audio/ChannelGroup.h"

#include "audio/detail/Mixer.h"

namespace audio {

void ChannelGroup::setVolume(float volume) {
    auto guard = _mixer.lock();
    _volume = detail::clampVolume(volume);
}

float ChannelGroup::volume() const {
    auto guard = _mixer.lock();
    return _volume;
}

void ChannelGroup::setMute(bool muted) {
    auto guard = _mixer.lock();
    _muted = muted;
}

bool ChannelGroup::isMuted() const {
    auto guard = _mixer.lock();
    return _muted;
}

void ChannelGroup::stop() { _mixer.stopGroup(*this); }

void ChannelGroup::release() { _mixer.releaseGroup(*this); }

}  // namespace audio
