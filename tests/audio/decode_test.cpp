/*
 * Checks which Ogg Vorbis and PCM inputs become sounds, and what those sounds hold. Encoded tones
 * are decoded, played on a null output and judged by length, pitch and peak, because lossy coding
 * rules out comparing exact samples. Raw PCM is compared sample by sample, and unusable input must
 * give a null sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "OggFixture.h"
#include "SpeakerRig.h"

namespace {

using audiotest::Rig;

struct DecodeCase {
    const char* name;
    int rate;
    size_t frames;
    std::vector<double> hertz;  // one per channel; 0 is a silent channel
};

// Sign changes of one output side over the mixed block.
int crossings(const std::vector<int16_t>& samples, int side) {
    int count = 0;
    // Left and right alternate, so a step of 2 stays on one side, and starting at the second frame
    // keeps i - 2 in range. Zero counts as positive: -3, 0, 5 is one crossing, not two.
    for (size_t i = 2 + side; i < samples.size(); i += 2) {
        if ((samples[i - 2] < 0) != (samples[i] < 0)) ++count;
    }
    return count;
}

// Returns 0 for an empty block. Widening to int first lets -32768 become 32768, which 16 bits
// cannot hold.
int peak(const std::vector<int16_t>& samples, int side) {
    int result = 0;
    for (size_t i = side; i < samples.size(); i += 2) result = std::max(result, std::abs(int{samples[i]}));
    return result;
}

TEST(SoundDecode, DecodesAndResamplesToTheOutputRate) {
    const DecodeCase cases[] = {
        {"mono 44100", 44100, 44100, {440.0}},
        {"stereo 22050, right silent", 22050, 11025, {440.0, 0.0}},
        {"mono 11025", 11025, 5512, {300.0}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int channels = static_cast<int>(c.hertz.size());
        const auto ogg = audiotest::encodeOgg(audiotest::tone(c.frames, c.rate, c.hertz), channels, c.rate);
        ASSERT_FALSE(ogg.empty());

        Rig rig;
        audio::Sound* sound = rig.speaker->createSound(ogg.data(), ogg.size());
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->channels(), channels);
        // At an output rate of 22050, 44100 frames at 44100 become 22050, and 5512 frames at 11025
        // become 11024. The tolerance of 2 leaves room for rounding.
        const double expected = static_cast<double>(c.frames) * audio::kSampleRate / c.rate;
        EXPECT_NEAR(static_cast<double>(sound->frames()), expected, 2.0);

        rig.speaker->play(sound);
        rig.out->advance(static_cast<int>(sound->frames()));
        const auto& mixed = rig.out->samples();
        const double seconds = static_cast<double>(sound->frames()) / audio::kSampleRate;
        // The tone keeps its pitch: two sign changes per period.
        EXPECT_NEAR(crossings(mixed, 0) / (2.0 * seconds), c.hertz[0], c.hertz[0] * 0.02);
        // The tone's amplitude of 0.5 is about 16384 in 16 bits, so 12000 leaves room for coding
        // loss. The limit of 600 on the silent side allows a little coding noise but no leak of
        // the tone.
        EXPECT_GT(peak(mixed, 0), 12000);
        if (channels == 2) {
            EXPECT_LT(peak(mixed, 1), 600);
        } else {
            // A mono sound must reach both output sides equally.
            EXPECT_EQ(peak(mixed, 1), peak(mixed, 0));
        }
    }
}

TEST(SoundDecode, RefusesBlocksThatHoldNoUsableAudio) {
    const auto valid = audiotest::encodeOgg(audiotest::tone(4410, 44100, {440.0}), 1, 44100);
    const auto threeChannels = audiotest::encodeOgg(audiotest::tone(2205, 22050, {440.0, 440.0, 440.0}), 3, 22050);
    // The encoder does accept three channels, so the refusal below is the speaker's and not the
    // result of an empty block.
    ASSERT_FALSE(threeChannels.empty());
    std::vector<unsigned char> noise(4096);
    std::srand(7);
    for (unsigned char& byte : noise) byte = static_cast<unsigned char>(std::rand());
    // It opens with the Ogg capture pattern, so a check of the first four bytes alone would let it
    // through.
    std::vector<unsigned char> fakePage = {'O', 'g', 'g', 'S', 0, 2};
    fakePage.resize(512, 0x5a);

    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"noise", noise},
        {"page magic then junk", fakePage},
        {"cut inside the headers", std::vector<unsigned char>(valid.begin(), valid.begin() + 100)},
        {"three channels", threeChannels},
    };
    Rig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rig.speaker->createSound(c.bytes.data(), c.bytes.size()), nullptr);
    }
    EXPECT_EQ(rig.speaker->createSound(nullptr, 100), nullptr);
}

TEST(SoundDecode, SkipsADamagedPageAndKeepsTheRest) {
    const size_t frames = 10 * audio::kSampleRate;
    auto ogg = audiotest::encodeOgg(audiotest::tone(frames, audio::kSampleRate, {440.0}), 1, audio::kSampleRate);
    std::vector<size_t> pages;
    for (size_t i = 0; i + 4 <= ogg.size(); ++i) {
        if (std::equal(ogg.begin() + i, ogg.begin() + i + 4, "OggS")) pages.push_back(i);
    }
    ASSERT_GE(pages.size(), 5u);
    // The page checksum covers header and body, so one flipped byte spoils the page wherever it
    // falls. A middle page is chosen because the first ones carry the stream headers, without
    // which nothing decodes.
    ogg[pages[pages.size() / 2] + 40] ^= 0xff;

    Rig rig;
    audio::Sound* sound = rig.speaker->createSound(ogg.data(), ogg.size());
    ASSERT_NE(sound, nullptr);
    // How many frames a page holds is up to the encoder, so only bounds are checked: some audio is
    // lost, but well over a quarter remains.
    EXPECT_GT(sound->frames(), frames / 4);
    EXPECT_LT(sound->frames(), frames);
}

TEST(SoundDecode, ResamplesPcmByLinearInterpolation) {
    // At 11025 each odd output frame lies halfway between two source frames, so frame 1 is (0 +
    // 100) / 2 = 50. Frame 15 falls after the last source frame and repeats 700. At 44100 every
    // second source frame is taken.
    const int16_t source[] = {0, 100, 200, 300, 400, 500, 600, 700};
    const struct {
        int rate;
        std::vector<int16_t> expected;
    } cases[] = {
        {22050, {0, 100, 200, 300, 400, 500, 600, 700}},
        {11025, {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 700}},
        {44100, {0, 200, 400, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Rig rig;
        audio::Sound* sound = rig.speaker->createSoundFromPcm(source, 8, 1, c.rate);
        ASSERT_NE(sound, nullptr);
        ASSERT_EQ(sound->frames(), c.expected.size());
        rig.speaker->play(sound);
        rig.out->advance(static_cast<int>(c.expected.size()));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(rig.left(i), c.expected[i]) << "frame " << i;
            EXPECT_EQ(rig.right(i), c.expected[i]) << "frame " << i;
        }
    }
}

TEST(SoundDecode, RefusesPcmOutsideTheLimits) {
    // Holds one stereo frame more than the longest sound at 1000 frames a second, so the "too
    // long" case points at real data for its full length.
    const std::vector<int16_t> samples(static_cast<size_t>(audio::kMaxSoundSeconds) * 1000 * 2 + 2, 1);
    const struct {
        const char* name;
        const int16_t* samples;
        size_t frames;
        int channels;
        int rate;
    } cases[] = {
        {"no frames", samples.data(), 0, 1, 22050},
        {"no data", nullptr, 10, 1, 22050},
        {"three channels", samples.data(), 10, 3, 22050},
        {"rate too low", samples.data(), 10, 1, audio::kMinSourceRate - 1},
        {"rate too high", samples.data(), 10, 1, audio::kMaxSourceRate + 1},
        {"too long", samples.data(), static_cast<size_t>(audio::kMaxSoundSeconds) * 1000 + 1, 2, 1000},
    };
    Rig rig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rig.speaker->createSoundFromPcm(c.samples, c.frames, c.channels, c.rate), nullptr);
    }
}

}  // namespace
