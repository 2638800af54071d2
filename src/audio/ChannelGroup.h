#pragma once

#include <memory>

namespace audio {

namespace detail {
class Mixer;
}

// A set of playbacks controlled together. Every playback is in exactly one
// group: the speaker's master group until Channel::setGroup moves it. A
// playback's loudness is its own volume x its group's volume x the master
// group's volume; muting a group silences its playbacks (muting the master
// silences all) while they keep running. Owned by the speaker.
class ChannelGroup {
public:
    ChannelGroup(const ChannelGroup&) = delete;
    ChannelGroup& operator=(const ChannelGroup&) = delete;

    // Sets the group's volume, 0..1 (clamped); a new group starts at 1.
    void setVolume(float volume);
    float volume() const;
    // Silences or unsilences the group's playbacks without stopping them.
    void setMute(bool muted);
    bool isMuted() const;
    // Stops every playback in the group (listeners hear of each).
    void stop();
    // Stops the group's playbacks and destroys the group; the pointer is
    // invalid afterwards. The master group cannot be released: ignored.
    void release();

private:
    friend class detail::Mixer;
    friend struct std::default_delete<ChannelGroup>;
    explicit ChannelGroup(detail::Mixer& mixer, float volume) : _mixer(mixer), _volume(volume) {}
    ~ChannelGroup() = default;

    detail::Mixer& _mixer;
    float _volume;
    bool _muted = false;
};

}  // namespace audio
