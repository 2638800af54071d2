#pragma once

#include "engine/label/TextAlignment.h"
#include "engine/sprite/Sprite.h"

#include <string>

namespace engine {

// Text rendered by a TrueType font into a texture of its own, kept in the
// texture cache under a key unique to the label and rendered again when the
// text changes. A font name ending in .ttf, .otf, .ttc or .otc is a path (in
// the package, else on the disk); any other name is looked for as
// fonts/<name>.ttf in the package. A font that cannot be opened is named once
// on stderr and DejaVu Sans is used. The text is
// white in the texture, so the sprite's colour tints it. With dimensions the
// texture is that size in points, lines wrap at its width and sit at its top.
class LabelTTF : public Sprite {
public:
    LabelTTF();
    ~LabelTTF() override;

    // New autoreleased labels; null when no font can be opened.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment alignment);
    // An empty label in the default font at 12 points.
    bool init() override;
    // fontSize in points; no dimensions: the texture fits the text, lines break at '\n' only.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                        TextAlignment alignment);

    // Renders a new text (UTF-8).
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _string; }
    const std::string& getFontName() const { return _fontName; }
    float getFontSize() const { return _fontSize; }
    const Size& getDimensions() const { return _dimensions; }
    TextAlignment getHorizontalAlignment() const { return _alignment; }

private:
    bool render();

    std::string _string;
    std::string _fontName;
    float _fontSize = 12.0f;
    Size _dimensions;
    TextAlignment _alignment = kTextAlignmentLeft;
    // Where the current texture is kept in the texture cache; empty for none.
    std::string _textureKey;
};

}  // namespace engine
