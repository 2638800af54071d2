/*
 * Checks a font read from a binary file of glyph records with a texture beside it. The records are
 * built in memory, written into the sandbox package and loaded by create; text then formats a
 * string and gives a sprite to each character, spaces and line feeds included, and position lays
 * the sprites out. push puts those sprites, not the font node, into a manager, so the font itself
 * stays without a parent.
 */
#include "frw/res/bmfont.h"

#include "engine/sprite/Sprite.h"
#include "frw/res/FontFixture.h"
#include "frw/res/manager.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using engine::Point;
using engine::Rect;
using frw::res::bmfont;

// One 21-byte glyph record, little-endian.
std::string record(unsigned char code, int32_t width, int32_t height, int32_t advance, float left, float top) {
    // One code byte, three 32-bit integers and two 32-bit floats: 1 + 12 + 8 = 21 bytes. The
    // numbers are copied as they lie in memory, so the byte order is that of the machine running
    // the test.
    std::string bytes(1, static_cast<char>(code));
    for (int32_t v : {width, height, advance}) bytes.append(reinterpret_cast<const char*>(&v), 4);
    for (float v : {left, top}) bytes.append(reinterpret_cast<const char*>(&v), 4);
    return bytes;
}

class BmfontTest : public fonttest::FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        // 'a' 8 x 10 at (0, 0), 'b' 6 x 10 at (8, 0) advancing 2 less, 'c' 4 x 12 at (14, 0)
        // (the cell is the last record's: 4 x 12), and one stray byte.
        writePackageFile("fonts/digits.font", record('a', 8, 10, 0, 0, 0) + record('b', 6, 10, -2, 8, 0) +
                                                  record('c', 4, 12, 1, 14, 0) + "x");
        restest::writePicture(packagePath("fonts/digits.font.png"), 32, 16, engine::Color4B(255, 255, 255, 255));
    }
    // The visible glyph sprites' texture rectangles, in order.
    static std::vector<Rect> shown(bmfont* f) {
        // Hidden sprites are leftovers of a longer earlier text and would give rectangles that are
        // no longer shown.
        std::vector<Rect> rects;
        for (engine::Sprite* glyph : f->_glyphSprites) {
            if (glyph->isVisible()) rects.push_back(glyph->getTextureRect());
        }
        return rects;
    }
};

TEST_F(BmfontTest, A43ByteGlyphFileHoldsTwoRecords) {
    writePackageFile("fonts/two.font", record('a', 8, 10, 0, 0, 0) + record('b', 6, 9, -2, 8.5f, 1) + "x");
    restest::writePicture(packagePath("fonts/two.font.jpg"), 16, 16, engine::Color4B(255, 255, 255, 255));
    ASSERT_EQ(testsupport::FileSandbox::contents(packagePath("fonts/two.font")).size(), 43u);
    bmfont* f = bmfont::create("fonts/two.font");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->_kind, frw::res::overlaybase::kKindBmfont);
    EXPECT_EQ(f->_file, "fonts/two.font");
    // The cell is taken from the last record, 6 x 9, although 'a' is larger at 8 x 10. The space
    // width and the line gap follow from it, so the order of the records matters.
    EXPECT_EQ(f->_cell, Point(6.0f, 9.0f));
    EXPECT_EQ(f->_spaceWidth, 6.0f);
    EXPECT_EQ(f->_lineGap, 9.0f);
    const frw::res::bmfontGlyph& b = f->getTable('b');
    EXPECT_EQ(b.code, 'b');
    EXPECT_EQ(b.advance, -2);
    EXPECT_EQ(b.begin, Point(8.5f, 1.0f));
    // The end is the begin plus the size: 8.5 + 6 = 14.5 and 1 + 9 = 10.
    EXPECT_EQ(b.end, Point(14.5f, 10.0f));
    EXPECT_EQ(f->getRectCh('a'), Rect(0, 0, 8, 10));
    // The stray last byte is itself an 'x', so a filled rectangle here would mean the incomplete
    // record had been read as a glyph.
    EXPECT_EQ(f->getRectCh('x'), Rect(0, 0, 0, 0));
    // The .png beside it is missing; the .jpg is next.
    ASSERT_NE(f->getTexture(), nullptr);
    EXPECT_EQ(f->getTexture()->getPixelsWide(), 16);
}

TEST_F(BmfontTest, CreateNeedsTheGlyphFileButNotItsTexture) {
    writePackageFile("fonts/bare", record('a', 8, 10, 0, 0, 0));
    restest::writePicture(packagePath("fonts/bare.font.png"), 8, 8, engine::Color4B(255, 255, 255, 255));
    writePackageFile("fonts/untextured.font", record('a', 8, 10, 0, 0, 0));
    struct Case {
        const char* file;
        bool created;
        bool textured;
    };
    // "fonts/bare" has no extension, yet its texture is found as "fonts/bare.font.png". The
    // untextured font is still created, so a font that is not null may have a null texture.
    const Case cases[] = {
        {"fonts/missing.font", false, false},
        {"fonts/bare", true, true},
        {"fonts/untextured.font", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bmfont* f = bmfont::create(c.file);
        EXPECT_EQ(f != nullptr, c.created);
        if (f) {
            EXPECT_EQ(f->getTexture() != nullptr, c.textured);
        }
    }
}

// A shorter text hides surplus sprites instead of removing them: "b" after "ab" points the first
// sprite at the 'b' rectangle and hides the second. "cab" then reuses both and adds one. The size
// of _glyphSprites is therefore that of the longest text so far, not of the current one.
TEST_F(BmfontTest, GlyphSpritesAreReusedFromTextToText) {
    bmfont* f = bmfont::create("fonts/digits.font");
    ASSERT_NE(f, nullptr);
    f->text("%s", "ab");
    ASSERT_EQ(f->_glyphSprites.size(), 2u);
    const std::vector<engine::Sprite*> first = f->_glyphSprites;
    f->text("%c", 'b');
    EXPECT_EQ(f->_text, "b");
    EXPECT_EQ(f->_glyphSprites, first);
    EXPECT_TRUE(first[0]->isVisible());
    EXPECT_FALSE(first[1]->isVisible());
    EXPECT_EQ(first[0]->getTextureRect(), Rect(8, 0, 6, 10));
    f->text("cab");
    ASSERT_EQ(f->_glyphSprites.size(), 3u);
    EXPECT_EQ(f->_glyphSprites[0], first[0]);
    EXPECT_EQ(f->_glyphSprites[1], first[1]);
    EXPECT_EQ(shown(f), (std::vector<Rect>{Rect(14, 0, 4, 12), Rect(0, 0, 8, 10), Rect(8, 0, 6, 10)}));
    EXPECT_EQ(f->_glyphSprites[2]->getTexture(), f->getTexture());
}

TEST_F(BmfontTest, LayoutAdvancesByGlyphAndCellAndLineFeedsGoDownTwoCells) {
    useScreen(Point(1.0f, 1.0f), Point(0.0f, 0.0f));
    bmfont* f = bmfont::create("fonts/digits.font");
    ASSERT_NE(f, nullptr);
    // Cell 4 x 12: 'a' moves on 0 + 4, 'b' -2 + 4, a space 4, a line feed 12 + 12 down.
    struct Case {
        float scale;
        std::vector<Point> centres;  // UI coordinates of glyphs 0, 1, 3 and 5 of "ab c\na"
    };
    // At scale 1 the pen starts at 10, 'a' moves it to 14, 'b' to 16 and the space to 20, where
    // 'c' stands; the line feed returns it to 10 and lowers it by 24. At scale 2 each step
    // doubles: 10, 18, 22, 30, and 20 + 48 = 68 for the second line.
    const Case cases[] = {
        {1.0f, {{10, 20}, {14, 20}, {20, 20}, {10, 44}}},
        {2.0f, {{10, 20}, {18, 20}, {30, 20}, {10, 68}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        f->scale(c.scale);
        f->text("ab c\na");
        f->position(10.0f, 20.0f);
        const size_t glyphs[] = {0, 1, 3, 5};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(uiPosition(f->_glyphSprites[glyphs[i]]), c.centres[i]) << "glyph " << glyphs[i];
        }
    }
    EXPECT_EQ(f->position(), Point(10.0f, 20.0f));
}

TEST_F(BmfontTest, GlyphsLiveInTheLayerOfTheManagerPushedInto) {
    auto* m = new frw::res::manager("M", 0, 0, 0, 0);
    bmfont* f = bmfont::create("fonts/digits.font");
    // With no parent to hold the font after push, the test keeps a reference of its own until the
    // release below.
    f->retain();
    f->text("ab");
    f->push(m);
    EXPECT_EQ(f->_manager, nullptr);
    EXPECT_EQ(f->getParent(), nullptr);
    // A longer text joins the same layer.
    f->text("abc");
    for (engine::Sprite* glyph : f->_glyphSprites) {
        EXPECT_EQ(glyph->getParent(), m);
        EXPECT_EQ(glyph->getZOrder(), 5000);
    }
    auto* other = new frw::res::manager("N", 0, 0, 0, 0);
    f->push(other);
    // The second push moves all three sprites, including the one added after the first push, and
    // leaves none behind in the old manager.
    EXPECT_EQ(m->getChildrenCount(), 0u);
    EXPECT_EQ(other->getChildrenCount(), 3u);
    f->release();
    engine::Director::getInstance()->mainLoop(0.0f);
    // Once the font is released and a main loop pass has run, its sprites are gone from the
    // manager too; they do not outlive the font as children there.
    EXPECT_EQ(other->getChildrenCount(), 0u);
    m->release();
    other->release();
}

}  // namespace
