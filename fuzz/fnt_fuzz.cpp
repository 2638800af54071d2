// Feeds any bytes to the two bitmap-font readers: the engine's ".fnt"
// description reader and the framework's ".font" glyph records. Every query
// afterwards must stay inside what was read.

#include "engine/label/BMFontConfiguration.h"
#include "frw/file/manager.h"
#include "frw/res/bmfontGlyph.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto* font = new engine::BMFontConfiguration();
    if (font->initWithText(text, "/fuzz/font.fnt")) {
        if (font->getLineHeight() <= 0.0f || font->getPageFiles().empty()) __builtin_trap();
    }
    // However many pages a file names, the table of page files stays small.
    if (font->getPageFiles().size() > 256) __builtin_trap();
    for (uint32_t code : {0u, 32u, 65u, 0xE0u, 0xFFFDu}) {
        font->glyph(code);
        font->kerning(code, 65u);
    }
    font->release();

    frw::file::manager::initialize();
    frw::file::manager* files = frw::file::manager::getInstance();
    frw::file::StreamFile* stream = files->openMemory(data, static_cast<int>(size));
    static frw::res::bmfontGlyph glyphs[frw::res::kBmfontGlyphs];
    const engine::Point cell = frw::res::readBmfontGlyphs(stream, glyphs);
    files->close(stream);
    const bool records = size >= static_cast<size_t>(frw::res::kBmfontRecordSize);
    if (!records && (cell.x != 0.0f || cell.y != 0.0f)) __builtin_trap();
    for (int i = 0; i < frw::res::kBmfontGlyphs; ++i) {
        if (glyphs[i].code != 0 && glyphs[i].code != i) __builtin_trap();
        if (i > 255 && (glyphs[i].code != 0 || glyphs[i].advance != 0)) __builtin_trap();
    }
    return 0;
}
