#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

// A picture that sprites draw from. It holds its pixels (as RGBA bytes,
// reduced to the precision of its pixel format) and makes the backend's
// texture from them when first drawn, and again after the drawing context was
// lost. A texture of a file reads only the file's size when it is made: it
// decodes the file when first drawn (or asked for its pixels), frees the
// pixels once the backend holds them and decodes the file again when they are
// needed, so pictures loaded but not shown take no memory. One made from
// pixels in memory keeps them. Its size in points is its size in pixels divided by the
// content scale factor in force when it was loaded.
class Texture2D : public Ref {
public:
    // Storage precision of a texture; the numbers are the framework's.
    enum PixelFormat : int {
        kPixelFormatRGBA8888 = 0,
        kPixelFormatRGB888 = 1,
        kPixelFormatRGB565 = 2,
        kPixelFormatRGBA4444 = 3,
        kPixelFormatRGB5A1 = 4,
    };

    Texture2D();
    ~Texture2D() override;

    // A texture of a picture file (full path, PNG or JPEG) in the default
    // pixel format, decoded when first needed; false when the file is missing
    // or not a picture it can size.
    bool initWithFile(const std::string& fullPath);
    // Takes the image's pixels in the default pixel format.
    bool initWithImage(const Image& image);
    // Takes the image's pixels reduced to format.
    bool initWithImage(const Image& image, PixelFormat format);
    // Takes width * height RGBA pixels (top row first) reduced to format.
    bool initWithData(const uint8_t* rgba, int width, int height, PixelFormat format);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // Size in points.
    const Size& getContentSize() const { return _contentSize; }
    Size getContentSizeInPixels() const { return {static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)}; }
    // Pixels per point, as taken when the texture was loaded.
    float getContentScaleFactor() const { return _contentScaleFactor; }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    // The pixels, RGBA, top row first, already reduced to the pixel format; a
    // file texture decodes its file for them (empty when that fails).
    const std::vector<uint8_t>& getPixels() const;

    // Format used for textures loaded from now on (RGBA8888 unless changed).
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    // The backend's texture for this one, made on first use (and again when
    // the backend dropped its textures); null when the backend cannot make it.
    TextureHandle handleFor(RenderBackend* backend);
    // Frees the backend's texture; the next draw makes a new one.
    void releaseHandle();

private:
    void adoptPixels(std::vector<uint8_t> rgba, int width, int height, PixelFormat format);
    // Decodes a file texture's pixels; false for other textures or when the file fails.
    bool reloadPixels() const;

    // For a file texture a cache of its decoded file, filled when needed.
    mutable std::vector<uint8_t> _pixels;
    // The file the pixels came from; empty for pixels made in memory.
    std::string _sourcePath;
    // The file could not be decoded: it draws nothing from then on.
    mutable bool _undecodable = false;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Size _contentSize;
    float _contentScaleFactor = 1.0f;
    PixelFormat _pixelFormat = kPixelFormatRGBA8888;
    TextureHandle _handle = nullptr;
    uint64_t _handleGeneration = 0;
};

}  // namespace engine
