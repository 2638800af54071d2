// Feeds any bytes to the touch-script parser: it must accept or list the bad
// lines, and every touch it keeps must be a finite point and every frame time a
// positive number.

#include "host/runner/TouchScript.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x100000) return 0;
    host::TouchScript script;
    if (!script.parse(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    for (const host::ScriptTouch& touch : script.getTouches()) {
        if (!std::isfinite(touch.position.x) || !std::isfinite(touch.position.y)) __builtin_trap();
    }
    for (const auto& time : script.getFrameTimes()) {
        if (!std::isfinite(time.second) || time.second <= 0.0f) __builtin_trap();
    }
    return 0;
}
