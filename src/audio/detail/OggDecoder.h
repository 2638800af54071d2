#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// An Ogg Vorbis stream held in memory, decoded a little at a time as a
// playback needs it, with the same samples decodeOggVorbis gives.
class OggStreamDecoder {
public:
    // Opens the block (not copied: it must outlive the decoder). Null unless
    // it can play as it is: one or two channels at kSampleRate in every link,
    // a known length, and nothing but intact pages in order (damaged data is
    // decoded whole or refused instead, never sought into while it plays).
    static std::unique_ptr<OggStreamDecoder> open(const uint8_t* data, size_t size);
    ~OggStreamDecoder();

    OggStreamDecoder(const OggStreamDecoder&) = delete;
    OggStreamDecoder& operator=(const OggStreamDecoder&) = delete;

    int channels() const { return _channels; }
    // Length in frames.
    size_t frames() const { return _frames; }
    // Moves to a frame; false when the stream cannot seek there.
    bool seek(size_t frame);
    // Decodes up to `frames` frames (interleaved) into out: fewer at the end
    // or where the stream is damaged past recovery. Gaps are skipped.
    size_t read(int16_t* out, size_t frames);

private:
    struct State;
    explicit OggStreamDecoder(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
    int _channels = 0;
    size_t _frames = 0;
};

}  // namespace audio::detail
