// Feeds any bytes to the text table as a text file, then every text it took,
// and the bytes themselves, to the checked formatter as a format with the
// arguments a game caller passes: nothing may crash or read an argument that
// is not there, and a text the formatter refuses comes back unchanged.

#include "frw/text/format.h"
#include "frw/text/manager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void format(const std::string& text) {
    const std::string forPost = frw::text::checkedFormat(text.c_str(), {"Ann", 1200, 8, 20, 3});
    const std::string none = frw::text::checkedFormat(text.c_str(), {});
    const std::string one = frw::text::checkedFormat(text.c_str(), {7});
    // A text without '%' has nothing to format.
    if (text.find('%') == std::string::npos && (forPost != text || none != text || one != text)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    frw::text::manager* table = frw::text::manager::getInstance();
    for (auto& language : table->_tables) language.clear();
    table->read(bytes.c_str());
    for (const auto& language : table->_tables) {
        for (const auto& text : language) {
            if (text.second._text.find('#') != std::string::npos) __builtin_trap();
            format(text.second._text);
        }
    }
    format(bytes.c_str());
    return 0;
}
