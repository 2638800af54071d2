// Feeds any bytes to the property-list atlas reader and its frame reader (the
// formats of sprite sheets): it must refuse or keep frames without touching
// memory it does not own, and give every frame back when asked.

#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"

#include <unistd.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The atlas the frames cut: a small picture, made once.
engine::Texture2D* atlas() {
    static engine::Texture2D* texture = [] {
        const uint8_t pixels[4 * 4 * 4] = {};
        engine::Image image;
        image.initWithRgba(4, 4, pixels);
        auto* t = new engine::Texture2D();
        t->initWithImage(image);
        return t;
    }();
    return texture;
}

// The file the reader is given: the bytes are written to it for each input.
const std::string& sheetPath() {
    static const std::string path = [] {
        char dir[] = "/tmp/fizzle-plist-fuzz-XXXXXX";
        const char* made = mkdtemp(dir);
        return std::string(made ? made : "/tmp") + "/sheet.plist";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Up to 8 MB: package XML of megabytes, and nests as deep as a stack cannot take.
    if (size > (8u << 20)) return 0;
    std::FILE* file = std::fopen(sheetPath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (cache->addSpriteFramesWithFile(sheetPath(), atlas()) && cache->size() > 0) {
        cache->removeSpriteFramesFromFile(sheetPath());
    }
    cache->removeSpriteFrames();
    return 0;
}
