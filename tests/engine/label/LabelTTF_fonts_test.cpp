#include "engine/label/LabelTTF.h"
#include "engine/render/GraphicsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace engine;
using graphicstest::GraphicsTest;

using LabelTTFFontsTest = GraphicsTest;

const char* const kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t bigEndian(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

void putBigEndian(std::vector<uint8_t>& b, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A TrueType collection of one font, as font tools write .ttc files: the
// "ttcf" header with the font's offset, then the font with every table offset
// moved past the header.
std::vector<uint8_t> collectionOf(std::vector<uint8_t> font) {
    const uint32_t header = 16;
    const unsigned tables = (unsigned{font[4]} << 8) | font[5];
    for (unsigned t = 0; t < tables; ++t) {
        const size_t record = 12 + 16 * t;
        putBigEndian(font, record + 8, bigEndian(font, record + 8) + header);
    }
    std::vector<uint8_t> ttc = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    putBigEndian(ttc, 12, header);
    ttc.insert(ttc.end(), font.begin(), font.end());
    return ttc;
}

float widthOf(const std::string& font) {
    LabelTTF* label = LabelTTF::create("iiiiiiii", font, 20);
    return label ? label->getContentSize().width : -1.0f;
}

// DejaVu Sans Mono as an .otf (OpenType with TrueType outlines) and as a .ttc
// in the package: opened by path, not replaced by DejaVu Sans, whose "i" is
// much narrower than the monospaced one.
TEST_F(LabelTTFFontsTest, OpensOpenTypeAndCollectionPathsOfThePackage) {
    const std::vector<uint8_t> mono = readBytes(kMono);
    ASSERT_FALSE(mono.empty());
    testsupport::writeFile(_package + "fonts/Mono.otf", std::string(mono.begin(), mono.end()));
    const std::vector<uint8_t> ttc = collectionOf(mono);
    testsupport::writeFile(_package + "fonts/Mono.ttc", std::string(ttc.begin(), ttc.end()));

    ::testing::internal::CaptureStderr();
    const float fallback = widthOf("fonts/NoSuch.ttf");
    const float openType = widthOf("fonts/Mono.otf");
    const float collection = widthOf("fonts/Mono.ttc");
    const float upperCase = widthOf("fonts/Mono.OTF");
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_GT(openType, fallback * 1.5f);
    EXPECT_FLOAT_EQ(collection, openType);
    EXPECT_FLOAT_EQ(upperCase, fallback) << "a missing file, whatever the case of its extension";
    EXPECT_EQ(log.find("Mono.otf'"), std::string::npos) << log;
    EXPECT_EQ(log.find("Mono.ttc'"), std::string::npos) << log;
}

TEST_F(LabelTTFFontsTest, AMissingFontIsNamedOnce) {
    ::testing::internal::CaptureStderr();
    widthOf("fonts/Gone.otf");
    LabelTTF::create("again", "fonts/Gone.otf", 30);
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string line = "font: cannot open 'fonts/Gone.otf' (" + _package + "fonts/Gone.otf: no such file)";
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
}

}  // namespace
