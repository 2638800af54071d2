/*
 * Checks the label font from creation to drawn pixels. create returns a font that holds one
 * reference, so each test releases what it made. Positions go in as logical units, are multiplied
 * by the screen ratio, shifted by the band and flipped to the engine's upward y axis, while
 * getPosition gives the logical value back. The fixture's generated font has known glyph sizes and
 * colours, which makes the expected numbers exact; the last test loads the package's own font
 * instead.
 */
#include "frw/res/font.h"

#include "engine/platform/FileUtils.h"
#include "frw/res/FontFixture.h"
#include "frw/res/manager.h"

#include <string>

namespace {

using engine::Point;
using frw::res::font;
using frw::res::manager;

class FontTest : public fonttest::FontFixture {
protected:
    std::string FileSandboxContents(const char* name) const {
        return testsupport::FileSandbox::contents(packagePath(name));
    }
};

// Eleven accented letters in three groups, written as UTF-8 byte escapes so that the text does not
// depend on the encoding of the source file. Each letter takes two bytes.
const char* const kAccents =
    "\xC3\xA0\xC3\xA8\xC3\xAC\xC3\xB2\xC3\xB9 \xC3\x84\xC3\x96\xC3\x9C\xC3\x9F \xC3\xB1\xC3\xA7";

TEST_F(FontTest, CreateRefusesNamesWithoutFntAndFontsThatDoNotLoad) {
    // A readable font description under another name is not even looked at.
    writePackageFile("fonts/gen.txt", FileSandboxContents("fonts/gen.fnt"));
    struct Case {
        const char* file;
        bool created;
    };
    const Case cases[] = {
        {nullptr, false},        {"fonts/gen.png", false}, {"fonts/gen.txt", false}, {"fonts/missing.fnt", false},
        {"fonts/gen.fnt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "null");
        font* f = font::create(c.file, frw::res::kFontAlignLeft, 100.0f);
        EXPECT_EQ(f != nullptr, c.created);
        if (!f) continue;
        EXPECT_EQ(f->_kind, frw::res::overlaybase::kKindFont);
        EXPECT_EQ(f->_name, c.file);
        EXPECT_EQ(f->retainCount(), 1u);
        EXPECT_EQ(f->getString(), "");
        f->release();
    }
    // Without arguments create gives an empty font with a default name, unlike the null file name
    // above, which is refused.
    font* unnamed = font::create();
    EXPECT_EQ(unnamed->_name, "font");
    unnamed->release();
}

TEST_F(FontTest, LoadScalesTheLineWidthAndKeepsTheAlignment) {
    useDevice(480, 800);
    // useDevice has just set a content scale factor for this window. Setting it back to 1 keeps
    // the generated font at its written size, 10 pixels per letter.
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
    font* f = font::create("fonts/gen.fnt", frw::res::kFontAlignCenter, 20.0f);
    ASSERT_NE(f, nullptr);
    // The width is given in logical units and stored in pixels: 20 * 1.5 = 30.
    EXPECT_EQ(f->getWidth(), 30.0f);
    EXPECT_EQ(f->getAlignment(), engine::kTextAlignmentCenter);
    EXPECT_EQ(f->getFntFile(), "/fonts/gen.fnt");
    // Words of 20 and 40 pixels at a width of 30: one line each.
    f->text("%s %s %s", "AB", "AB", "ABAB");
    EXPECT_EQ(f->getString(), "AB AB ABAB");
    // "ABAB" is 40 pixels wide and is not broken, so the content is wider than the limit of 30.
    // Three lines of 10 pixels make the height.
    EXPECT_EQ(f->getContentSize(), engine::Size(40.0f, 30.0f));
    f->release();
}

TEST_F(FontTest, PositionCentresTheTextOnTheDeviceAndReportsLogicalUnits) {
    useDevice(480, 800);
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
    font* f = font::create("fonts/gen.fnt", frw::res::kFontAlignLeft, 0.0f);
    ASSERT_NE(f, nullptr);
    f->text("AB");
    f->position(Point(160.0f, 240.0f));
    // (160 * 1.5, 240 * 1.5 + 40) in UI coordinates, flipped on the 800-pixel window.
    EXPECT_EQ(f->getNodePosition(), Point(240.0f, 400.0f));
    // getNodePosition holds the device position, while getPosition and position undo the ratio,
    // the band and the flip. Mixing the two would misplace the text on any screen whose ratio is
    // not 1.
    EXPECT_EQ(f->getPosition(), Point(160.0f, 240.0f));
    EXPECT_EQ(f->position(), Point(160.0f, 240.0f));
    EXPECT_EQ(f->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(f->getContentSize(), engine::Size(20.0f, 10.0f));
    // size answers in logical units as well, unlike getContentSize just above, which stays in
    // pixels.
    EXPECT_FLOAT_EQ(f->size().width, 20.0f / 1.5f);
    EXPECT_FLOAT_EQ(f->size().height, 10.0f / 1.5f);
    f->setPosition(10.0f, 20.0f);
    // 10 * 1.5 = 15 across and 20 * 1.5 + 40 = 70 down from the top, which is 730 up from the
    // bottom.
    EXPECT_EQ(f->getNodePosition(), Point(15.0f, 800.0f - 70.0f));
    f->scale(2.0f);
    f->rotation(90.0f);
    EXPECT_EQ(f->scale(), 2.0f);
    EXPECT_EQ(f->getScale(), 2.0f);
    EXPECT_EQ(f->getRotation(), 90.0f);
    f->release();
}

TEST_F(FontTest, TextIsFormattedAndCutAt2047Bytes) {
    font* f = font::create("fonts/gen.fnt", frw::res::kFontAlignLeft, 0.0f);
    ASSERT_NE(f, nullptr);
    f->text("%d points, %s", 1200, "A");
    EXPECT_EQ(f->getString(), "1200 points, A");
    // Longer than the limit, so the rest must be dropped without an error. The limit counts bytes,
    // so a text with accented letters reaches it with fewer characters.
    const std::string longText(3000, 'A');
    f->text("%s", longText.c_str());
    EXPECT_EQ(f->getString(), longText.substr(0, 2047));
    f->release();
}

TEST_F(FontTest, PushMovesTheFontBetweenManagers) {
    font* f = font::create("fonts/gen.fnt", frw::res::kFontAlignLeft, 0.0f);
    manager* a = new manager("A", 0, 0, 0, 0);
    manager* b = new manager("B", 0, 0, 0, 0);
    // Set before push, which takes the priority over as the z order.
    f->_priority = 1005;
    f->push(a);
    EXPECT_EQ(f->getParent(), a);
    EXPECT_EQ(f->getZOrder(), 1005);
    // There is no pop in between: push itself has to take the font out of the first manager,
    // because a node can have only one parent.
    f->push(b);
    EXPECT_EQ(a->getChildrenCount(), 0u);
    EXPECT_EQ(f->getParent(), b);
    EXPECT_EQ(f->_manager, b);
    f->pop();
    EXPECT_EQ(f->getParent(), nullptr);
    EXPECT_EQ(f->_manager, nullptr);
    // The managers' references are balanced again and only the one from create is left, so the
    // release below is the last.
    EXPECT_EQ(f->retainCount(), 1u);
    f->release();
    a->release();
    b->release();
}

TEST_F(FontTest, AccentedLettersOfTheSixLanguagesAreDrawn) {
    font* f = font::create("fonts/gen.fnt", frw::res::kFontAlignLeft, 0.0f);
    ASSERT_NE(f, nullptr);
    f->text("%s", kAccents);
    f->position(Point(160.0f, 240.0f));
    graphicstest::Canvas canvas(320, 480);
    canvas.draw(f);
    // Eleven letters and two spaces: 11 * 10 + 2 * 6 = 122 pixels, centred on x 160.
    ASSERT_EQ(f->getContentSize(), engine::Size(122.0f, 10.0f));
    // Half of 122 is 61, so the text starts at x 99. The first block covers columns 100 to 107 and
    // is sampled at 99 + 0 + 5 = 104, well inside it; row 240 is the middle of the line.
    const float left = 160.0f - 61.0f;
    float pen = 0.0f;
    const std::string letters[] = {"\xC3\xA0", "\xC3\xA8", "\xC3\xAC", "\xC3\xB2", "\xC3\xB9", " ",       "\xC3\x84",
                                   "\xC3\x96", "\xC3\x9C", "\xC3\x9F", " ",        "\xC3\xB1", "\xC3\xA7"};
    for (const std::string& letter : letters) {
        if (letter == " ") {
            pen += 6.0f;
            continue;
        }
        for (const fonttest::glyphSpec& glyph : fonttest::generatedGlyphs()) {
            if (letter != glyph.utf8) continue;
            SCOPED_TRACE(glyph.code);
            // Each block starts 1 pixel into its advance and is 8 wide.
            EXPECT_TRUE(graphicstest::near(canvas.pixel(static_cast<int>(left + pen + 5.0f), 240), glyph.colour));
        }
        pen += 10.0f;
    }
    f->release();
}

TEST_F(FontTest, PackageTextFontHasEveryAccentedLetter) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Turns the file lookup from the sandbox to the real package, so that a letter lacking in its
    // font fails this test.
    files->setPackageRoot(testsupport::packageDir());
    files->setResourceDirectory("iphone");
    useDevice(640, 960);
    font* f = font::create("fonts/Texts.fnt", frw::res::kFontAlignCenter, 320.0f);
    ASSERT_NE(f, nullptr) << "the package has no fonts/Texts.fnt";
    f->text("%s", kAccents);
    f->position(Point(160.0f, 240.0f));
    graphicstest::Canvas canvas(640, 960);
    canvas.draw(f);
    int drawn = 0;
    for (engine::Node* child : f->getChildren()) {
        if (!child->isVisible()) continue;
        ++drawn;
        // Some pixel of each letter's box is lit.
        const engine::Rect box = child->boundingBox();
        const Point origin = f->convertToWorldSpace(box.origin);
        bool lit = false;
        for (int y = 0; y < static_cast<int>(box.size.height) && !lit; ++y) {
            for (int x = 0; x < static_cast<int>(box.size.width) && !lit; ++x) {
                const engine::Color4B p = canvas.pixel(static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y);
                // One pixel with a channel above 128 is enough and ends both loops; fainter traces
                // do not count as a drawn letter.
                lit = p.r > 128 || p.g > 128 || p.b > 128;
            }
        }
        EXPECT_TRUE(lit) << "letter " << drawn << " is not drawn";
    }
    // The text has thirteen characters, but its two spaces must not leave a visible child. A
    // letter without a glyph would lower the count, which the loop over existing children alone
    // could not notice.
    EXPECT_EQ(drawn, 11);
    f->release();
}

}  // namespace
