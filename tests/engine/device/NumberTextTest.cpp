/*
 * Runs the printf and strtod forms beside ShortestText and ParseNumber on the same inputs and
 * requires matching results. Writing is checked by reading the text back and by its length,
 * reading by acceptance first and then by value.
 */
#include "engine/device/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The printf and strtod forms stand in for the C++ library's where it has none: they must agree
// with it on the numbers the saves and the content hold.
TEST(NumberTextTest, PrintfFormIsTheShortestTextThatReadsBack) {
    const float floats[] = {0.0f, -0.0f, 0.1f, 1.0000001f, 1.5f, 3.4028235e38f, 1e-45f, 1.17549435e-38f, 123456.79f};
    for (const float f : floats) {
        const std::string text = engine::ShortestTextByPrintf(f);
        // Zero and minus zero compare equal here, so a lost minus sign could show only in the
        // length comparison that follows.
        EXPECT_EQ(static_cast<float>(std::strtod(text.c_str(), nullptr)), f) << text;
        // Lengths are compared rather than texts, so two equally short spellings of one number
        // both pass.
        EXPECT_EQ(text.size(), engine::ShortestText(f).size()) << text << " vs " << engine::ShortestText(f);
    }
    const double doubles[] = {0.1, 1.0 / 3.0, 86400.125, 63871286400.250, 1e300, 5e-324, -2.5, 0.1 + 0.2};
    for (const double d : doubles) {
        const std::string text = engine::ShortestTextByPrintf(d);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
        EXPECT_EQ(text.size(), engine::ShortestText(d).size()) << text << " vs " << engine::ShortestText(d);
    }
}

TEST(NumberTextTest, StrtodFormReadsWhatFromCharsReads) {
    // Several entries are ones strtod alone would accept but std::from_chars would not: it skips
    // the blank in " 1", takes the plus of "+1" and reads "0x10" as 16.
    const char* texts[] = {"1.5", "-2", "1e5", "0", "-0", ".5", "86400.125", "nan", "inf", "-inf",
                           "", " 1", "1 ", "+1", "0x10", "1.5x", "1e400", "1e-400", "--1", "e5", "1e"};
    for (const char* text : texts) {
        const std::optional<double> expected = engine::ParseNumber(text);
        const std::optional<double> got = engine::ParseNumberByStrtod(text);
        // An assertion that stops the test, because got is dereferenced below whenever expected
        // holds a value.
        ASSERT_EQ(got.has_value(), expected.has_value()) << "'" << text << "'";
        if (!expected) continue;
        // NaN is unequal to itself, so EXPECT_EQ would fail even when both forms agree.
        if (std::isnan(*expected))
            EXPECT_TRUE(std::isnan(*got)) << text;
        else
            EXPECT_EQ(*got, *expected) << text;
    }
}

}  // namespace
