#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One character of a bitmap font, in pixels of its page.
struct BMFontGlyph {
    // Where the picture is on its page (origin top-left).
    Rect rect;
    // From the pen position to the picture's top-left corner, y down.
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    // How far the pen moves after the character.
    float xAdvance = 0.0f;
    int page = 0;
};

// What an AngelCode BMFont text file (.fnt) says: line height, base line,
// page pictures, characters and kerning pairs. Read once per file and shared.
class BMFontConfiguration : public Ref {
public:
    // The configuration of a .fnt file (resolved with FileUtils), read on first
    // use and cached by full path; null when the file is missing or has no
    // common line or no page. The cache owns the result.
    static BMFontConfiguration* forFile(const std::string& fntFile);
    // Forgets every cached configuration (kept alive by labels that use them).
    static void purgeCache();

    // Reads the text of a .fnt file; page files are taken relative to fullPath.
    bool initWithText(const std::string& text, const std::string& fullPath);

    // Distance between two lines' tops, pixels.
    float getLineHeight() const { return _lineHeight; }
    // From a line's top to its base line, pixels.
    float getBase() const { return _base; }
    // Size of the page pictures the file was made for, pixels.
    int getScaleW() const { return _scaleW; }
    int getScaleH() const { return _scaleH; }
    // Full paths of the page pictures by page id; empty for an id the file skips.
    const std::vector<std::string>& getPageFiles() const { return _pageFiles; }
    // The character with that code point, or null.
    const BMFontGlyph* glyph(uint32_t code) const;
    // Extra pen movement between two characters, pixels (0 for most pairs).
    float kerning(uint32_t first, uint32_t second) const;

private:
    float _lineHeight = 0.0f;
    float _base = 0.0f;
    int _scaleW = 0;
    int _scaleH = 0;
    std::vector<std::string> _pageFiles;
    std::unordered_map<uint32_t, BMFontGlyph> _glyphs;
    std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace engine
