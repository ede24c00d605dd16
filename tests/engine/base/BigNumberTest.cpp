/*
 * Compares two kinds of large number with results that are known in advance. The floating kind is
 * checked against 64-bit integers while values are small, and by its text or by ordering once they
 * exceed a double. The whole-number kind is checked digit by digit at 400 digits and then
 * converted to the other.
 */
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "engine/base/BigInteger.h"
#include "engine/base/BigNumber.h"

namespace Engine {
namespace {

TEST(BigNumber, WholeNumbersAreExact) {
    std::mt19937_64 random(1);
    BigNumber money;
    std::int64_t expected = 0;
    for (int i = 0; i < 20000; ++i) {
        // The shift runs from 27 to 62, so changes have between 37 and 2 bits, and one in three is
        // negative. Even 20000 of the largest sum to about 2.7e15, below 2^53, where a double
        // still holds each whole number.
        const auto change = static_cast<std::int64_t>(random() >> (27 + i % 36)) * (i % 3 == 0 ? -1 : 1);
        money += change;
        expected += change;
        ASSERT_EQ(money.Floor().ToString(), std::to_string(expected));
        ASSERT_TRUE(money >= expected && money < expected + 1 && money - expected == 0);
    }
    EXPECT_EQ(BigNumber(105) * 11 / 7, 165);
}

TEST(BigNumber, GoesBeyondADouble) {
    const BigNumber huge = BigNumber(2e200) * 3e200;
    EXPECT_EQ(huge.ToString(), "6e400");
    EXPECT_EQ((huge + huge).ToString(), "1.2e401");
    // The 1 lies far below the last digit that the mantissa can hold, so it vanishes.
    EXPECT_EQ((huge + 1).Floor(), huge);
    EXPECT_EQ(huge - huge, 0);
    EXPECT_EQ(huge / 3e300, 2e100);
    EXPECT_TRUE(std::isinf(huge.ToDouble()));

    const auto extreme = BigNumber::FromParts(5, std::numeric_limits<std::int64_t>::max());
    const auto tiny = BigNumber::FromParts(5, std::numeric_limits<std::int64_t>::min());
    // The exponents are at the limits of 64 bits, so the product must not wrap round to a small
    // number.
    EXPECT_GT(extreme * extreme / tiny + tiny, huge);
    EXPECT_EQ(BigNumber(std::nan("")), 0);
    EXPECT_GT(BigNumber(1) / 0, 1e308);
}

TEST(BigNumber, OrdersAcrossSignsAndExponents) {
    // The list includes a zero with an exponent of 9, and a 10 written as 0.1 times 10^2, which
    // has to sort by value and not by exponent.
    const BigNumber rising[] = {-BigNumber::FromParts(1, 500), -20, -9, -0.5, BigNumber::FromParts(0, 9), 1e-9, 0.5, 9,
                                BigNumber::FromParts(0.1, 2),  11};
    for (const BigNumber& a : rising) {
        // Addresses within one array rise with the index, so comparing them gives the expected
        // order, including equality with itself.
        for (const BigNumber& b : rising) EXPECT_EQ(a <=> b, &a <=> &b) << a.ToString() << " and " << b.ToString();
    }
    EXPECT_EQ(BigNumber(-0.5).Floor(), -1);
    EXPECT_EQ(BigNumber(99.99).Floor(), 99);
}

TEST(BigInteger, CalculatesAtAnyLength) {
    const BigInteger huge = *BigInteger::Parse("01" + std::string(400, '0'));
    EXPECT_EQ((huge - 1).ToString(), std::string(400, '9'));
    EXPECT_EQ(huge * -2 + huge, -huge);
    EXPECT_LT(-huge, 0);
    EXPECT_EQ(huge.ToBigNumber().ToString(), "1e400");
    EXPECT_EQ(BigInteger(-1250).ToBigNumber(), -1250);
    EXPECT_EQ(BigInteger(1250).ToDouble(), 1250);
    for (const char* text : {"", "-", "1.0", "0x10", "1 "}) EXPECT_FALSE(BigInteger::Parse(text)) << text;
}

}  // namespace
}  // namespace Engine
