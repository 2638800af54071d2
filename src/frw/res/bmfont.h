#pragma once

#include "engine/sprite/SpriteBatchNode.h"
#include "frw/res/bmfontGlyph.h"
#include "frw/res/overlay.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}  // namespace engine

namespace frw {
namespace res {

// The framework's own bitmap font: a ".font" glyph table of fixed-size
// records over a texture beside it, each character of a text drawn by a
// sprite of its own that the font lays out. The glyph sprites are reused from
// one text to the next and live in the layer of the manager the font was
// pushed into (the font itself is in no manager).
class bmfont : public overlay<engine::SpriteBatchNode> {
public:
    // A new bitmap font with the glyph file loaded, autoreleased (a caller
    // that keeps it retains it); null when the glyph file cannot be opened.
    static bmfont* create(const char* file);

    // Kind bmfont, every glyph entry zero, no text and no glyph sprites.
    explicit bmfont(const char* name);
    // Takes its glyph sprites out of the layer they are in.
    ~bmfont() override;

    // Reads the glyph file into target's table through the file manager and,
    // while target has no texture, loads the first of file + ".png", ".jpg",
    // ".pvr" (file + ".font.png" ... when file does not contain ".font").
    // The space advance and the line gap become the cell's width and height.
    // False only when the glyph file cannot be opened; a missing texture is not an error.
    static bool load(bmfont* target, const char* file);

    // The glyph entry of a character.
    const bmfontGlyph& getTable(char c) const;
    // The glyph's rectangle in the texture.
    engine::Rect getRectCh(char c) const;
    // A new glyph sprite showing c, kept in _glyphSprites; it joins the layer
    // the other glyph sprites are in.
    engine::Sprite* addChild(char c);
    using engine::SpriteBatchNode::addChild;

    // printf-formats the text into a 2048-byte buffer (cut at 2047 bytes) and
    // shows it: one visible glyph sprite per character, spaces and line feeds
    // included; the sprites of a longer earlier text are hidden. Lay it out
    // with position(x, y) afterwards.
    void text(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Moves every glyph sprite into m's layer at z-order 5000.
    void push(manager* m) override;
    // Lays out the text from logical (x, y): each glyph's centre at the pen,
    // which moves by the glyph's advance plus the cell width (times the
    // scale), by _spaceWidth for a space, and for a line feed back to x and
    // down by a cell height plus _lineGap.
    void position(float x, float y) override;
    using overlay<engine::SpriteBatchNode>::position;

    // By character byte.
    bmfontGlyph _glyphs[kBmfontGlyphs];
    // Width and height of the last glyph record read.
    engine::Point _cell;
    // The glyph file loaded.
    std::string _file;
    // The text last set.
    std::string _text;
    // Horizontal advance of a space (the cell width once loaded).
    float _spaceWidth;
    // Extra vertical advance of a line feed (the cell height once loaded).
    float _lineGap;
    // One per character position used so far (retained).
    std::vector<engine::Sprite*> _glyphSprites;
};

}  // namespace res
}  // namespace frw
