#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "audio/Channel.h"
#include "audio/ChannelGroup.h"
#include "audio/Format.h"
#include "audio/Output.h"
#include "audio/Sound.h"

namespace audio {

namespace detail {
class Mixer;
}

// The audio kit's front: mixes 16-bit stereo at kSampleRate into an output and
// creates the groups and sounds that play on it. Every call comes from one
// thread (the caller's, e.g. the engine thread); the output may pull mixed
// frames from its own thread, and the state both share sits behind one lock.
class Speaker {
public:
    // Volume of the master group at start: leaves headroom so that a few
    // loud playbacks summed together do not clip at once.
    static constexpr float kDefaultMasterVolume = 0.5f;

    // Starts output pulling from a new mixer; null when the output cannot be
    // started (the output is then destroyed).
    static std::unique_ptr<Speaker> create(std::unique_ptr<Output> output);
    // Stops the output first, then destroys every group and sound; notices
    // not yet pumped are dropped.
    ~Speaker();

    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // The group every playback starts in; it scales all others.
    ChannelGroup* masterGroup();
    // A new group at volume 1, owned by the speaker until released.
    ChannelGroup* createGroup();

    // Decodes a memory block holding Ogg Vorbis (mono or stereo, resampled to
    // kSampleRate); damaged pages inside the stream are skipped. Null when the
    // block is empty or not Ogg Vorbis, holds no audio, more than two channels,
    // a rate outside kMinSourceRate..kMaxSourceRate or more than
    // kMaxSoundSeconds. The block may be freed as soon as this returns.
    Sound* createSound(const void* data, size_t size);
    // A sound that keeps the Ogg Vorbis block (copied) and decodes it as it
    // plays, for long sounds such as music: one or two channels at
    // kSampleRate with a known length. Any other stream createSound accepts
    // is decoded whole instead; null when createSound would give null.
    Sound* createStreamedSound(const void* data, size_t size);
    // Makes a sound of interleaved 16-bit PCM (channels 1 or 2, frames at
    // rate Hz, resampled to kSampleRate). Null for no frames, other channel
    // counts, a rate outside kMinSourceRate..kMaxSourceRate or more than
    // kMaxSoundSeconds.
    Sound* createSoundFromPcm(const int16_t* samples, size_t frames, int channels, int rate);

    // Starts a playback of sound at its first frame, in the master group, at
    // volume 1. When the sound is at its limit of playbacks the oldest stops
    // first. Gives a null channel for a null or foreign sound or when every
    // voice is busy.
    Channel play(Sound* sound);
    // Stops every playback of sound (listeners hear of each).
    void stopSound(Sound* sound);
    // Stops every playback (listeners hear of each).
    void stopAll();

    // Stops the output pulling frames: nothing advances, nothing ends, until
    // resume(). Calls still work and take effect on resume.
    void suspend();
    void resume();
    bool isSuspended() const { return _suspended; }

    // Tells listeners of the playbacks that stopped since the last pump, in
    // the order they stopped. Stops caused by the listeners themselves wait
    // for the next pump.
    void pump();

private:
    Speaker(std::unique_ptr<detail::Mixer> mixer, std::unique_ptr<Output> output);

    std::unique_ptr<detail::Mixer> _mixer;
    std::unique_ptr<Output> _output;
    bool _suspended = false;
};

}  // namespace audio
