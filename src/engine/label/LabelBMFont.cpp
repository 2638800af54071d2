/*
 * Draws text with a bitmap font, using one child sprite for each visible character.
 * initWithString() loads the font and its pages; after that, any change of text, width or
 * alignment runs layout() again, which decodes the string, breaks it into lines and places the
 * sprites. Measuring is done in page pixels, and results are scaled to points only when they are
 * handed to sprites or to the content size. Sprites are kept and reused between layouts, with the
 * surplus ones hidden. Lines are index ranges into _codes, so they are valid only until the next
 * decoding.
 */
#include "engine/label/LabelBMFont.h"

#include "engine/label/BMFontConfiguration.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

constexpr uint32_t kSpace = 0x20;
constexpr uint32_t kNewLine = 0x0A;
constexpr uint32_t kReplacement = 0xFFFD;

// Decodes UTF-8; a malformed sequence yields U+FFFD and decoding goes on
// with the next byte.
void decodeUtf8(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        size_t extra = 0;
        uint32_t code = 0;
        if ((lead & 0xE0) == 0xC0) {
            // The lead byte gives the top bits and each following byte adds six: C3 A9 gives 3,
            // then 3 * 64 + 41 = 233, which is U+00E9.
            extra = 1, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t k = 1;
        while (k <= extra && i + k < n && (s[i + k] & 0xC0) == 0x80) code = (code << 6) | (s[i + k++] & 0x3F);
        // Too few continuation bytes followed. Only the lead byte is skipped, so E2 82 41 yields
        // two replacement characters and then the letter A.
        if (k <= extra) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
}

}  // namespace

LabelBMFont::LabelBMFont() { _anchorPoint = Point(0.5f, 0.5f); }

LabelBMFont::~LabelBMFont() {
    // These are the references kept from creating the sprites in glyphSprite().
    for (Sprite* glyph : _glyphs) glyph->release();
    for (Texture2D* page : _pages) {
        if (page) page->release();
    }
    if (_configuration) _configuration->release();
}

LabelBMFont* LabelBMFont::create() {
    auto* label = new LabelBMFont();
    label->init();
    label->autorelease();
    return label;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment, const Point& imageOffset) {
    auto* label = new LabelBMFont();
    if (!label->initWithString(text, fntFile, width, alignment, imageOffset)) {
        // The label isn't in the autorelease pool yet, so this drops its only creation reference.
        label->release();
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, float width,
                                 TextAlignment alignment, const Point& imageOffset) {
    BMFontConfiguration* configuration = BMFontConfiguration::forFile(fntFile);
    if (!configuration) return false;
    std::vector<Texture2D*> pages;
    for (const std::string& file : configuration->getPageFiles()) {
        pages.push_back(file.empty() ? nullptr : TextureCache::getInstance()->addImage(file));
    }
    if (!pages[0] || !initWithTexture(pages[0], static_cast<unsigned>(text.size()))) return false;

    // The new font and pages are retained before the old ones are released, because both may be
    // the same objects when a label is set up again with the same font.
    configuration->retain();
    if (_configuration) _configuration->release();
    _configuration = configuration;
    for (Texture2D* page : pages) {
        if (page) page->retain();
    }
    for (Texture2D* page : _pages) {
        if (page) page->release();
    }
    _pages = pages;
    _fntFile = fntFile;
    _width = width;
    _alignment = alignment;
    _imageOffset = imageOffset;
    _string = text;
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    _string = text;
    layout();
}

void LabelBMFont::setWidth(float width) {
    _width = width;
    layout();
}

void LabelBMFont::setAlignment(TextAlignment alignment) {
    _alignment = alignment;
    layout();
}

void LabelBMFont::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    // Hidden spare sprites are updated as well, so they are right when reused; sprites made later
    // copy the values in glyphSprite().
    for (Sprite* glyph : _glyphs) glyph->setOpacity(opacity);
}

void LabelBMFont::setColor(const Color3B& color) {
    Node::setColor(color);
    for (Sprite* glyph : _glyphs) glyph->setColor(color);
}

// Adds up advances and kerning the same way layout() moves its pen; the two must agree, or
// alignment and wrapping would be off. Advances of 10 and 12 with a kerning of -1 give 21.
// Characters that the font lacks take no room, and kerning then applies between their neighbours.
float LabelBMFont::measure(size_t begin, size_t end) const {
    float pen = 0.0f;
    uint32_t previous = 0;
    for (size_t i = begin; i < end; ++i) {
        const BMFontGlyph* glyph = _configuration->glyph(_codes[i]);
        if (!glyph) continue;
        if (previous) pen += _configuration->kerning(previous, _codes[i]);
        pen += glyph->xAdvance;
        previous = _codes[i];
    }
    return pen;
}

void LabelBMFont::breakLines() {
    _lines.clear();
    // The limit is given in points and compared in page pixels: 100 points at a scale of 2 are 200
    // pixels. A width of 0 or less turns wrapping off.
    const float maxWidth = _width > 0.0f ? _width * _pages[0]->getContentScaleFactor() : 0.0f;
    size_t paragraph = 0;
    // The comparison includes the end, so a text ending in a newline gets an empty last line: "A"
    // plus a newline makes two lines.
    while (paragraph <= _codes.size()) {
        size_t paragraphEnd = paragraph;
        while (paragraphEnd < _codes.size() && _codes[paragraphEnd] != kNewLine) ++paragraphEnd;

        size_t lineBegin = paragraph;
        size_t lineEnd = paragraph;
        if (maxWidth <= 0.0f) {
            lineEnd = paragraphEnd;
        } else {
            size_t i = paragraph;
            while (i < paragraphEnd) {
                size_t wordBegin = i;
                while (wordBegin < paragraphEnd && _codes[wordBegin] == kSpace) ++wordBegin;
                size_t wordEnd = wordBegin;
                while (wordEnd < paragraphEnd && _codes[wordEnd] != kSpace) ++wordEnd;
                // Only spaces were left, and they stay out of the line, so they don't affect its
                // width.
                if (wordBegin == wordEnd) break;
                // A word that does not fit starts the next line; the spaces before it go.
                if (lineEnd > lineBegin && measure(lineBegin, wordEnd) > maxWidth) {
                    _lines.push_back({lineBegin, lineEnd, 0.0f});
                    lineBegin = wordBegin;
                }
                // The first word on a line is accepted even when it is too wide, so long words
                // overflow and are not split. For "aa bb cc" with room for just "aa bb", the
                // ranges are 0 to 5 and 6 to 8, ends excluded.
                lineEnd = wordEnd;
                i = wordEnd;
            }
        }
        _lines.push_back({lineBegin, lineEnd, 0.0f});
        paragraph = paragraphEnd + 1;
    }
    for (Line& line : _lines) line.width = measure(line.begin, line.end);
}

Sprite* LabelBMFont::glyphSprite(size_t index) {
    // Callers must ask for indexes in sequence without gaps, since a new sprite is appended and
    // has to land at the index asked for.
    if (index < _glyphs.size()) return _glyphs[index];
    auto* glyph = new Sprite();
    glyph->init();
    glyph->setColor(_color);
    glyph->setOpacity(_opacity);
    addChildKeepingTexture(glyph, 0, static_cast<int>(index));
    _glyphs.push_back(glyph);
    return glyph;
}

void LabelBMFont::layout() {
    // A label made without a font only stores its settings; there is nothing to measure with yet.
    if (!_configuration) return;
    decodeUtf8(_string, _codes);
    size_t used = 0;
    // breakLines() would make one empty line out of an empty text, giving the label a height; here
    // it gets size zero.
    if (_codes.empty()) {
        _lines.clear();
    } else {
        breakLines();
    }

    // Layout is in pixels of the font's pages, then scaled to points.
    const float toPoints = 1.0f / _pages[0]->getContentScaleFactor();
    const float lineHeight = _configuration->getLineHeight();
    const float totalHeight = lineHeight * _lines.size();
    float widest = 0.0f;
    for (const Line& line : _lines) widest = std::max(widest, line.width);

    for (size_t l = 0; l < _lines.size(); ++l) {
        const Line& line = _lines[l];
        float pen = 0.0f;
        // In a block 200 wide, a line of 120 starts at 40 when centred and at 80 when aligned
        // right.
        if (_alignment == kTextAlignmentCenter) pen = (widest - line.width) * 0.5f;
        if (_alignment == kTextAlignmentRight) pen = widest - line.width;
        // The y axis points up, so the first line has the highest top: three lines of 20 have tops
        // at 60, 40 and 20.
        const float lineTop = totalHeight - lineHeight * l;
        uint32_t previous = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            const BMFontGlyph* glyph = _configuration->glyph(_codes[i]);
            if (!glyph) continue;
            if (previous) pen += _configuration->kerning(previous, _codes[i]);
            previous = _codes[i];
            Texture2D* page =
                glyph->page >= 0 && static_cast<size_t>(glyph->page) < _pages.size() ? _pages[glyph->page] : nullptr;
            // A character without a picture, such as a space, uses no sprite but still moves the
            // pen below.
            if (page && glyph->rect.size.width > 0.0f && glyph->rect.size.height > 0.0f) {
                Sprite* sprite = glyphSprite(used++);
                sprite->setTexture(page);
                sprite->setTextureRect(Rect((glyph->rect.origin.x + _imageOffset.x) * toPoints,
                                            (glyph->rect.origin.y + _imageOffset.y) * toPoints,
                                            glyph->rect.size.width * toPoints, glyph->rect.size.height * toPoints));
                // Computes the picture's centre; the font's offsets run downwards, so y is
                // subtracted. With pen 10, offset 2, width 8 and a page scale of 2, x is (10 + 2 +
                // 4) / 2 = 8.
                sprite->setPosition((pen + glyph->xOffset + glyph->rect.size.width * 0.5f) * toPoints,
                                    (lineTop - glyph->yOffset - glyph->rect.size.height * 0.5f) * toPoints);
                sprite->setVisible(true);
            }
            pen += glyph->xAdvance;
        }
    }
    // Sprites left over from a longer text are hidden, not removed, so a later layout can use them
    // again.
    for (size_t i = used; i < _glyphs.size(); ++i) _glyphs[i]->setVisible(false);
    setContentSize(Size(widest * toPoints, totalHeight * toPoints));
}

}  // namespace engine
