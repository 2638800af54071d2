#pragma once

#include <cstdint>

namespace audio {

// What an output pulls mixed audio from (the speaker's mixer).
class Source {
public:
    virtual ~Source() = default;

    // Writes `frames` frames of interleaved stereo 16-bit samples at
    // kSampleRate into out. May be called from the output's own thread.
    virtual void render(int16_t* out, int frames) = 0;
    // Moves every playback on by `frames` frames as render would, ending the
    // ones that run out, without mixing anything: the clock of a run nobody
    // listens to.
    virtual void skip(int frames) = 0;
};

// Where mixed audio goes: a device, or nothing at all. A speaker owns its
// output and starts it once; the output decides when to pull frames.
class Output {
public:
    virtual ~Output() = default;

    // Starts pulling frames from source; false when the output cannot be
    // opened. The source outlives the output. Once the output is destroyed
    // the source is never called again.
    virtual bool start(Source& source) = 0;
    // While paused the output pulls nothing, so every playback keeps its place.
    virtual void setPaused(bool paused) = 0;
};

}  // namespace audio
