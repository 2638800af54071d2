/*
 * Draws text with one sprite per character, cut from a font picture. load() reads the glyph table
 * and the picture, text() formats a string and assigns its characters to sprites, push() puts the
 * sprites into a layer, and position() lays them out. Sprites are kept and reused between texts,
 * so position() has to follow each text() or change of scale. Set a text before push(), because
 * sprites made later find their layer through the first one.
 */
#include "frw/res/bmfont.h"

#include "engine/sprite/Sprite.h"
#include "frw/file/manager.h"
#include "frw/res/detail/screenMapping.h"
#include "frw/res/manager.h"
#include "frw/text/format.h"

#include <cstdarg>
#include <cstring>

namespace frw {
namespace res {

namespace {

constexpr int kGlyphZ = 5000;

// Shared by all fonts, so text() copies the result into _text right after formatting.
char g_textBuffer[frw::text::kFormatBufferSize];

}  // namespace

bmfont* bmfont::create(const char* file) {
    auto* f = new bmfont(file);
    if (!load(f, file)) {
        f->release();
        return nullptr;
    }
    // The reference from new passes to the autorelease pool; a caller that keeps the font must
    // retain it.
    f->autorelease();
    return f;
}

bmfont::bmfont(const char* name) : overlay<engine::SpriteBatchNode>(name), _spaceWidth(0.0f), _lineGap(0.0f) {
    _kind = kKindBmfont;
    init();
}

bmfont::~bmfont() {
    // Each sprite has two possible holders, its layer and this list, and both have to let go.
    for (engine::Sprite* glyph : _glyphSprites) {
        glyph->removeFromParent();
        glyph->release();
    }
}

bool bmfont::load(bmfont* target, const char* file) {
    file::manager* files = file::manager::getInstance();
    file::StreamFile* stream = target && file && files ? files->open(file, "rb", nullptr, 0) : nullptr;
    if (!stream) return false;
    target->_file = file;
    target->_cell = readBmfontGlyphs(stream, target->_glyphs);
    files->close(stream);

    if (!target->getTexture()) {
        // Both "a" and "a.font" lead to "a.font.png", then .jpg, then .pvr; the first picture that
        // loads ends the search.
        const bool named = std::strstr(file, ".font") != nullptr;
        for (const char* extension : {"png", "jpg", "pvr"}) {
            const std::string picture = std::string(file) + (named ? "." : ".font.") + extension;
            if (target->initWithFile(picture, kDefaultCapacity)) break;
        }
    }
    target->_spaceWidth = target->_cell.x;
    target->_lineGap = target->_cell.y;
    return true;
}

// Where char is signed, codes above 127 are negative; the cast turns them into indices 128 to 255.
const bmfontGlyph& bmfont::getTable(char c) const { return _glyphs[static_cast<unsigned char>(c)]; }

engine::Rect bmfont::getRectCh(char c) const {
    const bmfontGlyph& glyph = getTable(c);
    return engine::Rect(glyph.begin.x, glyph.begin.y, glyph.end.x - glyph.begin.x, glyph.end.y - glyph.begin.y);
}

engine::Sprite* bmfont::addChild(char c) {
    auto* glyph = new engine::Sprite();
    glyph->initWithTexture(getTexture(), getRectCh(c));
    // Texts longer than any before must show in the layer the font was pushed into.
    if (!_glyphSprites.empty() && _glyphSprites.front()->getParent()) {
        _glyphSprites.front()->getParent()->addChild(glyph, kGlyphZ);
    }
    _glyphSprites.push_back(glyph);
    return glyph;
}

void bmfont::text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    frw::text::formatToBuffer(g_textBuffer, format, args);
    va_end(args);
    _text = g_textBuffer;
    // Hiding every sprite first removes the tail of a longer text: after "100", the text "7" shows
    // one sprite and leaves two hidden.
    for (engine::Sprite* glyph : _glyphSprites) glyph->setVisible(false);
    for (size_t i = 0; i < _text.size(); ++i) {
        // Spaces and line breaks get a sprite too, which keeps index i the same for character and
        // sprite here and in position().
        engine::Sprite* glyph = i < _glyphSprites.size() ? _glyphSprites[i] : addChild(_text[i]);
        glyph->setVisible(true);
        glyph->setTextureRect(getRectCh(_text[i]));
    }
}

void bmfont::push(manager* m) {
    if (!m) return;
    for (engine::Sprite* glyph : _glyphSprites) {
        // A sprite can have one parent at a time, so it leaves its old layer before joining the
        // new one.
        glyph->removeFromParent(false);
        m->addChild(glyph, kGlyphZ);
    }
}

void bmfont::position(float x0, float y0) {
    _position = engine::Point(x0, y0);
    const float s = _scale;
    float x = x0;
    float y = y0;
    for (size_t i = 0; i < _text.size(); ++i) {
        const char c = _text[i];
        if (c == ' ') {
            x += _spaceWidth * s;
        } else if (c == '\n') {
            x = x0;
            // y grows downwards in design units. At scale 2, with a cell height and a line gap of
            // 16 each, a new line starts 64 lower.
            y += s * _cell.y + s * _lineGap;
        } else {
            if (i < _glyphSprites.size()) {
                _glyphSprites[i]->setPosition(_director->convertToGL(detail::toDevice(engine::Point(x, y))));
            }
            // The cell width is added to each advance as spacing: an advance of 10 and a cell
            // width of 1 move x by 11 at scale 1.
            x += (static_cast<float>(getTable(c).advance) + _cell.x) * s;
        }
    }
}

}  // namespace res
}  // namespace frw
