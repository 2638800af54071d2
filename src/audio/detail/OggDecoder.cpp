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
    size_t position;
};

size_t readMemory(void* target, size_t size, size_t count, void* source) {
    MemoryFile& file = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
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
    if (target < 0 || target > static_cast<ogg_int64_t>(file.size)) return -1;
    file.position = static_cast<size_t>(target);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->position); }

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
    if (total > 0) out.samples.reserve(std::min(static_cast<size_t>(total) * out.channels, maxSamples));
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &link);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;
        if (frames < 0) return false;
        const vorbis_info* linkInfo = ov_info(&file, link);
        if (!linkInfo || linkInfo->channels != out.channels || linkInfo->rate != out.rate) return false;
        if (out.samples.size() + static_cast<size_t>(frames) * out.channels > maxSamples) return false;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < out.channels; ++c) {
                const float value = std::clamp(pcm[c][i] * 32767.0f, -32768.0f, 32767.0f);
                out.samples.push_back(static_cast<int16_t>(std::lrint(value)));
            }
        }
    }
    return !out.samples.empty();
}

}  // namespace

bool decodeOggVorbis(const void* data, size_t size, DecodedAudio& out) {
    out = DecodedAudio();
    if (!data || size == 0) return false;
    MemoryFile memory{static_cast<const unsigned char*>(data), size, 0};
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File file;
    // A failed open leaves nothing to clear.
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) < 0) return false;
    const bool decoded = readAll(file, out);
    ov_clear(&file);
    if (!decoded) out = DecodedAudio();
    return decoded;
}

}  // namespace audio::detail
