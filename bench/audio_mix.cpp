// One second of output with 16 effects playing at once (8 mono, 8 stereo, in
// an effects group under the master group) and the package's game music
// streamed from its Ogg Vorbis data (in a music group), mixed by the audio kit
// into a null output, against a bare loop that decodes the same music with
// vorbisfile and scales, sums and clamps the same samples in the same run. The
// kit's mixing and decoding should cost under 2 % of one core:
// core_percent = 100 x mixing time / audio time.

#include "audio/Format.h"
#include "audio/Speaker.h"
#include "audio/headless/NullOutput.h"

#include "support/Figures.h"

#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int kPlaybacks = 16;
constexpr int kFrames = audio::kSampleRate;  // one second of output
constexpr float kGroupGain = 0.8f;
constexpr float kMasterGain = audio::Speaker::kDefaultMasterVolume;
constexpr float kMusicGain = 0.6f;

std::vector<unsigned char> musicFile() {
    std::ifstream in(FIZZLE_BENCH_PACKAGE_DIR "/iphone/Sounds/Music/Game1.ogg", std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int channelsOf(int playback) { return playback % 2 == 0 ? 1 : 2; }

// Interleaved samples of a tone 1.5 s long, so that the looping playbacks
// wrap at different moments of each mixed second.
std::vector<int16_t> effectSamples(int playback) {
    const int channels = channelsOf(playback);
    const size_t frames = size_t(audio::kSampleRate) * 3 / 2;
    const double hertz = 220.0 + 40.0 * playback;
    std::vector<int16_t> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double phase = 6.283185307179586 * hertz * (c + 1) * double(i) / audio::kSampleRate;
            samples[i * channels + c] = int16_t(6000.0 * std::sin(phase));
        }
    }
    return samples;
}

struct Mix16 {
    std::vector<unsigned char> music = musicFile();
    FILE* rawMusicFile = nullptr;
    OggVorbis_File rawMusic{};
    bool rawMusicOpen = false;
    std::vector<std::vector<int16_t>> sources;
    std::vector<size_t> rawPositions = std::vector<size_t>(kPlaybacks, 0);
    audio::NullOutput* out = nullptr;
    std::unique_ptr<audio::Speaker> speaker;
    std::vector<float> rawMix = std::vector<float>(size_t(kFrames) * audio::kOutputChannels);
    std::vector<int16_t> rawOut = std::vector<int16_t>(size_t(kFrames) * audio::kOutputChannels);

    Mix16() {
        auto output = std::make_unique<audio::NullOutput>();
        out = output.get();
        speaker = audio::Speaker::create(std::move(output));
        audio::ChannelGroup* effects = speaker->createGroup();
        effects->setVolume(kGroupGain);
        for (int p = 0; p < kPlaybacks; ++p) {
            sources.push_back(effectSamples(p));
            const std::vector<int16_t>& s = sources.back();
            audio::Sound* sound =
                speaker->createSoundFromPcm(s.data(), s.size() / channelsOf(p), channelsOf(p), audio::kSampleRate);
            sound->setLoop(true);
            speaker->play(sound).setGroup(effects);
        }
        audio::ChannelGroup* musicGroup = speaker->createGroup();
        musicGroup->setVolume(kMusicGain);
        audio::Sound* streamed = speaker->createStreamedSound(music.data(), music.size());
        if (streamed && streamed->streamed()) {
            streamed->setLoop(true);
            speaker->play(streamed).setGroup(musicGroup);
        }
        rawMusicFile = music.empty() ? nullptr : fmemopen(music.data(), music.size(), "rb");
        rawMusicOpen =
            rawMusicFile && ov_open_callbacks(rawMusicFile, &rawMusic, nullptr, 0, OV_CALLBACKS_DEFAULT) == 0;
    }

    ~Mix16() {
        // ov_clear closes the file it was opened on.
        if (rawMusicOpen) {
            ov_clear(&rawMusic);
        } else if (rawMusicFile) {
            std::fclose(rawMusicFile);
        }
    }

    bool ready() const { return rawMusicOpen; }

    // The raw music: decoded straight into the mix, mono on both sides, looping.
    void mixRawMusic(float gain) {
        const float scale = 32767.0f * gain;
        for (int done = 0; done < kFrames;) {
            float** pcm = nullptr;
            int link = 0;
            const long got = ov_read_float(&rawMusic, &pcm, kFrames - done, &link);
            if (got == OV_HOLE) continue;
            if (got <= 0) {
                ov_pcm_seek(&rawMusic, 0);
                continue;
            }
            float* target = &rawMix[2 * size_t(done)];
            for (long i = 0; i < got; ++i) {
                const float value = pcm[0][i] * scale;
                target[2 * i] += value;
                target[2 * i + 1] += value;
            }
            done += int(got);
        }
    }

    void mixKit() {
        out->advance(kFrames);
        benchmark::DoNotOptimize(out->samples().data());
    }

    void mixRaw() {
        std::fill(rawMix.begin(), rawMix.end(), 0.0f);
        const float gain = kGroupGain * kMasterGain;
        for (int p = 0; p < kPlaybacks; ++p) {
            const int channels = channelsOf(p);
            const std::vector<int16_t>& source = sources[p];
            const size_t frames = source.size() / channels;
            size_t& position = rawPositions[p];
            // Spans up to the loop's end, so that the inner loops have no test and vectorise.
            for (size_t done = 0; done < size_t(kFrames);) {
                const size_t span = std::min(size_t(kFrames) - done, frames - position);
                float* target = &rawMix[2 * done];
                const int16_t* from = &source[position * channels];
                if (channels == 1) {
                    for (size_t i = 0; i < span; ++i) {
                        const float value = from[i] * gain;
                        target[2 * i] += value;
                        target[2 * i + 1] += value;
                    }
                } else {
                    for (size_t i = 0; i < span * 2; ++i) target[i] += from[i] * gain;
                }
                done += span;
                position += span;
                if (position == frames) position = 0;
            }
        }
        mixRawMusic(kMusicGain * kMasterGain);
        for (size_t i = 0; i < rawMix.size(); ++i) {
            rawOut[i] = int16_t(std::lrint(std::clamp(rawMix[i], -32768.0f, 32767.0f)));
        }
        benchmark::DoNotOptimize(rawOut.data());
    }
};

double secondsOf(void (Mix16::*mix)(), Mix16& rig) {
    const auto start = std::chrono::steady_clock::now();
    (rig.*mix)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Mix16Effects(benchmark::State& state) {
    Mix16 rig;
    if (!rig.ready()) {
        state.SkipWithError("the package's music cannot be read");
        benchfig::absoluteAtMost("audio: mixing 16 effects and streamed music, share of one core", 1e9, 2.0, " %");
        return;
    }
    rig.mixKit();
    rig.mixRaw();
    double kitTotal = 0.0, rawTotal = 0.0;
    bool kitFirst = true;
    for (auto _ : state) {
        double kit, raw;
        // Alternate the order so that neither path always runs on a warm cache.
        if (kitFirst) {
            kit = secondsOf(&Mix16::mixKit, rig);
            raw = secondsOf(&Mix16::mixRaw, rig);
        } else {
            raw = secondsOf(&Mix16::mixRaw, rig);
            kit = secondsOf(&Mix16::mixKit, rig);
        }
        kitFirst = !kitFirst;
        kitTotal += kit;
        rawTotal += raw;
        state.SetIterationTime(kit);
    }
    const double audioSeconds = double(state.iterations()) * kFrames / audio::kSampleRate;
    state.counters["core_percent"] = 100.0 * kitTotal / audioSeconds;
    state.counters["raw_percent"] = 100.0 * rawTotal / audioSeconds;
    state.counters["ratio"] = benchfig::ratio(kitTotal, rawTotal);
    benchfig::absoluteAtMost("audio: mixing 16 effects and streamed music, share of one core",
                             state.counters["core_percent"], 2.0, " %");
    state.SetLabel(
        "time = kit mixing one second of 16 effects and streamed music; core_percent = 100 x mixing time / audio "
        "time, budget 2; raw baseline = the same music decoded by vorbisfile and the same samples scaled, summed "
        "and clamped by a bare loop; ratio = kit / raw");
}
BENCHMARK(BM_Mix16Effects)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return benchfig::runBenchmarks(argc, argv); }
