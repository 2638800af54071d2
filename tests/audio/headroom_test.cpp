#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "SpeakerRig.h"
#include "audio/detail/Limiter.h"
#include "support/TestPaths.h"

namespace {

// The loudest moment of a level: its music, and at once the launch, the
// bounce, the balls sticking, two bursts, a bonus and the "completed" jingle,
// all from the package, at the speaker's default master volume. Played
// together the sum would pass -1 dBFS; the mix holds it there, and once the
// effects are over the music comes back at its own level.
TEST(Headroom, TheLoudestMomentOfALevelStaysUnderMinusOneDecibel) {
    const std::string sounds = testsupport::packageDir() + "/iphone/Sounds/";
    const std::string music = testsupport::readFile(sounds + "Music/Game1.ogg");
    const std::vector<std::string> effects = {"Fx/Game/LancioSfera1.ogg",   "Fx/Game/RimbalzoMuro.ogg",
                                              "Fx/Game/BolleAttaccate.ogg", "Fx/Game/BolleEsplodono.ogg",
                                              "Fx/Game/BolleEsplodono.ogg", "Fx/Game/BonusPreso.ogg",
                                              "Fx/Game/Completato.ogg"};
    constexpr int kFrames = 6 * audio::kSampleRate;
    // The same moment three ways: all at once, each on its own (to add up
    // without any limit), and the music alone.
    audiotest::Rig together;
    together.speaker->masterGroup()->setVolume(audio::Speaker::kDefaultMasterVolume);
    std::vector<long> sum(2 * kFrames, 0);
    const auto playOn = [&](audiotest::Rig& rig, const std::string& bytes, bool streamed) {
        audio::Sound* sound = streamed ? rig.speaker->createStreamedSound(bytes.data(), bytes.size())
                                       : rig.speaker->createSound(bytes.data(), bytes.size());
        ASSERT_NE(sound, nullptr);
        rig.speaker->play(sound);
    };
    const auto addAlone = [&](const std::string& bytes, bool streamed) {
        audiotest::Rig alone;
        alone.speaker->masterGroup()->setVolume(audio::Speaker::kDefaultMasterVolume);
        playOn(alone, bytes, streamed);
        alone.out->advance(kFrames);
        for (int i = 0; i < 2 * kFrames; ++i) sum[i] += alone.out->samples()[i];
        return alone.out->samples();
    };
    playOn(together, music, true);
    const std::vector<int16_t> musicAlone = addAlone(music, true);
    for (const std::string& effect : effects) {
        const std::string bytes = testsupport::readFile(sounds + effect);
        playOn(together, bytes, false);
        addAlone(bytes, false);
    }
    together.out->advance(kFrames);
    const std::vector<int16_t>& mixed = together.out->samples();

    long rawPeak = 0;
    for (long s : sum) rawPeak = std::max(rawPeak, std::labs(s));
    int peak = 0;
    for (int16_t s : mixed) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(rawPeak, static_cast<long>(audio::detail::Limiter::kCeiling)) << "the moment is not loud enough";
    EXPECT_LE(peak, static_cast<int>(audio::detail::Limiter::kCeiling));

    // The effects end within three seconds; by five the music is itself again.
    size_t longest = 0;
    for (const std::string& effect : effects) {
        audiotest::Rig probe;
        const std::string bytes = testsupport::readFile(sounds + effect);
        longest = std::max(longest, probe.speaker->createSound(bytes.data(), bytes.size())->frames());
    }
    ASSERT_LT(longest, static_cast<size_t>(3 * audio::kSampleRate));
    for (int i = 2 * 5 * audio::kSampleRate; i < 2 * kFrames; ++i) {
        ASSERT_EQ(mixed[i], musicAlone[i]) << "sample " << i;
    }
}

// Under the ceiling the limiter changes nothing; over it, the gain drops at
// once and comes back in small steps, never all at once.
TEST(Headroom, TheLimiterLeavesQuietMixesAloneAndComesBackSmoothly) {
    audio::detail::Limiter limiter;
    std::vector<float> quiet(512, 20000.0f);
    limiter.apply(quiet.data(), 256);
    EXPECT_EQ(quiet, std::vector<float>(512, 20000.0f));

    std::vector<float> loud(512, 60000.0f);
    limiter.apply(loud.data(), 256);
    for (float s : loud) EXPECT_LE(s, audio::detail::Limiter::kCeiling + 0.01f);
    float last = limiter.gain();
    EXPECT_LT(last, 0.5f);
    for (int block = 0; block < 200 && limiter.gain() < 1.0f; ++block) {
        std::vector<float> after(512, 1000.0f);
        limiter.apply(after.data(), 256);
        EXPECT_LE(limiter.gain() - last, 0.05f) << "block " << block;
        EXPECT_GE(limiter.gain(), last);
        last = limiter.gain();
    }
    EXPECT_EQ(limiter.gain(), 1.0f) << "back to 1 within two seconds";
}

}  // namespace
