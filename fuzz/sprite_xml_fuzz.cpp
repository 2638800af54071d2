// Feeds any bytes to the sprite-definition reader, asking for the character
// "hero" (the seeds' name): it must refuse or read without leaving its data,
// and whatever it reads must be numbers a sprite can be placed with.

#include "frw/res/spriteDefinition.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Up to 8 MB: package XML of megabytes, and nests as deep as a stack cannot take.
    if (size > (8u << 20)) return 0;
    frw::res::spriteDefinition definition;
    const bool read = frw::res::spriteDefinition::read(reinterpret_cast<const char*>(data), size, "hero", &definition);
    if (!read && !definition.animations.empty()) __builtin_trap();
    for (const frw::res::spriteDefinition::animationData& a : definition.animations) {
        if (!std::isfinite(a.hotspotX) || !std::isfinite(a.hotspotY)) __builtin_trap();
        for (const frw::res::spriteDefinition::frameData& f : a.frames) {
            for (float value : {f.u0, f.v0, f.u1, f.v1, f.scaleX, f.scaleY}) {
                if (!std::isfinite(value)) __builtin_trap();
            }
        }
    }
    return 0;
}
