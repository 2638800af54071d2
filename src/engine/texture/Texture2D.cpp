/*
 * Keeps a picture as RGBA bytes reduced to a pixel format and uploads it to a render backend when
 * a handle is first asked for. A texture opened from a file starts with only its size; handleFor
 * and getPixels decode the file when they need pixels, and an upload drops them again. A texture
 * made from memory keeps its pixels, having no file to return to. Each handle is tied to a backend
 * generation, and a changed generation leads to a new upload.
 */
#include "engine/texture/Texture2D.h"

#include "engine/director/Director.h"
#include "engine/platform/FileWarning.h"
#include "engine/texture/Image.h"

#include <utility>

namespace engine {

namespace {

// Read when a texture is initialised; a later change leaves existing textures alone, as each
// stores its own format.
Texture2D::PixelFormat g_defaultAlphaPixelFormat = Texture2D::kPixelFormatRGBA8888;

// Keeps the top `bits` bits of a channel and spreads them back over 0..255,
// which is what a 16-bit texture shows when sampled.
uint8_t quantise(uint8_t value, int bits) {
    const int kept = value >> (8 - bits);
    const int max = (1 << bits) - 1;
    // Adding max / 2 rounds to the nearest value. With 5 bits, 200 keeps 25 of 31 and becomes 206;
    // with 1 bit, 127 becomes 0 and 128 becomes 255.
    return static_cast<uint8_t>((kept * 255 + max / 2) / max);
}

void reduceToFormat(std::vector<uint8_t>& pixels, Texture2D::PixelFormat format) {
    int bits[4];
    switch (format) {
        case Texture2D::kPixelFormatRGB888:
            bits[0] = 8, bits[1] = 8, bits[2] = 8, bits[3] = 0;
            break;
        case Texture2D::kPixelFormatRGB565:
            bits[0] = 5, bits[1] = 6, bits[2] = 5, bits[3] = 0;
            break;
        case Texture2D::kPixelFormatRGBA4444:
            bits[0] = 4, bits[1] = 4, bits[2] = 4, bits[3] = 4;
            break;
        case Texture2D::kPixelFormatRGB5A1:
            bits[0] = 5, bits[1] = 5, bits[2] = 5, bits[3] = 1;
            break;
        default:
            return;
    }
    // Zero bits must be handled before quantise, which would divide by zero for them.
    for (size_t i = 0; i < pixels.size(); i += 4) {
        for (int c = 0; c < 4; ++c) {
            // A format without an alpha channel is opaque.
            if (bits[c] == 0)
                pixels[i + c] = 255;
            else if (bits[c] < 8)
                pixels[i + c] = quantise(pixels[i + c], bits[c]);
        }
    }
}

}  // namespace

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() { releaseHandle(); }

bool Texture2D::initWithImage(const Image& image) { return initWithImage(image, g_defaultAlphaPixelFormat); }

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    return initWithData(image.getPixels().data(), image.getWidth(), image.getHeight(), format);
}

bool Texture2D::initWithFile(const std::string& fullPath) {
    int width = 0, height = 0;
    if (!Image::readSize(fullPath, width, height)) return false;
    adoptPixels({}, width, height, g_defaultAlphaPixelFormat);
    // Set after adoptPixels, which clears it. Empty pixels together with a path mean that the file
    // is still to be decoded.
    _sourcePath = fullPath;
    return true;
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height, PixelFormat format) {
    if (!rgba || width <= 0 || height <= 0) return false;
    adoptPixels(std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(width) * height * 4), width, height, format);
    return true;
}

void Texture2D::adoptPixels(std::vector<uint8_t> rgba, int width, int height, PixelFormat format) {
    releaseHandle();
    _sourcePath.clear();
    _undecodable = false;
    _pixels = std::move(rgba);
    reduceToFormat(_pixels, format);
    _pixelFormat = format;
    _pixelsWide = width;
    _pixelsHigh = height;
    const float factor = Director::getInstance()->getContentScaleFactor();
    // A factor of 0 or less would spoil the division below, so 1 stands in. With a factor of 2,
    // 200 pixels become 100 points.
    _contentScaleFactor = factor > 0.0f ? factor : 1.0f;
    _contentSize = Size(width / _contentScaleFactor, height / _contentScaleFactor);
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { g_defaultAlphaPixelFormat = format; }

Texture2D::PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultAlphaPixelFormat; }

TextureHandle Texture2D::handleFor(RenderBackend* backend) {
    if (_handle && _handleGeneration == backend->textureGeneration()) return _handle;
    releaseHandle();
    if (_pixels.empty() && !reloadPixels()) return nullptr;
    _handle = backend->createTexture(_pixelsWide, _pixelsHigh, _pixels.data());
    // The pixels are still held after a failed upload, so the next call can try again without
    // decoding.
    if (!_handle) return nullptr;
    _handleGeneration = backend->textureGeneration();
    // The backend's copy is the only one a file texture needs: its file gives the pixels again.
    if (!_sourcePath.empty()) std::vector<uint8_t>().swap(_pixels);
    return _handle;
}

// Empty when the file cannot be decoded. For a file texture, a later upload through handleFor
// empties the vector behind the reference.
const std::vector<uint8_t>& Texture2D::getPixels() const {
    if (_pixels.empty()) reloadPixels();
    return _pixels;
}

bool Texture2D::reloadPixels() const {
    // A file that failed once is not opened and decoded again on every frame.
    if (_sourcePath.empty() || _undecodable) return false;
    Image image;
    // A file that changed its size since it was opened would not fit the sprites cut from it.
    if (!image.initWithFile(_sourcePath) || image.getWidth() != _pixelsWide || image.getHeight() != _pixelsHigh) {
        warnUnusableFile(_sourcePath, "drawn empty");
        // Stays set until adoptPixels gives the texture new contents.
        _undecodable = true;
        return false;
    }
    _pixels = std::move(image.getPixels());
    reduceToFormat(_pixels, _pixelFormat);
    return true;
}

void Texture2D::releaseHandle() {
    if (_handle) {
        // The handle goes back to the backend of its own generation, not the current one; when
        // none answers, it is only forgotten.
        if (RenderBackend* owner = RenderBackend::forGeneration(_handleGeneration)) owner->destroyTexture(_handle);
    }
    _handle = nullptr;
    _handleGeneration = 0;
}

}  // namespace engine
