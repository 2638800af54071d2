#pragma once
// Shared by the font, bitmap-font, quad and band tests: the resource fixture
// with the white picture in its package, a generated bitmap font, and a
// headless canvas.

#include "engine/label/BMFontConfiguration.h"
#include "engine/render/GraphicsFixture.h"
#include "frw/res/ResFixture.h"
#include "game/MyScreen.h"

#include <string>
#include <vector>

namespace fonttest {

// The characters of the generated font, as UTF-8, each drawn as an 8 x 10
// block of its own colour; every glyph advances 10 pixels.
struct glyphSpec {
    const char* utf8;
    unsigned code;
    engine::Color4B colour;
};
inline const std::vector<glyphSpec>& generatedGlyphs() {
    static const std::vector<glyphSpec> glyphs = {
        {"A", 'A', {255, 0, 0, 255}},           {"B", 'B', {0, 255, 0, 255}},
        {"\xC3\xA0", 0xE0, {0, 0, 255, 255}},   {"\xC3\xA8", 0xE8, {255, 255, 0, 255}},
        {"\xC3\xAC", 0xEC, {255, 0, 255, 255}}, {"\xC3\xB2", 0xF2, {0, 255, 255, 255}},
        {"\xC3\xB9", 0xF9, {128, 0, 0, 255}},   {"\xC3\x84", 0xC4, {0, 128, 0, 255}},
        {"\xC3\x96", 0xD6, {0, 0, 128, 255}},   {"\xC3\x9C", 0xDC, {128, 128, 0, 255}},
        {"\xC3\x9F", 0xDF, {128, 0, 128, 255}}, {"\xC3\xB1", 0xF1, {0, 128, 128, 255}},
        {"\xC3\xA7", 0xE7, {255, 128, 0, 255}},
    };
    return glyphs;
}

class FontFixture : public restest::ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        restest::writePicture(packagePath("common/bianco.png"), 32, 32, engine::Color4B(255, 255, 255, 255));
        writeGeneratedFont("fonts/gen.fnt");
    }
    void TearDown() override {
        engine::BMFontConfiguration::purgeCache();
        ResFixture::TearDown();
    }
    // A font description with its page beside it (name without ".fnt" + "_0.png").
    void writeGeneratedFont(const std::string& name) const {
        const std::vector<glyphSpec>& glyphs = generatedGlyphs();
        const std::string page = name.substr(0, name.size() - 4) + "_0.png";
        const std::string pageFile = page.substr(page.rfind('/') + 1);
        std::string fnt =
            "info face=\"gen\" size=10\ncommon lineHeight=10 base=8 scaleW=" + std::to_string(glyphs.size() * 8) +
            " scaleH=10 pages=1\npage id=0 file=\"" + pageFile +
            "\"\nchar id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6 page=0\n";
        graphicstest::Picture picture(static_cast<int>(glyphs.size()) * 8, 10);
        for (size_t i = 0; i < glyphs.size(); ++i) {
            fnt += "char id=" + std::to_string(glyphs[i].code) + " x=" + std::to_string(i * 8) +
                   " y=0 width=8 height=10 xoffset=1 yoffset=0 xadvance=10 page=0\n";
            picture.fill(static_cast<int>(i) * 8, 0, 8, 10, glyphs[i].colour);
        }
        writePackageFile(name, fnt);
        picture.savePng(packagePath(page));
    }
    // The window size and a screen as the game measures one of that size.
    void useDevice(int width, int height) {
        engine::Director::getInstance()->setWindowSize(width, height);
        const MyScreen::DesignArea area = MyScreen::designArea(width, height);
        useScreen(area.ratio, area.band);
        engine::Director::getInstance()->setContentScaleFactor(area.contentScaleFactor);
    }
};

}  // namespace fonttest
