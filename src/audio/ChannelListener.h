#pragma once

#include "audio/Channel.h"

namespace audio {

// Told when a playback of a sound it listens to stops: the sound ran out, the
// playback was stopped (by itself, its group, its sound or stop-all) or a newer
// playback took its place. Notices are delivered by Speaker::pump() on the
// caller's thread, never from the audio thread, so a listener may call into
// the kit freely.
class ChannelListener {
public:
    virtual ~ChannelListener() = default;

    // channel is the playback that stopped (already stale); userData is what
    // was given with Sound::addListener.
    virtual void onChannelStopPlaying(Channel channel, void* userData) = 0;
};

}  // namespace audio
