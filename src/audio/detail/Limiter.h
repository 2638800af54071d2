#pragma once

#include <cstddef>

namespace audio::detail {

// Keeps the sum of every playback at or under kCeiling, whatever plays at
// once. A block louder than the ceiling is turned down from its first
// sample (no look-ahead, so no latency); the gain then comes back towards 1
// over about a quarter of a second, ramped sample by sample, so a lone peak
// does not make the music breathe. A mix that never reaches the ceiling
// passes untouched, bit for bit.
class Limiter {
public:
    // -1 dBFS of a 16-bit sample: 32768 x 10^(-1/20), rounded down.
    static constexpr float kCeiling = 29204.0f;

    // Limits `frames` interleaved stereo frames in place.
    void apply(float* mix, size_t frames);
    // The gain the last block ended at (1 when nothing was loud).
    float gain() const { return _gain; }

private:
    float _gain = 1.0f;
};

}  // namespace audio::detail
