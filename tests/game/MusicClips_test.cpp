#include "audio/detail/OggDecoder.h"
#include "frw/snd/soundset.h"
#include "game/SoundTable.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// -1 dBFS of 16-bit samples.
constexpr int kCeiling = 29204;

double rms(const std::vector<int16_t>& s, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
}

int largestStep(const std::vector<int16_t>& s, size_t begin, size_t end) {
    int step = 0;
    for (size_t i = begin + 1; i < end; ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

// Every music clip of the sound table, on both kinds of art, as the game
// decodes it: peaks at most -1 dBFS, and a looping clip joins its end to its
// start as any two moments of its music join: no quiet tail before the join,
// no jump across it larger than the steps around it.
TEST(MusicClipsTest, ClipsKeepHeadroomAndLoopsJoinWithoutAGap) {
    const frw::snd::soundset* table = gameSoundTable();
    for (const char* art : {"iphone", "ipad"}) {
        for (int row = 0; row < kSoundTableSize; ++row) {
            const frw::snd::soundset& set = table[row];
            if (set._type != frw::snd::kTypeMusic) continue;
            SCOPED_TRACE(testing::Message() << art << set._file);
            std::ifstream file(testsupport::packageDir() + "/" + art + set._file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            audio::detail::DecodedAudio clip;
            ASSERT_TRUE(audio::detail::decodeOggVorbis(bytes.data(), bytes.size(), clip));
            const std::vector<int16_t>& s = clip.samples;
            int peak = 0;
            for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
            EXPECT_LE(peak, kCeiling);
            if (!set._loop) continue;
            const size_t window = static_cast<size_t>(clip.rate) / 20 * static_cast<size_t>(clip.channels);
            ASSERT_GT(s.size(), 4 * window);
            const double whole = rms(s, 0, s.size());
            EXPECT_GT(rms(s, s.size() - window, s.size()), 0.3 * whole) << "a quiet tail before the join";
            EXPECT_GT(rms(s, 0, window), 0.3 * whole) << "a quiet start after the join";
            const int around = std::max(largestStep(s, s.size() - window, s.size()), largestStep(s, 0, window));
            EXPECT_LE(std::abs(s.front() - s.back()), around) << "a jump across the join";
        }
    }
}

}  // namespace
