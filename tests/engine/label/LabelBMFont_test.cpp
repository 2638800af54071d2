/*
 * Checks bitmap font labels from the parsed description through layout to drawn pixels, with the
 * font files that the graphics fixture puts into its package. A label holds one child sprite for
 * each glyph, so the layout tests read positions and texture rectangles from its children.
 * Positions are in the label's own space with y going up, so the first line has the largest y. A
 * font that cannot be loaded gives null, both for the description and for the label.
 */
#include "engine/label/LabelBMFont.h"
#include "engine/label/BMFontConfiguration.h"
#include "engine/render/GraphicsFixture.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using graphicstest::Canvas;
using graphicstest::GraphicsTest;
using graphicstest::near;

// Centres and texture rectangles of a label's visible glyphs, in drawing order.
struct Glyph {
    Point centre;
    Rect rect;
};

// Hidden children are left out because a label keeps surplus sprites for reuse. The cast relies on
// all children of the label being sprites.
std::vector<Glyph> visibleGlyphs(LabelBMFont* label) {
    std::vector<Glyph> glyphs;
    for (Node* child : label->getChildren()) {
        auto* sprite = static_cast<Sprite*>(child);
        if (sprite->isVisible()) glyphs.push_back({sprite->getPosition(), sprite->getTextureRect()});
    }
    return glyphs;
}

std::vector<Point> centres(LabelBMFont* label) {
    std::vector<Point> points;
    for (const Glyph& glyph : visibleGlyphs(label)) points.push_back(glyph.centre);
    return points;
}

using LabelBMFontTest = GraphicsTest;

TEST_F(LabelBMFontTest, ReadsTheFontDescription) {
    BMFontConfiguration* font = BMFontConfiguration::forFile("font.fnt");
    ASSERT_NE(font, nullptr);
    // The same pointer: a loaded description is shared, and a leading slash does not make it
    // another file.
    EXPECT_EQ(BMFontConfiguration::forFile("/font.fnt"), font);
    EXPECT_EQ(font->getLineHeight(), 10.0f);
    EXPECT_EQ(font->getBase(), 8.0f);
    EXPECT_EQ(font->getScaleW(), 32);
    ASSERT_EQ(font->getPageFiles().size(), 1u);
    EXPECT_EQ(font->getPageFiles()[0], _package + "font.png");
    const BMFontGlyph* b = font->glyph('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect, Rect(8, 0, 6, 10));
    EXPECT_EQ(b->xOffset, 1.0f);
    EXPECT_EQ(b->xAdvance, 8.0f);
    // 233 is the code of the accented e that a later test writes as two UTF-8 bytes.
    EXPECT_NE(font->glyph(233), nullptr);
    EXPECT_EQ(font->glyph('?'), nullptr);
    EXPECT_EQ(font->kerning('A', 'V'), -2.0f);
    // Kerning belongs to an ordered pair; a pair not listed counts as 0.
    EXPECT_EQ(font->kerning('V', 'A'), 0.0f);
    EXPECT_EQ(BMFontConfiguration::forFile("missing.fnt"), nullptr);
}

TEST_F(LabelBMFontTest, LaysOutGlyphsWithKerningAndSkipsUnknownCharacters) {
    // B in "AB" starts at 10 + 1 and is 6 wide, so its centre is 14. V in "AV" starts at 10 - 2 =
    // 8, centre 12, and the width is 10 - 2 + 10 = 18. An unknown "?" takes no room, while the
    // space moves B on by 5, from 14 to 19.
    struct Case {
        const char* text;
        std::vector<Point> centres;
        Size size;
    };
    // A advances 10 (8 wide), B advances 8 (6 wide, 1 in), V advances 10, A-V kerns -2;
    // one line is 10 high, glyph centres 5 below its top.
    const Case cases[] = {
        {"AB", {{4, 5}, {14, 5}}, {18, 10}},   {"AV", {{4, 5}, {12, 5}}, {18, 10}},
        {"A?B", {{4, 5}, {14, 5}}, {18, 10}},  {"A B", {{4, 5}, {19, 5}}, {23, 10}},
        {"A\nB", {{4, 15}, {4, 5}}, {10, 20}}, {"", {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LabelBMFont* label = LabelBMFont::create(c.text, "font.fnt");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(centres(label), c.centres);
        EXPECT_EQ(label->getContentSize(), c.size);
    }
}

TEST_F(LabelBMFontTest, WrapsAtTheWidthAndAlignsTheLines) {
    struct Case {
        const char* text;
        // At 0 nothing is wrapped, and only a newline starts a new line.
        float width;
        TextAlignment alignment;
        std::vector<Point> centres;
    };
    // Lines are aligned to the widest line, not to the given width: "AB A" centres its second line
    // by (18 - 10) / 2 = 4, although the limit is 20.
    const Case cases[] = {
        // "AB" is 18 wide, "AB AB" 41: each word takes a line of its own.
        {"AB AB AB", 20, kTextAlignmentLeft, {{4, 25}, {14, 25}, {4, 15}, {14, 15}, {4, 5}, {14, 5}}},
        // Lines 18 and 10 wide: the short one moves by 4 when centred, by 8 on the right.
        {"AB A", 20, kTextAlignmentCenter, {{4, 15}, {14, 15}, {8, 5}}},
        {"AB\nA", 0, kTextAlignmentRight, {{4, 15}, {14, 15}, {12, 5}}},
        // A word wider than the width keeps a line of its own.
        {"ABAB A", 20, kTextAlignmentLeft, {{4, 15}, {14, 15}, {22, 15}, {32, 15}, {4, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LabelBMFont* label = LabelBMFont::create(c.text, "font.fnt", c.width, c.alignment);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(centres(label), c.centres);
    }
}

TEST_F(LabelBMFontTest, ReusesGlyphsAndCarriesColourAndOpacity) {
    LabelBMFont* label = LabelBMFont::create("AAA", "font.fnt");
    ASSERT_NE(label, nullptr);
    label->setColor(Color3B(10, 20, 30));
    label->setOpacity(100);
    // Three bytes but two characters, as the last two bytes form one in UTF-8. The third sprite of
    // "AAA" stays as a hidden child, so the count remains 3.
    label->setString("B\xC3\xA9");
    EXPECT_EQ(label->getChildrenCount(), 3u);
    const std::vector<Glyph> glyphs = visibleGlyphs(label);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1].rect, Rect(24, 0, 8, 10));
    // Includes the hidden sprite, which must have the right colour and opacity when a longer text
    // shows it again.
    for (Node* child : label->getChildren()) {
        EXPECT_EQ(child->getColor(), Color3B(10, 20, 30));
        EXPECT_EQ(child->getOpacity(), 100);
    }
    EXPECT_EQ(label->getTexture(), TextureCache::getInstance()->textureForKey("font.png"));
}

TEST_F(LabelBMFontTest, IsDrawnCentredOnItsPosition) {
    Canvas canvas(64, 64);
    Node* root = Node::create();
    LabelBMFont* label = LabelBMFont::create("AV", "font.fnt");
    ASSERT_NE(label, nullptr);
    // 18x10 centred on (32, 32): from x 23, y 27.
    label->setPosition(32, 32);
    root->addChild(label);
    canvas.draw(root);
    // A covers x 23 to 30 and V, kerned to start 8 further on, 31 to 38. Pixel 22 is just left of
    // the label, and row 37 is the first one beyond its height of 10.
    EXPECT_TRUE(near(canvas.pixel(24, 32), graphicstest::kRed));
    EXPECT_TRUE(near(canvas.pixel(38, 32), graphicstest::kBlue));
    EXPECT_TRUE(near(canvas.pixel(22, 32), graphicstest::kBlack));
    EXPECT_TRUE(near(canvas.pixel(32, 37), graphicstest::kBlack));
}

TEST_F(LabelBMFontTest, RefusesAMissingOrBrokenFont) {
    // Describes a character but names no page, so there is no image to take the glyph from.
    testsupport::writeFile(_package + "nopage.fnt", "common lineHeight=10 base=8\nchar id=65 width=8 height=10\n");
    for (const char* file : {"missing.fnt", "nopage.fnt"}) {
        EXPECT_EQ(LabelBMFont::create("A", file), nullptr) << file;
    }
}

}  // namespace
