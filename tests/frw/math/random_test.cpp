/*
 * Pins down a linear congruential generator whose whole state is one static 32-bit value. Each
 * call advances that state once and maps the draw to an int, a double, a float or a range, so the
 * order of calls decides the results.
 */
#include "frw/math/random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using frw::math::random;

class RandomTest : public ::testing::Test {
protected:
    // The state is shared by the whole process; setting it here makes each test independent of
    // those run before.
    void SetUp() override { random::_state = 0x1F123BB5u; }
};

// The first draws after start, worked out by hand from state * 8253729 + 2396403 (mod 2^32).
constexpr uint32_t kFirstDraws[] = {1393862728u, 1398934075u, 171470222u, 4007878209u, 3706447956u};

TEST_F(RandomTest, SequenceStartsTheSameInEveryRun) {
    for (uint32_t expected : kFirstDraws) {
        // Draws above INT32_MAX turn negative: 4007878209 becomes -287089087.
        EXPECT_EQ(random::Int(), static_cast<int>(expected));
        EXPECT_EQ(random::_last, expected);
    }
}

TEST_F(RandomTest, EveryFormMapsTheNextDraw) {
    // The draw modulo the number of values: 1393862728 % 10 = 8. The last line works alike:
    // 4007878209 % 11 = 5, and -5 + 5 = 0.
    EXPECT_EQ(random::Range(0, 9), 8);
    EXPECT_DOUBLE_EQ(random::Double(), 1398934075.0);
    EXPECT_FLOAT_EQ(random::Float(), 171470222.0f / 4294967295.0f);
    EXPECT_EQ(random::Range(-5, 5), -5 + static_cast<int>(4007878209u % 11u));
}

TEST_F(RandomTest, RangeStaysInsideItsBounds) {
    // Bounds may be equal or swapped. The last pair spans 2^32 values, a count that does not fit
    // in 32 bits.
    struct Case {
        int a, b;
    } cases[] = {{4, 4}, {-7, -7}, {0, 1}, {-3, 3}, {9, 2}, {INT32_MIN, INT32_MAX}};
    for (const Case& c : cases) {
        const int lo = c.a < c.b ? c.a : c.b;
        const int hi = c.a < c.b ? c.b : c.a;
        for (int i = 0; i < 200; ++i) {
            const int value = random::Range(c.a, c.b);
            ASSERT_GE(value, lo) << c.a << ".." << c.b;
            ASSERT_LE(value, hi) << c.a << ".." << c.b;
        }
    }
}

TEST_F(RandomTest, FloatStaysInUnitInterval) {
    for (int i = 0; i < 1000; ++i) {
        const float value = random::Float();
        ASSERT_GE(value, 0.0f);
        // 1.0 is allowed, because the divisor is the largest draw, 4294967295, rather than 2^32.
        ASSERT_LE(value, 1.0f);
    }
}

}  // namespace
