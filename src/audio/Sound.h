#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace audio {

class ChannelListener;

namespace detail {
class Mixer;
}

// Audio ready to play: 16-bit frames at kSampleRate, mono or stereo, with its
// playback settings and its stop listeners. Created and owned by a speaker.
// Either decoded whole (the data it was made from is not kept) or streamed:
// it keeps its Ogg Vorbis data and each playback decodes it as it plays.
class Sound {
public:
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Length in frames at kSampleRate; never 0.
    size_t frames() const { return _frames; }
    // 1 (mono, heard on both sides) or 2 (stereo).
    int channels() const { return _channels; }
    // True when the sound is decoded as it plays.
    bool streamed() const { return !_encoded.empty(); }

    // A looping sound starts again at its first frame instead of ending; the
    // setting applies to playbacks already running too. Off at creation.
    void setLoop(bool loop);
    bool loop() const;
    // Most playbacks of this sound at once (at least 1); playing it once more
    // stops the oldest first. Unlimited (up to kMaxVoices) at creation.
    void setMaxPlaybacks(int count);
    int maxPlaybacks() const;
    // Playbacks of this sound that exist now, paused or not.
    int playbackCount() const;

    // Has listener told of every playback of this sound that stops from now
    // on, with userData. Adding a listener again only replaces its userData.
    void addListener(ChannelListener* listener, void* userData);
    // Once this returns, listener is never called for this sound again, not
    // even for stops already waiting for the next pump.
    void removeListener(ChannelListener* listener);

    // Stops every playback of the sound without telling its listeners (they
    // belong to the sound) and destroys it; the pointer is invalid afterwards.
    void release();

private:
    friend class detail::Mixer;
    friend struct std::default_delete<Sound>;
    Sound(detail::Mixer& mixer, std::vector<int16_t> samples, int channels, uint64_t serial);
    Sound(detail::Mixer& mixer, std::vector<uint8_t> encoded, int channels, size_t frames, uint64_t serial);
    ~Sound() = default;

    detail::Mixer& _mixer;
    std::vector<int16_t> _samples;
    // The Ogg Vorbis data of a streamed sound (then _samples is empty).
    std::vector<uint8_t> _encoded;
    int _channels;
    size_t _frames;
    uint64_t _serial;
    bool _loop = false;
    int _maxPlaybacks;
    std::vector<std::pair<ChannelListener*, void*>> _listeners;
};

}  // namespace audio
