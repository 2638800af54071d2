/*
 * Checks the conversion between number arrays and comma-separated text, and the Exchange functions
 * that use one call for both saving to and loading from an XML attribute. The last argument of an
 * exchange picks the direction: true writes the variable, false reads into it. The tests pin down
 * the limits as well: text is cut to the buffer, parsing stops at the first bad element, and
 * unusable input leaves variables as they were.
 */
#include "frw/xml/XMLHelper.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using frw::xml::XMLHelper;

TEST(XMLHelperTest, ValuesToText) {
    const int ints[] = {3, -4, 5};
    const unsigned uints[] = {7u, 4294967295u};
    const float floats[] = {1.5f, 2.0f};
    char buffer[64];
    // Floats are written with four decimals. A count of zero or less yields an empty string, even
    // without a buffer.
    EXPECT_STREQ(XMLHelper::IntsToString(ints, 3, buffer), "3,-4,5");
    EXPECT_STREQ(XMLHelper::UIntsToString(uints, 2, buffer), "7,4294967295");
    EXPECT_STREQ(XMLHelper::FloatsToString(floats, 2, buffer), "1.5000,2.0000");
    EXPECT_STREQ(XMLHelper::IntsToString(ints, 0, buffer), "");
    EXPECT_STREQ(XMLHelper::IntsToString(ints, -2, nullptr), "");
    // Without a buffer the shared one is used.
    EXPECT_STREQ(XMLHelper::IntsToString(ints, 1, nullptr), "3");
}

TEST(XMLHelperTest, TooLongTextsAreCutAtTheBuffer) {
    // 300 six-digit numbers and the commas between them need 2099 characters.
    std::vector<int> many(300, 123456);
    const char* shared = XMLHelper::IntsToString(many.data(), 300, nullptr);
    EXPECT_LT(std::strlen(shared), XMLHelper::kBufferSize);
    EXPECT_EQ(std::string(shared).compare(0, 14, "123456,123456,"), 0);

    // Only 16 bytes are offered to the function; the four '#' behind them must survive. The limit
    // includes the terminator, so at most 15 characters of text fit.
    char small[16 + 4];
    std::memset(small, '#', sizeof(small));
    XMLHelper::IntsToString(many.data(), 300, small, 16);
    EXPECT_LT(std::strlen(small), 16u);
    EXPECT_EQ(std::string(small + 16, 4), "####");

    TiXmlElement e("E");
    std::vector<float> floats(400, 1.0f);
    // The return value is the number of values passed in, whatever length of text ends up in the
    // attribute.
    EXPECT_EQ(XMLHelper::Exchange_Floats(&e, "f", floats.data(), 400, true), 400);
    EXPECT_LT(std::strlen(e.Attribute("f")), XMLHelper::kArrayBufferSize);
}

// The text is parsed twice with the same limit n, and the two results differ because only the
// float reader evaluates arithmetic.
struct ReadCase {
    const char* text;
    int n;
    std::vector<int> ints;
    std::vector<float> floats;
};

TEST(XMLHelperTest, TextToValues) {
    // The integer reader takes the leading number of each element and skips to the comma, so "2*3,
    // 4/2" gives 2 and 4 where the float reader gives 6 and 2. Floats are computed from left to
    // right without precedence: "1+2*3" is (1+2)*3 = 9. An element that is no number ends the
    // reading, so "1,x,3" yields one value.
    const ReadCase cases[] = {
        // %i reads 0x as hexadecimal and a leading 0 as octal.
        {"10,0x10,010", 3, {10, 16, 8}, {10.0f, 16.0f, 10.0f}},
        {"2*3, 4/2", 2, {2, 4}, {6.0f, 2.0f}},
        {"2*3+1", 1, {2}, {7.0f}},
        {"1+2*3", 1, {1}, {9.0f}},
        // A fraction ends the element: the rest of it up to the comma is skipped.
        {"1.5+2,4", 2, {1, 4}, {1.5f, 4.0f}},
        {"-3 - 2,5", 2, {-3, 5}, {-5.0f, 5.0f}},
        {"1,2,3", 2, {1, 2}, {1.0f, 2.0f}},
        {"1,x,3", 3, {1}, {1.0f}},
        {"4,", 3, {4}, {4.0f}},
        {"", 3, {}, {}},
        {"5", 0, {}, {}},
    };
    for (const ReadCase& c : cases) {
        int ints[8] = {};
        float floats[8] = {};
        const int intCount = XMLHelper::StringToInts(c.text, ints, c.n);
        // Building the vector from the returned count checks the count and the values together.
        EXPECT_EQ(std::vector<int>(ints, ints + intCount), c.ints) << c.text;
        const int floatCount = XMLHelper::StringToFloats(c.text, floats, c.n);
        EXPECT_EQ(std::vector<float>(floats, floats + floatCount), c.floats) << c.text;
    }
    unsigned uints[2] = {};
    // 4000000000 is above the range of int, so it shows that unsigned values are not read through
    // a signed one.
    EXPECT_EQ(XMLHelper::StringToUInts("12,4000000000", uints, 2), 2);
    EXPECT_EQ(uints[1], 4000000000u);
    EXPECT_EQ(XMLHelper::StringToInts(nullptr, nullptr, 3), 0);
    EXPECT_EQ(XMLHelper::StringToFloats(nullptr, nullptr, 3), 0);
}

TEST(XMLHelperTest, ExchangesWriteAndReadTheSameVariables) {
    TiXmlElement root("settings");
    TiXmlElement* e = XMLHelper::SubNode(&root, "player", true);
    ASSERT_NE(e, nullptr);
    // With true SubNode creates the child; with false it finds the existing one or returns null. A
    // null parent gives null even when creating.
    EXPECT_EQ(XMLHelper::SubNode(&root, "player", false), e);
    EXPECT_EQ(XMLHelper::SubNode(&root, "other", false), nullptr);
    EXPECT_EQ(XMLHelper::SubNode(nullptr, "player", true), nullptr);

    int i = -7;
    unsigned u = 42;
    float f = 0.25f;
    bool b = true;
    int list[3] = {1, 2, 3};
    float min[3] = {0.0f, 1.0f, 2.0f};
    float max[3] = {3.0f, 4.0f, 5.0f};
    XMLHelper::Exchange_Int(e, "i", i, true);
    XMLHelper::Exchange_UInt(e, "u", u, true);
    XMLHelper::Exchange_Float(e, "f", f, true);
    XMLHelper::Exchange_Bool(e, "b", b, true);
    EXPECT_EQ(XMLHelper::Exchange_Ints(e, "list", list, 3, true), 3);
    // Both corners share one attribute, the three minimum values first and then the three maximum
    // ones, hence six.
    EXPECT_EQ(XMLHelper::Exchange_BBox(e, "box", min, max, true), 6);
    EXPECT_STREQ(e->Attribute("b"), "true");
    EXPECT_STREQ(e->Attribute("list"), "1,2,3");
    EXPECT_STREQ(e->Attribute("box"), "0.0000,1.0000,2.0000,3.0000,4.0000,5.0000");

    // Everything is cleared before reading back, so a read that did nothing could not pass on the
    // values left from writing.
    i = 0, u = 0, f = 0.0f, b = false;
    int readList[3] = {};
    float readMin[3] = {}, readMax[3] = {};
    XMLHelper::Exchange_Int(e, "i", i, false);
    XMLHelper::Exchange_UInt(e, "u", u, false);
    XMLHelper::Exchange_Float(e, "f", f, false);
    XMLHelper::Exchange_Bool(e, "b", b, false);
    EXPECT_EQ(XMLHelper::Exchange_Ints(e, "list", readList, 3, false), 3);
    EXPECT_EQ(XMLHelper::Exchange_BBox(e, "box", readMin, readMax, false), 6);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(u, 42u);
    EXPECT_EQ(f, 0.25f);
    EXPECT_TRUE(b);
    EXPECT_EQ(std::vector<int>(readList, readList + 3), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(readMax[2], 5.0f);
    EXPECT_EQ(XMLHelper::Exchange_Ints(nullptr, "list", readList, 3, true), 0);
}

struct BoolCase {
    const char* text;
    bool before;
    bool after;
};

TEST(XMLHelperTest, BooleansAcceptFourTextsOnly) {
    // An unknown text leaves the variable alone. "yes" starts from true, so falling back to false
    // would fail, and "TRUE" starts from false, so a match ignoring case would fail.
    const BoolCase cases[] = {
        {"true", false, true}, {"1", false, true},  {"false", true, false},
        {"0", true, false},    {"yes", true, true}, {"TRUE", false, false},
    };
    for (const BoolCase& c : cases) {
        TiXmlElement e("E");
        e.SetAttribute("b", c.text);
        bool value = c.before;
        XMLHelper::Exchange_Bool(&e, "b", value, false);
        EXPECT_EQ(value, c.after) << c.text;
    }
    TiXmlElement e("E");
    e.SetAttribute("n", "abc");
    int i = 5;
    unsigned u = 6;
    float f = 7.0f;
    // Text that is no number and a missing attribute both leave the variable at its earlier value,
    // which can therefore serve as a default.
    XMLHelper::Exchange_Int(&e, "n", i, false);
    XMLHelper::Exchange_UInt(&e, "n", u, false);
    XMLHelper::Exchange_Float(&e, "missing", f, false);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(u, 6u);
    EXPECT_EQ(f, 7.0f);
}

}  // namespace
