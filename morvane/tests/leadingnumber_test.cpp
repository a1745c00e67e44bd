/*
 * LeadingNumber reads the number at the start of a text, skipping leading blanks and ignoring what
 * follows, and gives 0 when none starts there. Underflow gives 0 and overflow ±HUGE_VAL.
 */
#include "launch/leadingnumber.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"abc", 0},   {"", 0},         {"  -4.5x", -4.5}, {"2e2", 200},
        {"2e", 2},     {".25", .25}, {"1e-400", 0.0}, {"+7 8", 7},       {"x12", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(LeadingNumber(text), value) << text;
    }
    EXPECT_EQ(LeadingNumber("1e400"), HUGE_VAL);
    EXPECT_EQ(LeadingNumber("-1e400"), -HUGE_VAL);
}

} // namespace
