#include "engine/platform/XmlText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The text is copied into a block of exactly its size, so that a parser that
// reads past its end is caught by the address sanitizer.
bool parseExact(const std::string& text, TiXmlEncoding encoding) {
    // The block has no terminating zero, so nothing but the length tells the parser where to stop.
    char* block = static_cast<char*>(std::malloc(text.size()));
    std::memcpy(block, text.data(), text.size());
    TiXmlDocument document;
    const bool parsed = engine::parseXml(document, block, text.size(), encoding);
    std::free(block);
    return parsed;
}

TEST(XmlText, TextsEndingInsideAUtf8SequenceAreRefusedWithoutReadingOn) {
    const char* const beginnings[] = {"<a>", "<a b='", "<a b=\"", "<a><!--", "<", "<a>x</a", "\xEF\xBB\xBF<a>"};
    // Each lead is a UTF-8 sequence cut short: the first, second and fourth lack one byte, the
    // third lacks three.
    const char* const leads[] = {"\xC3", "\xE2\x82", "\xF0", "\xF0\x9F\x98"};
    for (const char* beginning : beginnings) {
        for (const char* lead : leads) {
            const std::string text = std::string(beginning) + lead;
            EXPECT_FALSE(parseExact(text, TIXML_ENCODING_UTF8)) << text;
            EXPECT_FALSE(parseExact(text, TIXML_ENCODING_UNKNOWN)) << text;
        }
    }
}

TEST(XmlText, ParsesOnlyTheBytesItIsGiven) {
    const std::string text = "<a b='\xC3\xA9'/>and more that is not XML";
    TiXmlDocument document;
    ASSERT_TRUE(engine::parseXml(document, text.data(), 12, TIXML_ENCODING_UTF8));
    ASSERT_NE(document.RootElement(), nullptr);
    EXPECT_STREQ(document.RootElement()->Attribute("b"), "\xC3\xA9");
    // No data and a file that cannot be opened are both reported as false.
    EXPECT_FALSE(engine::parseXml(document, nullptr, 0, TIXML_ENCODING_UTF8));
    EXPECT_FALSE(engine::parseXmlFile(document, "/nonexistent/file.xml", TIXML_ENCODING_UTF8));
}

}  // namespace

namespace {

std::string nested(int depth, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// TinyXML recurses once per element: a deep nest is refused before it parses,
// as deep as a real stack could not take, while what only looks like tags
// (comments, CDATA, quoted values, declarations) never counts.
TEST(XmlText, NestingDeeperThanTheLimitIsRefusedBeforeParsing) {
    const int limit = engine::kMaxXmlDepth;
    EXPECT_TRUE(parseExact(nested(limit, "<a>", "</a>"), TIXML_ENCODING_UTF8));
    EXPECT_FALSE(parseExact(nested(limit + 1, "<a>", "</a>"), TIXML_ENCODING_UTF8));
    EXPECT_FALSE(parseExact(nested(50000, "<dict>", "</dict>"), TIXML_ENCODING_UTF8));
    EXPECT_FALSE(parseExact("<?xml version='1.0'?>" + nested(limit + 1, "<a x='1'>", "</a>"), TIXML_ENCODING_UTF8));
    const struct {
        const char* name;
        const char* open;
    } flat[] = {
        {"self-closing", "<a/>"},       {"comment", "<!-- <a> -->"},
        {"CDATA", "<![CDATA[<a>]]>"},   {"quoted value", "<a v='<b>' w=\"/>\"/>"},
        {"declaration", "<?pi <a> ?>"},
    };
    for (const auto& c : flat) {
        const std::string text = "<r>" + nested(limit * 4, c.open, "") + "</r>";
        EXPECT_TRUE(engine::nestedWithin(text.data(), text.size(), 2)) << c.name;
    }
}

}  // namespace
