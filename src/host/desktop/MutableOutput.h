#pragma once

#include <atomic>
#include <memory>

#include "audio/Output.h"

namespace host {

// An audio output that can be silenced without stopping: the mix goes on
// (sounds end and report their end on time) and only what reaches the device
// is zeroed. Wraps the real output, which it owns.
class MutableOutput : public audio::Output {
public:
    explicit MutableOutput(std::unique_ptr<audio::Output> inner, bool muted = false);

    bool start(audio::Source& source) override;
    void setPaused(bool paused) override;

    // Silences or restores what is heard; safe from any thread.
    void setMuted(bool muted) { _muted = muted; }
    bool isMuted() const { return _muted; }

private:
    // Pulls from the real source and zeroes the frames while muted.
    class Silencer : public audio::Source {
    public:
        explicit Silencer(const std::atomic<bool>& muted) : _muted(muted) {}
        void render(int16_t* out, int frames) override;
        void skip(int frames) override;
        audio::Source* source = nullptr;

    private:
        const std::atomic<bool>& _muted;
    };

    std::atomic<bool> _muted;
    Silencer _silencer;
    std::unique_ptr<audio::Output> _inner;
};

}  // namespace host
