// Feeds any PNG or JPEG bytes to the picture decoder (SDL_image): it must
// refuse or give a picture, without touching memory it does not own. Other
// formats are left out: the package holds only these two, and SDL_image's
// own SVG reader leaks on malformed input. So are pictures that declare more
// than 4096 x 4096 pixels: SDL_image allocates whatever a header declares
// (a 225-byte JPEG takes 2 GB), which RELIABILITY.md records.

#include "engine/texture/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr uint32_t kMostPixels = 4096u * 4096u;

uint32_t bigEndian16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t bigEndian32(const uint8_t* p) { return (bigEndian16(p) << 16) | bigEndian16(p + 2); }

// The pixels a PNG's IHDR or a JPEG's first frame header declares; 0 when none is found.
uint64_t declaredPixels(const uint8_t* data, size_t size) {
    if (size >= 24 && data[0] == 0x89 && data[1] == 'P') {
        return uint64_t{bigEndian32(data + 16)} * bigEndian32(data + 20);
    }
    for (size_t i = 2; i + 9 <= size && data[i] == 0xFF;) {
        const uint8_t marker = data[i + 1];
        // Fill bytes may stand before a marker.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return uint64_t{bigEndian16(data + i + 5)} * bigEndian16(data + i + 7);
        }
        i += 2 + bigEndian16(data + i + 2);
    }
    return 0;
}

}  // namespace

// SDL keeps one error buffer per thread, made the first time a decoder
// fails; made here, it is not taken for a leak of the first failing input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("%s", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x400000) return 0;
    SDL_RWops* probe = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!probe) return 0;
    const bool wanted = IMG_isPNG(probe) || IMG_isJPG(probe);
    SDL_RWclose(probe);
    if (!wanted || declaredPixels(data, size) > kMostPixels) return 0;
    engine::Image image;
    image.initWithEncodedData(data, size);
    return 0;
}
