#include "engine/texture/Image.h"

#include "engine/platform/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <utility>

namespace engine {

namespace {

// PNG and JPEG decoders are loaded once; IMG_Load also works without this,
// but loading them up front keeps the first decode from paying for it.
void initDecoders() {
    static bool initialised = false;
    if (initialised) return;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    initialised = true;
}

bool endsWithNoCase(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return text.size() >= n && SDL_strcasecmp(text.c_str() + text.size() - n, suffix) == 0;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool isUnsupportedContainer(const std::string& path) {
    return endsWithNoCase(path, ".pvr") || endsWithNoCase(path, ".pvr.ccz");
}

uint32_t bigEndian(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// The size in a PNG's header chunk, which the format puts first.
bool pngSize(const uint8_t* data, size_t size, int& width, int& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    width = static_cast<int>(bigEndian(data + 16, 4));
    height = static_cast<int>(bigEndian(data + 20, 4));
    return true;
}

// The size in a JPEG's start-of-frame segment, found by walking the segments before it.
bool jpegSize(const uint8_t* data, size_t size, int& width, int& height) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    size_t at = 2;
    while (at + 4 <= size) {
        if (data[at] != 0xFF) return false;
        const uint8_t marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const size_t length = bigEndian(data + at + 2, 2);
        // Every start-of-frame marker but the huffman and arithmetic table ones.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > size) return false;
            height = static_cast<int>(bigEndian(data + at + 5, 2));
            width = static_cast<int>(bigEndian(data + at + 7, 2));
            return true;
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2) return false;
        at += 2 + length;
    }
    return false;
}

// Larger than any texture a phone takes: a header claiming more is damaged,
// and decoding it would allocate gigabytes for a file of a few bytes.
constexpr int kMaxSide = 8192;

// The size a PNG or JPEG declares, when it is a size a picture can have.
bool declaredSize(const uint8_t* data, size_t size, int& width, int& height) {
    const bool known = pngSize(data, size, width, height) || jpegSize(data, size, width, height);
    return known && width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

bool Image::readSize(const std::string& fullPath, int& width, int& height) {
    if (isUnsupportedContainer(fullPath)) return false;
    unsigned long size = 0;
    unsigned char* data = FileUtils::getInstance()->getFileData(fullPath.c_str(), "rb", &size);
    if (!data) return false;
    const bool known = declaredSize(data, size, width, height);
    delete[] data;
    return known;
}

bool Image::initWithFile(const std::string& fullPath) {
    _width = _height = 0;
    _pixels.clear();
    if (isUnsupportedContainer(fullPath)) return false;
    unsigned long size = 0;
    unsigned char* data = FileUtils::getInstance()->getFileData(fullPath.c_str(), "rb", &size);
    if (!data) return false;
    const bool ok = initWithEncodedData(data, size);
    delete[] data;
    return ok;
}

bool Image::initWithEncodedData(const uint8_t* data, size_t size) {
    _width = _height = 0;
    _pixels.clear();
    int declaredWidth = 0, declaredHeight = 0;
    // Only the two formats of the package, and only at sizes a picture can have.
    if (!data || !declaredSize(data, size, declaredWidth, declaredHeight)) return false;
    initDecoders();
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!stream) return false;
    SurfacePtr decoded(IMG_Load_RW(stream, 1));
    if (!decoded) return false;
    // Indexed pictures (their palette) and colour-keyed ones (the key becomes
    // alpha) are converted by SDL as surfaces. Every other layout goes
    // straight into the kept pixels, so a large page is never held three times.
    if (SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) || SDL_HasColorKey(decoded.get())) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!decoded) return false;
    }
    if (SDL_LockSurface(decoded.get()) != 0) return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(decoded->w) * decoded->h * 4);
    const bool converted =
        SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, pixels.data(), decoded->w * 4) == 0;
    SDL_UnlockSurface(decoded.get());
    if (!converted) return false;
    _width = decoded->w;
    _height = decoded->h;
    _pixels = std::move(pixels);
    return true;
}

bool Image::initWithRgba(int width, int height, const uint8_t* rgba) {
    _width = _height = 0;
    _pixels.clear();
    if (width <= 0 || height <= 0 || !rgba) return false;
    _width = width;
    _height = height;
    _pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool Image::savePng(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    initDecoders();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
