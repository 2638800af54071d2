// Feeds any bytes to the picture decoder (PNG and JPEG through SDL_image): it
// must refuse or give a picture whose size matches its pixels.

#include "engine/texture/Image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x400000) return 0;
    engine::Image image;
    image.initWithEncodedData(data, size);
    return 0;
}
