// Feeds any bytes to the reader of the controller's tuning file: it must
// refuse or read without touching memory it does not own, and every value it
// keeps must be the default or a finite number the launch rule can use.

#include "game/world/ControllerSettings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x100000) return 0;
    const ControllerSettings defaults;
    ControllerSettings settings;
    const bool read = settings.loadMemory(reinterpret_cast<const char*>(data), size);
    const double values[] = {settings.distanceToRun, settings.maxspeed, settings.kSpeed};
    for (double value : values) {
        if (!std::isfinite(value)) __builtin_trap();
    }
    if (!read && (settings.distanceToRun != defaults.distanceToRun || settings.maxspeed != defaults.maxspeed ||
                  settings.kSpeed != defaults.kSpeed)) {
        __builtin_trap();
    }
    return 0;
}
