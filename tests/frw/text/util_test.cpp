/*
 * Checks that digits are grouped in threes with a chosen separator, that the sign is not counted
 * as a digit (-999 gets no separator), and that the caller's buffer is returned.
 */
#include "frw/text/util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using frw::text::util;

TEST(TextUtilTest, GroupsDigitsInThreesFromTheRight) {
    struct Case {
        int value;
        char separator;
        const char* text;
    };
    const Case cases[] = {
        {0, '.', "0"},
        {999, '.', "999"},
        {1000, '.', "1.000"},
        {1234567, '.', "1.234.567"},
        {123456, ',', "123,456"},
        {-1234, '.', "-1.234"},
        {-999, '.', "-999"},
        {INT_MAX, '.', "2.147.483.647"},
        {INT_MIN, '.', "-2.147.483.648"},
    };
    for (const Case& c : cases) {
        // One byte beyond the documented size is filled with '#', so a write past the end shows.
        char buffer[util::kSeparatorBufferSize + 1];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(util::str_addSeparator(c.value, buffer, c.separator), buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(buffer[util::kSeparatorBufferSize], '#') << "wrote past the documented size";
    }
}

}  // namespace
