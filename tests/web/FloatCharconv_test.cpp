// The floating-point std::to_chars and std::from_chars that the web build supplies
// (FloatCharconv.h, included in every file of the build).

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

template <typename Number>
std::string written(Number value) {
    // Ample for these values: the longest shortest form of a double, such as
    // "-1.7976931348623157e+308", takes 24 characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    EXPECT_EQ(result.ec, std::errc());
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

template <typename Number>
Number readBack(const std::string& text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    // The end pointer must reach the end of the text; otherwise a number followed by leftovers
    // would pass.
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// Without a format argument the shorter of fixed and scientific notation is written, and fixed
// wins a tie: 180 stays "180" because "1.8e+02" is longer, while 1e16 becomes "1e+16" instead of
// 17 digits. The exponent has at least two digits, as in "1e-07".
TEST(FloatCharconvTest, WritesTheShortestTextThatReadsBackAsTheSameValue) {
    EXPECT_EQ(written(0.5f), "0.5");
    // The float needs 8 significant digits to be told from its neighbours; the same fraction as a
    // double, below, needs 17.
    EXPECT_EQ(written(1.0f / 60.0f), "0.016666668");
    EXPECT_EQ(written(1.0 / 60.0), "0.016666666666666666");
    EXPECT_EQ(written(180.0f), "180");
    EXPECT_EQ(written(-2.25), "-2.25");
    EXPECT_EQ(written(1e-7f), "1e-07");
    EXPECT_EQ(written(3.4e38f), "3.4e+38");
    EXPECT_EQ(written(123456.79f), "123456.79");
    EXPECT_EQ(written(1e16), "1e+16");
    EXPECT_EQ(written(0.0f), "0");
    EXPECT_EQ(written(std::numeric_limits<double>::infinity()), "inf");
    for (const float value : {1.0f / 3.0f, 1e-7f, 123456.79f, 3.4e38f, std::numeric_limits<float>::denorm_min()}) {
        // Exact equality is intended, as the shortest text must give back the very same value,
        // down to the smallest denormal.
        EXPECT_EQ(readBack<float>(written(value)), value) << written(value);
    }
    for (const double value : {0.1, 1.0 / 3.0, 1e-300, 6.02214076e23, std::numeric_limits<double>::max()}) {
        EXPECT_EQ(readBack<double>(written(value)), value) << written(value);
    }
}

TEST(FloatCharconvTest, ATooSmallBufferIsReported) {
    char buffer[4];
    // The text "0.016666668" needs 11 characters and the buffer has 4.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), 0.016666668f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, buffer + sizeof(buffer));
}

TEST(FloatCharconvTest, ReadsAsTheStandardsGeneralFormat) {
    // `used` is how many characters the parser consumed. "0x10" stops after the "0", while "1e999"
    // is consumed whole although its value does not fit.
    const struct {
        const char* text;
        std::errc error;
        size_t used;
        double value;
    } cases[] = {
        {"2.5", std::errc(), 3, 2.5},
        {"-0.125e2", std::errc(), 8, -12.5},
        {"12abc", std::errc(), 2, 12},
        {"0x10", std::errc(), 1, 0},  // no hexadecimal prefix in the general format
        {"-0x1p3", std::errc(), 2, 0},
        {"", std::errc::invalid_argument, 0, -1},
        {" 1", std::errc::invalid_argument, 0, -1},
        {"+1", std::errc::invalid_argument, 0, -1},
        {"-", std::errc::invalid_argument, 0, -1},
        {"abc", std::errc::invalid_argument, 0, -1},
        {"1e999", std::errc::result_out_of_range, 5, -1},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        // Starts at -1, which no successful case yields, so the failing cases also show that an
        // error leaves the value untouched.
        double value = -1;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec, c.error) << text;
        EXPECT_EQ(static_cast<size_t>(result.ptr - text.data()), c.used) << text;
        EXPECT_EQ(value, c.value) << text;
    }
}

TEST(FloatCharconvTest, ReadsOnlyTheGivenRange) {
    const std::string text = "1.2345";
    float value = 0;
    // The range ends after "1.2"; reading on into the digits that follow would give 1.2345.
    const auto result = std::from_chars(text.data(), text.data() + 3, value);
    EXPECT_EQ(result.ec, std::errc());
    EXPECT_EQ(value, 1.2f);
}

}  // namespace
