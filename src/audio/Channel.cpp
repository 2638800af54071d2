/*
 * Turns each command on a handle into a change of the mixer's voice, as long as that voice still
 * carries the handle's playback. The methods share one path: a null handle returns at once, then
 * the mixer's lock is taken, and the handle is looked up under it. The output's thread therefore
 * cannot end the voice between the lookup and its use.
 */
#include "audio/Channel.h"

#include "audio/detail/Mixer.h"

namespace audio {

bool Channel::isPlaying() const {
    if (!_mixer) return false;
    auto guard = _mixer->lock();
    return _mixer->voice(*this) != nullptr;
}

bool Channel::isPaused() const {
    if (!_mixer) return false;
    auto guard = _mixer->lock();
    const detail::Voice* voice = _mixer->voice(*this);
    return voice && voice->paused;
}

void Channel::pause() const {
    if (!_mixer) return;
    auto guard = _mixer->lock();
    if (detail::Voice* voice = _mixer->voice(*this)) voice->paused = true;
}

void Channel::resume() const {
    if (!_mixer) return;
    auto guard = _mixer->lock();
    if (detail::Voice* voice = _mixer->voice(*this)) voice->paused = false;
}

void Channel::setVolume(float volume) const {
    if (!_mixer) return;
    auto guard = _mixer->lock();
    if (detail::Voice* voice = _mixer->voice(*this)) voice->volume = detail::clampVolume(volume);
}

void Channel::setGroup(ChannelGroup* group) const {
    if (!_mixer) return;
    auto guard = _mixer->lock();
    detail::Voice* voice = _mixer->voice(*this);
    // Null becomes the master group before the ownership check, which the master passes.
    if (!group) group = _mixer->master();
    if (voice && _mixer->owns(group)) voice->group = group;
}

void Channel::stop() const {
    if (!_mixer) return;
    auto guard = _mixer->lock();
    if (detail::Voice* voice = _mixer->voice(*this)) _mixer->end(*voice, true);
}

}  // namespace audio
