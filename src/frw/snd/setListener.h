#pragma once

#include "audio/ChannelListener.h"

namespace frw {
namespace snd {

class soundset;

// Hears when a playback of an on-demand sound set stops and queues the set
// for unloading by the manager's next update; it releases nothing itself.
class setListener : public audio::ChannelListener {
public:
    explicit setListener(soundset* set) : _set(set) {}

    // Appends the set to manager::_toUnload.
    void onChannelStopPlaying(audio::Channel channel, void* data) override;

    soundset* _set;
};

}  // namespace snd
}  // namespace frw
