/*
 * Decodes Ogg Vorbis from memory through vorbisfile, either whole or piece by piece.
 * decodeOggVorbis() collects all samples in one go, while OggStreamDecoder keeps the file open and
 * hands out frames on request. Both read the caller's bytes in place through the callbacks below,
 * so those bytes must stay alive as long as the decoder does. Opening a stream is stricter than
 * decoding whole: its pages must be intact and its rate must already be kSampleRate.
 */
#include "audio/detail/OggDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "audio/Format.h"

namespace audio::detail {

namespace {

// The block vorbisfile reads from, with its read position.
struct MemoryFile {
    const unsigned char* data;
    size_t size;
    // Stays within 0..size: reads stop at the end and seeks outside are refused, so size -
    // position cannot wrap around.
    size_t position;
};

size_t readMemory(void* target, size_t size, size_t count, void* source) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    // An item size of 0 would divide by zero below.
    if (size == 0) return 0;
    // Counts whole items, as fread does: with 10 bytes left and items of 4, two are copied. At the
    // end it gives 0, which vorbisfile takes as end of file.
    const size_t items = std::min(count, (file.size - file.position) / size);
    std::memcpy(target, file.data + file.position, items * size);
    file.position += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file.position);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(file.size);
    const ogg_int64_t target = base + offset;
    // The position just past the last byte is allowed, since vorbisfile seeks there to learn the
    // size. A refused seek leaves the position as it was.
    if (target < 0 || target > static_cast<ogg_int64_t>(file.size)) return -1;
    file.position = static_cast<size_t>(target);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

int16_t toSample(float value) {
    // Full scale 1.0 becomes 32767. Vorbis can decode to values beyond it, so 1.2 would be 39320
    // and is held at 32767 instead of wrapping to a negative sample.
    return static_cast<int16_t>(std::lrint(std::clamp(value * 32767.0f, -32768.0f, 32767.0f)));
}

// No close callback, as the memory belongs to the caller. The seek and tell callbacks make the
// stream seekable, which the total length and ov_pcm_seek() depend on.
const ov_callbacks kMemoryCallbacks{readMemory, seekMemory, nullptr, tellMemory};

// Whether the block is nothing but whole, intact pages in order: every byte in
// a page whose checksum holds, each logical stream's pages numbered without a
// gap and its positions never going back. Seeking in a stream that breaks this
// can corrupt vorbisfile's page buffers, so such data is never streamed.
bool pagesIntact(const unsigned char* data, size_t size) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(size));
    bool intact = buffer != nullptr;
    if (intact) {
        std::memcpy(buffer, data, size);
        ogg_sync_wrote(&sync, static_cast<long>(size));
    }
    size_t consumed = 0;
    long serial = -1;
    long pageno = -1;
    ogg_int64_t granule = -1;
    ogg_page page;
    while (intact && consumed < size) {
        const long got = ogg_sync_pageseek(&sync, &page);
        // A negative result means bytes skipped in search of a page, 0 means the last page is cut
        // short; either way the block is not whole pages.
        if (got <= 0) {
            intact = false;
            break;
        }
        consumed += static_cast<size_t>(got);
        const long pageSerial = ogg_page_serialno(&page);
        // A first page starts a new logical stream with its own numbering, so it has nothing
        // before it to be compared with. Chained streams pass, while streams interleaved with each
        // other fail the serial check below.
        if (ogg_page_bos(&page)) {
            serial = pageSerial;
            pageno = ogg_page_pageno(&page);
            granule = -1;
            continue;
        }
        const ogg_int64_t position = ogg_page_granulepos(&page);
        intact =
            pageSerial == serial && ogg_page_pageno(&page) == pageno + 1 && (position == -1 || position >= granule);
        pageno = ogg_page_pageno(&page);
        // A position of -1 means no packet ends on the page, so the last real position is kept for
        // the next comparison.
        if (position != -1) granule = position;
    }
    ogg_sync_clear(&sync);
    return intact;
}

// Reads every frame of an opened stream; false on a damaged stream or one that
// breaks the limits.
bool readAll(OggVorbis_File& file, DecodedAudio& out) {
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) return false;
    if (info->rate < kMinSourceRate || info->rate > kMaxSourceRate) return false;
    out.channels = info->channels;
    out.rate = static_cast<int>(info->rate);
    const size_t maxSamples = static_cast<size_t>(kMaxSoundSeconds) * out.rate * out.channels;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // The length comes from the data itself, so the reservation is capped: at 48000 Hz in stereo
    // no more than 300 x 48000 x 2 = 28,800,000 samples.
    if (total > 0) out.samples.reserve(std::min(static_cast<size_t>(total) * out.channels, maxSamples));
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &link);
        if (frames == 0) break;
        // A hole is a gap in the data, after which reading can go on; other negative results end
        // the decode.
        if (frames == OV_HOLE) continue;
        if (frames < 0) return false;
        // A chained file can change format between links, but the output has a single channel
        // count and rate.
        const vorbis_info* linkInfo = ov_info(&file, link);
        if (!linkInfo || linkInfo->channels != out.channels || linkInfo->rate != out.rate) return false;
        if (out.samples.size() + static_cast<size_t>(frames) * out.channels > maxSamples) return false;
        for (long i = 0; i < frames; ++i) {
            // vorbisfile gives one array per channel; this interleaves them.
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(toSample(pcm[c][i]));
        }
    }
    return !out.samples.empty();
}

}  // namespace

bool decodeOggVorbis(const void* data, size_t size, DecodedAudio& out) {
    out = DecodedAudio();
    if (!data || size == 0) return false;
    MemoryFile memory{static_cast<const unsigned char*>(data), size, 0};
    OggVorbis_File file;
    // A failed open leaves nothing to clear.
    if (ov_open_callbacks(&memory, &file, nullptr, 0, kMemoryCallbacks) < 0) return false;
    const bool decoded = readAll(file, out);
    ov_clear(&file);
    // Drops samples read before the failure, so a false result comes with empty output.
    if (!decoded) out = DecodedAudio();
    return decoded;
}

// Lives on the heap because vorbisfile keeps a pointer to memory, which must not move when the
// decoder changes hands.
struct OggStreamDecoder::State {
    MemoryFile memory;
    OggVorbis_File file;
};

OggStreamDecoder::OggStreamDecoder(std::unique_ptr<State> state) : _state(std::move(state)) {}

OggStreamDecoder::~OggStreamDecoder() { ov_clear(&_state->file); }

std::unique_ptr<OggStreamDecoder> OggStreamDecoder::open(const uint8_t* data, size_t size) {
    // Sizes and offsets pass through long, which has 32 bits on some platforms. The page check
    // copies the whole block, so it comes last.
    if (!data || size == 0 || size > 0x7fffffffu || !pagesIntact(data, size)) return nullptr;
    auto state = std::make_unique<State>();
    state->memory = MemoryFile{data, size, 0};
    if (ov_open_callbacks(&state->memory, &state->file, nullptr, 0, kMemoryCallbacks) < 0) return nullptr;
    // Wrapped only once the open has succeeded, so the destructor's ov_clear() has a valid file
    // and also cleans up after each refusal below.
    std::unique_ptr<OggStreamDecoder> decoder(new OggStreamDecoder(std::move(state)));
    OggVorbis_File& file = decoder->_state->file;
    const vorbis_info* first = ov_info(&file, 0);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (!first || first->channels < 1 || first->channels > 2 || total <= 0) return nullptr;
    for (int link = 0; link < ov_streams(&file); ++link) {
        const vorbis_info* info = ov_info(&file, link);
        // read() neither resamples nor reports a format change, so each link has to match.
        if (!info || info->channels != first->channels || info->rate != kSampleRate) return nullptr;
    }
    decoder->_channels = first->channels;
    decoder->_frames = static_cast<size_t>(total);
    return decoder;
}

bool OggStreamDecoder::seek(size_t frame) { return ov_pcm_seek(&_state->file, static_cast<ogg_int64_t>(frame)) == 0; }

size_t OggStreamDecoder::read(int16_t* out, size_t frames) {
    size_t done = 0;
    while (done < frames) {
        float** pcm = nullptr;
        int link = 0;
        // May give fewer frames than asked for, hence the loop.
        const long got = ov_read_float(&_state->file, &pcm, static_cast<int>(frames - done), &link);
        if (got == OV_HOLE) continue;
        // Both the end of the stream and an error stop here; the caller sees only a short count.
        if (got <= 0) break;
        for (long i = 0; i < got; ++i) {
            for (int c = 0; c < _channels; ++c) *out++ = toSample(pcm[c][i]);
        }
        done += static_cast<size_t>(got);
    }
    return done;
}

}  // namespace audio::detail
