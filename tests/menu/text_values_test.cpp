// The numbers, switches and lines of the game's text files: the exact decimal form written, what the readers
// accept (either decimal separator) and refuse, and how lines and "key=value" pieces are cut.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "menu/text_values.h"

namespace {

TEST(TextValues, DecimalsAreWrittenWith15SignificantDigitsOfTheWidenedFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.4f, "0.400000005960464"}, {0.8f, "0.800000011920929"}, {1.0f, "1"},   {75.0f, "75"},
        {-2.5f, "-2.5"},             {0.0f, "0"},                 {1e-5f, "9.99999974737875e-06"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // 0.4f widened to double is 0.40000000596046448..., and 15 significant digits give
        // 0.400000005960464. Whole values lose their trailing zeros, and very small ones switch to
        // exponent form.
        EXPECT_EQ(formatDecimal(c.value), c.text);
        // Narrowing the value read back to float must give the exact original, so the written form
        // loses nothing.
        EXPECT_EQ(static_cast<float>(readDecimal(c.text).value()), c.value);   // what we write reads back
    }
}

TEST(TextValues, DecimalsTakeEitherSeparatorAndRefuseJunk) {
    // A comma is read like a point.
    EXPECT_EQ(readDecimal("0,5"), 0.5);
    EXPECT_EQ(readDecimal("0.5"), 0.5);
    EXPECT_EQ(readDecimal("+3"), 3.0);
    EXPECT_EQ(readDecimal("-1"), -1.0);
    // A leading space, trailing text, a doubled sign, several separators, nan and inf are all
    // refused, and so is the empty string.
    for (const char* junk : {"", "abc", "1.5x", "nan", "inf", "1,2,3", " 1", "+-3"}) {
        SCOPED_TRACE(junk);
        EXPECT_EQ(readDecimal(junk), std::nullopt);
    }
}

TEST(TextValues, IntegersAreWholeTextsAndZeroIsNotAFailure) {
    // The result is optional, so a zero read is told apart from a failure.
    EXPECT_EQ(readInteger("0"), 0);
    EXPECT_EQ(readInteger("-7"), -7);
    EXPECT_EQ(readInteger("38"), 38);
    // A value beyond the int range, hexadecimal and any trailing text are refused.
    for (const char* junk : {"", "x", "1.5", "38=5", "99999999999", "0x10"}) {
        SCOPED_TRACE(junk);
        EXPECT_EQ(readInteger(junk), std::nullopt);
    }
}

TEST(TextValues, SwitchesAreOnUnlessClearlyOff) {
    const struct {
        const char* text;
        bool on;
    } cases[] = {
        {"false", false}, {"FALSE", false}, {"0", false}, {"0.0", false}, {"true", true}, {"True", true},
        {"1", true},      {"-2", true},     {"abc", true}, {"", true},    {"no", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Only "false" in any letter case and texts that read as zero are off. Empty, "no" and
        // anything else are on.
        EXPECT_EQ(readBoolean(c.text), c.on);
    }
}

TEST(TextValues, LinesEndWithCrLfOrLfAndAFinalEndAddsNoLine) {
    using Lines = std::vector<std::string_view>;
    // An empty text gives no lines, not one empty line.
    EXPECT_EQ(splitLines(""), Lines{});
    EXPECT_EQ(splitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(splitLines("a\r\n\r\nc"), (Lines{"a", "", "c"}));
    EXPECT_EQ(splitLines("a\rb\n"), (Lines{"a\rb"}));   // a lone CR belongs to its line
}

TEST(TextValues, ALineValueIsBetweenTheFirstAndSecondEquals) {
    EXPECT_EQ(valueOfLine("up=38"), "38");
    // Only the text up to the second equals sign is the value.
    EXPECT_EQ(valueOfLine("up=38=5"), "38");
    EXPECT_EQ(valueOfLine("name="), "");
    EXPECT_EQ(valueOfLine("=x"), "x");
    // No equals sign gives no value at all, unlike "name=", which gives an empty one.
    EXPECT_EQ(valueOfLine("no equals"), std::nullopt);
}

}  // namespace
