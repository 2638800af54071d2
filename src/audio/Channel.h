#pragma once

#include <cstdint>

namespace audio {

class ChannelGroup;

namespace detail {
class Mixer;
}

// A handle to one playback of a sound. Copies name the same playback. Once the
// playback has ended (its sound ran out, it was stopped or replaced) the
// handle goes stale: it reports "not playing" and ignores every command, even
// after its voice has been reused. A default-constructed handle is null and
// stale from the start. Handles must not be used after their speaker is gone.
class Channel {
public:
    Channel() = default;

    // True when the handle names a playback, ended or not; false for null.
    explicit operator bool() const { return _mixer != nullptr; }

    // True while the playback exists, paused or not.
    bool isPlaying() const;
    // True while the playback exists and is paused.
    bool isPaused() const;
    // Holds the playback at its current frame; it keeps its voice.
    void pause() const;
    // Continues a paused playback from where it was held.
    void resume() const;
    // Sets the playback's own volume, 0..1 (clamped); it starts at 1.
    void setVolume(float volume) const;
    // Moves the playback into group; null moves it back to the master group.
    // A group of another speaker is ignored.
    void setGroup(ChannelGroup* group) const;
    // Ends the playback; its sound's listeners hear of it at the next pump.
    void stop() const;

    friend bool operator==(const Channel& a, const Channel& b) {
        return a._mixer == b._mixer && a._slot == b._slot && a._generation == b._generation;
    }
    friend bool operator!=(const Channel& a, const Channel& b) { return !(a == b); }

private:
    friend class detail::Mixer;
    Channel(detail::Mixer* mixer, uint32_t slot, uint32_t generation)
        : _mixer(mixer), _slot(slot), _generation(generation) {}

    detail::Mixer* _mixer = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace audio
