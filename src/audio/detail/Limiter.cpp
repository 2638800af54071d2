#include "audio/detail/Limiter.h"

#include <algorithm>
#include <cmath>

#include "audio/Format.h"

namespace audio::detail {

namespace {
// Share of the way back to a gain of 1 made per 256-frame block (11.6 ms):
// about 0.23 s to come most of the way back.
constexpr float kReleasePerBlock = 0.05f;
constexpr float kBlockFrames = 256.0f;
}  // namespace

void Limiter::apply(float* mix, size_t frames) {
    if (frames == 0) return;
    const size_t samples = frames * kOutputChannels;
    float peak = 0.0f;
    for (size_t i = 0; i < samples; ++i) peak = std::max(peak, std::fabs(mix[i]));
    // The most gain this block takes without passing the ceiling.
    const float safe = peak > kCeiling ? kCeiling / peak : 1.0f;
    if (_gain >= 1.0f && safe >= 1.0f) return;
    const float release = 1.0f - std::pow(1.0f - kReleasePerBlock, static_cast<float>(frames) / kBlockFrames);
    const float target = std::min(_gain + (1.0f - _gain) * release, safe);
    for (size_t frame = 0; frame < frames; ++frame) {
        const float ramp = _gain + (target - _gain) * static_cast<float>(frame + 1) / static_cast<float>(frames);
        const float gain = std::min(ramp, safe);
        for (int c = 0; c < kOutputChannels; ++c) mix[frame * kOutputChannels + c] *= gain;
    }
    // Close enough to 1 is 1, so that quiet mixes pass untouched again.
    _gain = target > 0.9999f ? 1.0f : target;
}

}  // namespace audio::detail
