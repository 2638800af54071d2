#pragma once

#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "audio/ChannelListener.h"
#include "audio/Speaker.h"
#include "audio/headless/NullOutput.h"

namespace audiotest {

// A speaker on a null output, its master group at full volume so that mixed
// samples equal the sound's own samples.
struct Rig {
    Rig() {
        auto output = std::make_unique<audio::NullOutput>();
        out = output.get();
        speaker = audio::Speaker::create(std::move(output));
        speaker->masterGroup()->setVolume(1.0f);
    }

    // A sound holding `value` in every sample.
    audio::Sound* constant(int16_t value, size_t frames, int channels = 1) {
        const std::vector<int16_t> samples(frames * channels, value);
        return speaker->createSoundFromPcm(samples.data(), frames, channels, audio::kSampleRate);
    }
    // A mono sound whose frame i holds the value i, so a mixed sample tells
    // the playback's position.
    audio::Sound* ramp(size_t frames) {
        std::vector<int16_t> samples(frames);
        std::iota(samples.begin(), samples.end(), int16_t{0});
        return speaker->createSoundFromPcm(samples.data(), frames, 1, audio::kSampleRate);
    }

    int16_t left(size_t frame) const { return out->samples().at(frame * 2); }
    int16_t right(size_t frame) const { return out->samples().at(frame * 2 + 1); }

    audio::NullOutput* out;
    std::unique_ptr<audio::Speaker> speaker;
};

// Keeps every stop notice it hears.
struct RecordingListener : audio::ChannelListener {
    void onChannelStopPlaying(audio::Channel channel, void* userData) override {
        heard.push_back(channel);
        data.push_back(userData);
    }

    std::vector<audio::Channel> heard;
    std::vector<void*> data;
};

}  // namespace audiotest
