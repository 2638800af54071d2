/*
 * Changes the sample rate of interleaved audio by placing each output frame between two source
 * frames and blending them. Positions are computed in whole numbers from the frame index, so no
 * rounding error builds up over a long sound.
 */
#include "audio/detail/Resample.h"

#include <algorithm>
#include <cmath>

namespace audio::detail {

size_t resampledLength(size_t frames, int fromRate, int toRate) {
    const uint64_t from = static_cast<uint64_t>(fromRate);
    // Adding half the divisor rounds to nearest: 3 frames from 44100 to 22050 give (66150 + 22050)
    // / 44100 = 2.
    const uint64_t length = (static_cast<uint64_t>(frames) * static_cast<uint64_t>(toRate) + from / 2) / from;
    return std::max<size_t>(1, static_cast<size_t>(length));
}

std::vector<int16_t> resample(const int16_t* samples, size_t frames, int channels, int fromRate, int toRate) {
    if (fromRate == toRate) return std::vector<int16_t>(samples, samples + frames * channels);
    const size_t length = resampledLength(frames, fromRate, toRate);
    const uint64_t to = static_cast<uint64_t>(toRate);
    std::vector<int16_t> result(length * channels);
    for (size_t j = 0; j < length; ++j) {
        // Source position j * fromRate / toRate, as a whole frame and a fraction.
        const uint64_t position = static_cast<uint64_t>(j) * static_cast<uint64_t>(fromRate);
        // Both indexes stop at the last frame, so the tail repeats it. This needs frames >= 1, or
        // frames - 1 wraps.
        const size_t first = std::min<size_t>(position / to, frames - 1);
        const size_t second = std::min(first + 1, frames - 1);
        // From 22050 to 44100, j = 3 gives position 66150: first is 1 and t is 0.5, halfway to
        // frame 2.
        const float t = static_cast<float>(position % to) / static_cast<float>(to);
        for (int c = 0; c < channels; ++c) {
            const float a = samples[first * channels + c];
            const float b = samples[second * channels + c];
            result[j * channels + c] = static_cast<int16_t>(std::lrint(a + (b - a) * t));
        }
    }
    return result;
}

}  // namespace audio::detail
