// Feeds any bytes to the level project reader: whatever its counts and lengths
// say, it must stay inside its buffers and keep its texts within their limits.

#include "frw/file/manager.h"
#include "game/LevelsManager.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x100000) return 0;
    frw::file::manager::initialize();
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* stream = files->openMemory(data, static_cast<int>(size));
    {
        const LevelsManager project(stream);
        for (const LevelsManager::Area* area : project._areas) {
            if (std::strlen(area->_text) > 255) __builtin_trap();
            for (const LevelsManager::Level* level : area->_levels) {
                for (const LevelsManager::Item* item : level->_items) {
                    if (std::strlen(item->_name) > 63) __builtin_trap();
                }
            }
        }
    }
    files->close(stream);
    return 0;
}
