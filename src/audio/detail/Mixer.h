#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "audio/Channel.h"
#include "audio/ChannelGroup.h"
#include "audio/Format.h"
#include "audio/Output.h"
#include "audio/Sound.h"
#include "audio/detail/Limiter.h"
#include "audio/detail/OggDecoder.h"

namespace audio::detail {

// Clamps a volume to 0..1; NaN counts as silence.
inline float clampVolume(float volume) { return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f; }

// One slot a playback runs in. `generation` grows with every playback the slot
// takes, so a handle of an earlier playback no longer matches.
struct Voice {
    Sound* sound = nullptr;
    ChannelGroup* group = nullptr;
    size_t position = 0;
    float volume = 1.0f;
    bool paused = false;
    bool active = false;
    uint32_t generation = 0;
    uint64_t started = 0;
    // A streamed sound's decoder for this playback, `placed` while it stands at
    // `position`; dropped once its data fails, the rest of the playback silent.
    std::unique_ptr<OggStreamDecoder> stream;
    bool placed = false;
};

// The speaker's shared state: voices, groups, sounds and the queue of stop
// notices, all behind one mutex that render() (the output's thread) and every
// kit call take. Listeners are only ever called from pump(), unlocked.
class Mixer : public Source {
public:
    Mixer();
    ~Mixer() override;

    // Mixes the next frames of every running playback; ends the ones that ran out.
    void render(int16_t* out, int frames) override;
    void skip(int frames) override;

    // The lock every access to the shared state holds.
    std::unique_lock<std::mutex> lock() const { return std::unique_lock<std::mutex>(_mutex); }
    // The voice a handle names while its playback lasts, else null. Lock held.
    Voice* voice(const Channel& channel);
    // Ends a playback; with notify its sound's listeners hear of it. Lock held.
    void end(Voice& voice, bool notify);
    // Live playbacks of sound. Lock held.
    int playbackCount(const Sound& sound) const;

    // Whether group belongs to this mixer (the master group included). Lock held.
    bool owns(const ChannelGroup* group) const;

    // The group every playback starts in.
    ChannelGroup* master() { return _master.get(); }
    // The operations behind ChannelGroup, Sound and Speaker; each takes the lock.
    ChannelGroup* createGroup();
    void stopGroup(ChannelGroup& group);
    void releaseGroup(ChannelGroup& group);
    Sound* addSound(std::vector<int16_t> samples, int channels);
    Sound* addStreamedSound(std::vector<uint8_t> encoded, int channels, size_t frames);
    void releaseSound(Sound& sound);
    Channel play(Sound& sound);
    void stopSound(Sound& sound);
    void stopAll();
    // Delivers the queued stop notices, calling listeners without the lock.
    void pump();

private:
    // Frames mixed per pass; render() splits longer requests.
    static constexpr int kBlockFrames = 256;

    using Listeners = std::vector<std::pair<ChannelListener*, void*>>;

    struct Notice {
        Sound* sound;
        uint64_t serial;
        Channel channel;
    };

    // Mixes (or, at gain 0, only moves on) a playback by any number of
    // frames; a streamed one decodes at most kBlockFrames at a time.
    void mixVoice(Voice& voice, float gain, float* mix, size_t frames);
    // The next `span` frames of a playback (at most kBlockFrames for a streamed one).
    const int16_t* framesOf(Voice& voice, size_t span);
    float gainOf(const Voice& voice) const;
    bool soundAlive(const Sound* sound, uint64_t serial) const;
    bool popNotice(Notice& notice, Listeners& listeners);
    bool stillListening(const Notice& notice, ChannelListener* listener, void*& userData) const;
    Channel handleOf(Voice& voice);

    mutable std::mutex _mutex;
    std::array<Voice, kMaxVoices> _voices;
    uint64_t _playsStarted = 0;
    uint64_t _soundsMade = 0;
    std::unique_ptr<ChannelGroup> _master;
    std::vector<std::unique_ptr<ChannelGroup>> _groups;
    std::vector<std::unique_ptr<Sound>> _sounds;
    std::vector<Notice> _notices;
    std::deque<Notice> _delivering;
    std::array<float, kBlockFrames * kOutputChannels> _mix;
    // Frames just decoded from a streamed sound.
    std::array<int16_t, kBlockFrames * kOutputChannels> _decoded;
    // Keeps the sum of the voices under -1 dBFS.
    Limiter _limiter;
};

}  // namespace audio::detail
