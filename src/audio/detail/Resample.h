#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio::detail {

// Frames that `frames` frames at fromRate last at toRate (rounded, at least 1).
size_t resampledLength(size_t frames, int fromRate, int toRate);

// Converts interleaved 16-bit frames from fromRate to toRate by linear
// interpolation between neighbouring source frames; the first frame stays
// where it was and the length is resampledLength().
std::vector<int16_t> resample(const int16_t* samples, size_t frames, int channels, int fromRate, int toRate);

}  // namespace audio::detail
