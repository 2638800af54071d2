// Feeds any bytes to the reader of common/settings.xml: it must refuse or
// read without touching memory it does not own.

#include "frw/platform/settings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x100000) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    frw::platform::settings::getInstance()->read(text.c_str());
    return 0;
}
