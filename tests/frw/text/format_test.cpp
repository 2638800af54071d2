/*
 * Checks two ways of filling in text. checkedFormat() compares the conversions in a text with the
 * types and number of its arguments and gives the text back unchanged if they differ, so a wrong
 * translation cannot read arguments that are not there. formatToBuffer() takes a va_list and a
 * buffer of fixed size, and cuts long results between UTF-8 characters.
 */
#include "frw/text/format.h"

#include "engine/platform/Application.h"
#include "frw/text/manager.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

using frw::text::checkedFormat;
using frw::text::formatArg;
using frw::text::kFormatBufferSize;

TEST(CheckedFormatTest, FormatsOnlyWhenTheConversionsMatchTheArguments) {
    struct Case {
        const char* text;
        std::initializer_list<formatArg> args;
        const char* expected;
    };
    // Flags, a width and a precision are accepted: %03i makes 7 into 007, and %.2s cuts "xyz" to
    // "xy". %% needs no argument and becomes one percent sign. If one conversion does not fit, the
    // whole text stays as it is, and then even %% keeps both signs.
    const Case cases[] = {
        {"%s made %d points in %d levels, %d stars, rank %d",
         {"Ann", 1200, 8, 20, 3},
         "Ann made 1200 points in 8 levels, 20 stars, rank 3"},
        {"[%5d|%-4s|%03i|%.2s|%+d]", {42, "ab", 7, "xyz", 5}, "[   42|ab  |007|xy|+5]"},
        {"100%% sure: %d%%", {9}, "100% sure: 9%"},
        {"no conversions", {}, "no conversions"},
        {"null text: '%s'", {static_cast<const char*>(nullptr)}, "null text: ''"},
        // Shown as written: counts, types or forms that do not match.
        {"%s%s%s%n", {"a", "b", "c"}, "%s%s%s%n"},
        {"%s%s%s%n", {}, "%s%s%s%n"},
        {"%d and %d", {1}, "%d and %d"},
        {"%d", {1, 2}, "%d"},
        {"%d", {"text"}, "%d"},
        {"%s", {3}, "%s"},
        {"%*d", {3, 4}, "%*d"},
        {"%1$s", {"a"}, "%1$s"},
        {"%ld", {1}, "%ld"},
        {"%x", {1}, "%x"},
        {"%100d", {1}, "%100d"},
        {"%.100s", {"a"}, "%.100s"},
        {"50%", {1}, "50%"},
        {"100%% and %p", {1}, "100%% and %p"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checkedFormat(c.text, c.args), c.expected);
    }
    EXPECT_EQ(checkedFormat(nullptr, {1}), "");
}

TEST(CheckedFormatTest, HostileTranslationFromTheTableIsShownNotRun) {
    // The manager is shared by the whole process, so its tables are emptied before the test and
    // again after it.
    for (auto& table : frw::text::manager::getInstance()->_tables) table.clear();
    ASSERT_TRUE(frw::text::manager::getInstance()->read(
        "<t><id value='40'><eng text='%s scored %d'/><ita text='%s%s%s%n'/></id></t>"));
    std::string texts[2];
    for (int i = 0; i < 2; ++i) {
        // get() follows the current language: the first pass reads the English text, which fits
        // the two arguments, the second the Italian one, which does not.
        engine::Application::setCurrentLanguage(i == 0 ? engine::kLanguageEnglish : engine::kLanguageItalian);
        texts[i] = checkedFormat(frw::text::manager::getInstance()->get(40, nullptr).c_str(), {"Ann", 7});
    }
    // The language is global as well and is handed back before the results are compared.
    engine::Application::followLocaleLanguage();
    for (auto& table : frw::text::manager::getInstance()->_tables) table.clear();
    EXPECT_EQ(texts[0], "Ann scored 7");
    EXPECT_EQ(texts[1], "%s%s%s%n");
}

// Turns variable arguments into the va_list that formatToBuffer() expects. The array reference
// makes the compiler reject a buffer of another size.
std::string bufferFormat(char (&buffer)[kFormatBufferSize], const char* format, ...) {
    va_list args;
    va_start(args, format);
    frw::text::formatToBuffer(buffer, format, args);
    va_end(args);
    return buffer;
}

TEST(FormatToBufferTest, CutsLongTextsAt2047BytesWithoutSplittingACharacter) {
    struct Case {
        std::string text;
        size_t length;
    };
    const std::string a2046(2046, 'a');
    // The limit is 2047 bytes plus the terminator. 2046 letters and a two-byte character make
    // 2048, so the character is dropped and 2046 remain; 2045 and two bytes fit exactly. A
    // three-byte character after 2045 letters goes whole, leaving 2045. In the sixth case only the
    // "x" is cut. The last text is an argument, so its %d is not read as a conversion.
    const Case cases[] = {
        {std::string(2047, 'a'), 2047},
        {std::string(5000, 'a'), 2047},
        {a2046 + "\xC3\xA9", 2046},            // a two-byte letter across the cut goes whole
        {a2046.substr(1) + "\xC3\xA9", 2047},  // one that ends at the cut stays
        {a2046.substr(1) + "\xE2\x82\xAC", 2045},
        {a2046.substr(2) + "\xE2\x82\xAC" + "x", 2047},
        {"short %d", 8},
    };
    for (const Case& c : cases) {
        char buffer[kFormatBufferSize + 8];
        // Eight spare bytes behind the buffer are filled with a marker; a terminator written one
        // place too far would overwrite the first of them.
        std::memset(buffer, '#', sizeof buffer);
        auto& shared = reinterpret_cast<char(&)[kFormatBufferSize]>(buffer);
        const std::string result = bufferFormat(shared, "%s", c.text.c_str());
        EXPECT_EQ(result.size(), c.length);
        EXPECT_EQ(result, c.text.substr(0, c.length));
        EXPECT_EQ(buffer[kFormatBufferSize], '#') << "wrote past the buffer";
    }
    char buffer[kFormatBufferSize];
    EXPECT_EQ(bufferFormat(buffer, "%d-%s", 12, "x"), "12-x");
}

}  // namespace
