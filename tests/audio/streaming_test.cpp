#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "OggFixture.h"
#include "SpeakerRig.h"

namespace {

using audiotest::Rig;

// The mixed output of one playback of sound over `frames` frames, advanced in
// steps of `step` frames, mixing only while `mixed(frame)` holds (else the
// playback just keeps its time).
template <typename Mixed>
std::vector<int16_t> playOut(Rig& rig, audio::Sound* sound, size_t frames, int step, Mixed mixed) {
    std::vector<int16_t> out;
    rig.speaker->play(sound);
    for (size_t at = 0; at < frames; at += step) {
        const bool mixes = mixed(at);
        rig.out->setMixes(mixes);
        rig.out->advance(step);
        const std::vector<int16_t>& block = rig.out->samples();
        out.insert(out.end(), block.begin(), block.end());
        if (!mixes) std::fill(out.end() - static_cast<std::ptrdiff_t>(block.size()), out.end(), int16_t{0});
    }
    return out;
}

// A streamed sound plays exactly the samples of the same stream decoded whole:
// straight through, across the loop's end, and after stretches where it only
// kept its time without being mixed.
TEST(SoundStreaming, PlaysTheSamplesOfTheWholeDecodeAndKeepsItsTimeUnmixed) {
    const struct {
        const char* name;
        std::vector<double> hertz;
    } cases[] = {{"mono", {330.0}}, {"stereo", {330.0, 550.0}}};
    for (const auto& c : cases) {
        const int channels = static_cast<int>(c.hertz.size());
        const size_t frames = 30000;
        const std::vector<unsigned char> ogg =
            audiotest::encodeOgg(audiotest::tone(frames, audio::kSampleRate, c.hertz), channels, audio::kSampleRate);
        ASSERT_FALSE(ogg.empty());
        Rig whole, streamed;
        audio::Sound* decoded = whole.speaker->createSound(ogg.data(), ogg.size());
        audio::Sound* stream = streamed.speaker->createStreamedSound(ogg.data(), ogg.size());
        ASSERT_TRUE(decoded && stream) << c.name;
        EXPECT_FALSE(decoded->streamed());
        EXPECT_TRUE(stream->streamed());
        EXPECT_EQ(stream->frames(), decoded->frames()) << c.name;
        decoded->setLoop(true);
        stream->setLoop(true);
        // Two and a half times round, in steps that do not divide the length;
        // some stretches are not mixed, in the middle and across the loop's end.
        const size_t total = decoded->frames() * 5 / 2;
        auto mixed = [&](size_t at) { return !(at >= 9000 && at < 15000) && !(at >= 28000 && at < 33000); };
        const std::vector<int16_t> expected = playOut(whole, decoded, total, 700, mixed);
        const std::vector<int16_t> got = playOut(streamed, stream, total, 700, mixed);
        ASSERT_EQ(got.size(), expected.size());
        size_t differing = 0;
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
        EXPECT_EQ(differing, 0u) << c.name;
    }
}

TEST(SoundStreaming, OtherRatesAreDecodedWholeAndAStreamThatIsNotOggIsRefused) {
    Rig rig;
    const std::vector<unsigned char> ogg = audiotest::encodeOgg(audiotest::tone(8000, 11025, {300.0}), 1, 11025);
    audio::Sound* resampled = rig.speaker->createStreamedSound(ogg.data(), ogg.size());
    ASSERT_NE(resampled, nullptr);
    EXPECT_FALSE(resampled->streamed());
    EXPECT_EQ(resampled->frames(), 16000u);
    const unsigned char junk[] = "OggS but not really";
    EXPECT_EQ(rig.speaker->createStreamedSound(junk, sizeof(junk)), nullptr);
    EXPECT_EQ(rig.speaker->createStreamedSound(nullptr, 0), nullptr);
}

// A streamed playback that ends while nobody listens still ends on time and tells its listeners.
TEST(SoundStreaming, EndsOnTimeWhileNotMixed) {
    Rig rig;
    const std::vector<unsigned char> ogg =
        audiotest::encodeOgg(audiotest::tone(5000, audio::kSampleRate, {440.0}), 1, audio::kSampleRate);
    audio::Sound* stream = rig.speaker->createStreamedSound(ogg.data(), ogg.size());
    ASSERT_NE(stream, nullptr);
    audiotest::RecordingListener listener;
    stream->addListener(&listener, nullptr);
    const audio::Channel channel = rig.speaker->play(stream);
    rig.out->setMixes(false);
    rig.out->advance(static_cast<int>(stream->frames()) - 1);
    EXPECT_TRUE(channel.isPlaying());
    rig.out->advance(1);
    EXPECT_FALSE(channel.isPlaying());
    rig.speaker->pump();
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0], channel);
}

}  // namespace

namespace {

// Damage after the headers (a changed byte, a page cut out, the end cut off)
// keeps the stream off the streamed path: it is decoded whole, gaps skipped,
// or refused, and what plays runs to its end without reading outside the data.
TEST(SoundStreaming, DataDamagedAfterTheHeadersIsNeverStreamed) {
    const std::vector<unsigned char> ogg =
        audiotest::encodeOgg(audiotest::tone(60000, audio::kSampleRate, {330.0, 550.0}), 2, audio::kSampleRate);
    ASSERT_FALSE(ogg.empty());
    std::vector<size_t> pages;
    for (size_t at = 0; at + 4 <= ogg.size(); ++at) {
        if (std::equal(ogg.begin() + at, ogg.begin() + at + 4, "OggS")) pages.push_back(at);
    }
    // The identification page, the comment and setup page, then audio.
    ASSERT_GE(pages.size(), 4u);
    std::vector<unsigned char> flipped = ogg;
    flipped[(pages[2] + pages[3]) / 2] ^= 0x40;
    std::vector<unsigned char> cut = ogg;
    cut.erase(cut.begin() + pages[2], cut.begin() + pages[3]);
    const std::vector<unsigned char> truncated(ogg.begin(), ogg.begin() + (pages[2] + pages[3]) / 2);
    const struct {
        const char* name;
        const std::vector<unsigned char>& bytes;
    } cases[] = {{"a byte changed", flipped}, {"a page cut out", cut}, {"the end cut off", truncated}};
    for (const auto& c : cases) {
        Rig rig;
        audio::Sound* sound = rig.speaker->createStreamedSound(c.bytes.data(), c.bytes.size());
        if (!sound) continue;
        EXPECT_FALSE(sound->streamed()) << c.name;
        audiotest::RecordingListener listener;
        sound->addListener(&listener, nullptr);
        rig.speaker->play(sound);
        rig.out->advance(static_cast<int>(sound->frames()));
        rig.speaker->pump();
        EXPECT_EQ(listener.heard.size(), 1u) << c.name;
    }
}

}  // namespace
