/*
 * Tests the number-text helpers: whether a whole string reads as a decimal number, the value of
 * the number at a string's start, and rounding with ties to even.
 */
#include "launch/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Surrounding spaces, a sign, a trailing dot and an exponent are accepted. Hex, inner spaces, a
// lone sign or dot, and a value overflowing double such as 1e400 are not.
TEST(NumberTextTest, IsNumberText) {
    for (const char* text : {"8", " 7.6 ", "-3", "+2.", ".5", "1e3", "1E-2"}) {
        EXPECT_TRUE(IsNumberText(text)) << text;
    }
    for (const char* text : {"", " ", "abc", "12a", "1 2", "-", ".", "e5", "1e400", "0x10"}) {
        EXPECT_FALSE(IsNumberText(text)) << text;
    }
}

// Parsing stops at the first character that cannot extend the number, so 2e gives 2. Missing
// numbers and underflow give 0, and overflow gives plus or minus HUGE_VAL.
TEST(NumberTextTest, LeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"abc", 0},   {"", 0},         {"  -4.5x", -4.5}, {"2e2", 200},
        {"2e", 2},     {".25", .25}, {"1e-400", 0.0}, {"+7 8", 7},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(LeadingNumber(text), value) << text;
    }
    EXPECT_EQ(LeadingNumber("1e400"), HUGE_VAL);
    EXPECT_EQ(LeadingNumber("-1e400"), -HUGE_VAL);
}

// Halves go to the even neighbour, so 2.5 gives 2 and -1.5 gives -2; other values round to the
// nearest integer.
TEST(NumberTextTest, RoundHalfEven) {
    const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {-0.5, 0},
                                               {-1.5, -2}, {7.6, 8}, {7.4, 7}, {-7.6, -8}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    }
}

} // namespace
