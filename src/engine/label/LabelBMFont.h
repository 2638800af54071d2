#pragma once

#include "engine/label/TextAlignment.h"
#include "engine/sprite/SpriteBatchNode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class BMFontConfiguration;
class Sprite;
class Texture2D;

// Text drawn with an AngelCode bitmap font: one sprite child per visible
// glyph, cut from the font's page textures (shared through the texture
// cache). UTF-8 text; lines break at '\n' and, with a maximum width, between
// words (a word wider than the width keeps a line of its own). Lines align
// left, centred or right within the widest line; kerning pairs apply;
// characters the font lacks are skipped. Anchored at its centre; the content
// size is the widest line by the number of lines times the line height.
class LabelBMFont : public SpriteBatchNode {
public:
    LabelBMFont();
    ~LabelBMFont() override;

    // A new autoreleased empty label without a font.
    static LabelBMFont* create();
    // A new autoreleased label; null when the font cannot be read. width <= 0
    // means no wrapping; imageOffset (pixels) moves every glyph's picture on its page.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0.0f,
                               TextAlignment alignment = kTextAlignmentLeft, const Point& imageOffset = Point());
    bool initWithString(const std::string& text, const std::string& fntFile, float width = 0.0f,
                        TextAlignment alignment = kTextAlignmentLeft, const Point& imageOffset = Point());

    // Lays out a new text.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _string; }
    // The maximum line width in points; 0 or less for none.
    void setWidth(float width);
    float getWidth() const { return _width; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return _alignment; }
    const std::string& getFntFile() const { return _fntFile; }
    BMFontConfiguration* getConfiguration() const { return _configuration; }

    // Colour and opacity go to every glyph.
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

private:
    struct Line {
        size_t begin, end;
        float width;
    };

    void layout();
    void breakLines();
    float measure(size_t begin, size_t end) const;
    Sprite* glyphSprite(size_t index);

    BMFontConfiguration* _configuration = nullptr;
    std::string _fntFile;
    std::string _string;
    float _width = 0.0f;
    TextAlignment _alignment = kTextAlignmentLeft;
    Point _imageOffset;
    // Page textures by page id (retained; null where a page did not load).
    std::vector<Texture2D*> _pages;
    // Glyph sprites, reused from one text to the next (retained).
    std::vector<Sprite*> _glyphs;
    // Scratch of layout(): the text's code points and its lines.
    std::vector<uint32_t> _codes;
    std::vector<Line> _lines;
};

}  // namespace engine
