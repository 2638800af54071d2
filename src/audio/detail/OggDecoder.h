#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio::detail {

// A whole decoded stream: interleaved 16-bit frames at its own rate.
struct DecodedAudio {
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;
};

// Decodes an Ogg Vorbis stream held in memory. False when the block is not one
// or is damaged past recovery, when it has more than two channels, a rate
// outside kMinSourceRate..kMaxSourceRate, links that change the format, no
// audio or more than kMaxSoundSeconds of it. Gaps in the data are skipped.
bool decodeOggVorbis(const void* data, size_t size, DecodedAudio& out);

}  // namespace audio::detail
