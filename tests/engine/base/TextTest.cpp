/*
 * Checks the conversion between numbers and text in both directions, and the filling of numbered
 * placeholders. Formatting is driven by a table of values, patterns and results, while parsing is
 * shown with a few accepted texts and lists of refused ones.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/base/Text.h"

namespace Engine {
namespace {

TEST(NumberText, RoundsHalvesAwayFromZeroOnTheShortestText) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1.25, "0.#", "1.3"},
        {-1.25, "0.#", "-1.3"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.##", "1.01"},
        {999.95, "0.#", "1000"},
        {5, "0.0", "5.0"},
        {5, "0.0#", "5.0"},
        {5.126, "0.0#", "5.13"},
        {0, "0.##", "0"},
        {0.05, "0.#", "0.1"},
        {0.004, "0.00", "0.00"},
        {-0.04, "0.0", "0.0"},
        {1e-30, "0.#", "0"},
        {0.5, "0", "1"},
        {7, "00", "07"},
        {100, "0.##", "100"},
        {1e22, "0.#", "10000000000000000000000"},
    };
    for (const auto& [value, pattern, text] : cases) {
        EXPECT_EQ(FormatNumber(value, pattern), text);
        EXPECT_EQ(FormatNumber(static_cast<float>(value), pattern), text);
    }
    EXPECT_EQ(FormatNumber(1.5f, "0.00", ","), "1,50");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.#"), "Infinity");
}

TEST(NumberText, ParsersTakeOnlyAWholeValue) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // A number too small for a float becomes 0, whereas one too large, such as 1e39, is refused.
    EXPECT_EQ(ParseFloat("1e-60"), 0);
    EXPECT_EQ(ParseBool(" TRUE"), true);
    for (const char* text : {"", "+", "+-1", "1.0", "12x", "1 2", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e39", "1e99999"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_FALSE(ParseBool("1"));
}

TEST(Text, FormatsAtRunTimeAndLeavesFaultsAsWritten) {
    // Text that was filled in is not searched again, so the argument \"{0}\" stays as it is.
    // Doubled braces stand for one.
    EXPECT_EQ(FormatText("{1}/{0} {2} {{{0}}}", 7, 0.1f, "{0}"), "0.1/7 {0} {7}");
    // With a single argument even {1} is out of range, and is left in the text.
    for (const char* format : {"{", "}", "{0", "{1}", "{x}", "{-1}", "{99999999999999999999999}"}) {
        EXPECT_EQ(FormatText(format, 7), format);
    }
}

}  // namespace
}  // namespace Engine
