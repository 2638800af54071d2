#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in memory as RGBA bytes (straight alpha), top row first. Decodes
// PNG and JPEG of at most 8192 pixels a side; other formats and PVR
// containers are refused.
class Image {
public:
    // Decodes a file given by its full path; false (and the image left empty)
    // when it is missing, not a picture or a .pvr.
    bool initWithFile(const std::string& fullPath);
    // Decodes an encoded picture held in memory.
    bool initWithEncodedData(const uint8_t* data, size_t size);
    // Copies width * height RGBA pixels, top row first.
    bool initWithRgba(int width, int height, const uint8_t* rgba);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // width * height * 4 bytes.
    const std::vector<uint8_t>& getPixels() const { return _pixels; }
    std::vector<uint8_t>& getPixels() { return _pixels; }

    // The size of a PNG or JPEG file (full path) from its header, without
    // decoding it; false when the file is missing, of another kind, a .pvr, or
    // declares a size no picture has (0, or over 8192 a side).
    static bool readSize(const std::string& fullPath, int& width, int& height);
    // Writes width * height RGBA pixels (top row first) as a PNG file; false on failure.
    static bool savePng(const std::string& path, int width, int height, const uint8_t* rgba);

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
