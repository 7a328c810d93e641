// Field splitting and whole-number parsing of the level's little texts, which exit destinations
// ("level;column;row;plane"), placements and hit boxes all go through: empty fields, signs, junk, overflow.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "level/text_fields.h"

namespace {

// Each separator ends a field, so n separators give n + 1 fields: an empty text is one empty field
// and a trailing separator adds an empty last field.
TEST(TextFields, SplitKeepsEveryFieldEmptyOnesIncluded) {
    const struct {
        const char* text;
        char separator;
        std::vector<std::string> fields;
    } cases[] = {
        {"", ';', {""}},
        {"map", ';', {"map"}},
        {"village;12;7;2", ';', {"village", "12", "7", "2"}},
        {"village;12;", ';', {"village", "12", ""}},
        {";x", ';', {"", "x"}},
        {"a::b", ':', {"a", "", "b"}},
        {" a ; b ", ';', {" a ", " b "}},   // spaces belong to the fields
        {"a;b", ':', {"a;b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitFields(c.text, c.separator), c.fields);
    }
}

// Only a whole text of one optional sign and decimal digits within int range is a number; the
// minimum is written -2147483647 - 1 because the literal 2147483648 does not fit an int, so its
// negation would not be of type int.
TEST(TextFields, IntegersAreWholeTextsThatFitAnInt) {
    // The fallback -999 is no value a valid case expects, so a rejected text cannot pass as
    // parsed.
    constexpr int fallback = -999;
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},                 {"-4", -4},                {"+3", 3},
        {"0", 0},                   {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"", fallback},             {"+", fallback},           {"-", fallback},
        {"+-3", fallback},          {" 5", fallback},          {"5 ", fallback},
        {"1.5", fallback},          {"12a", fallback},         {"0x10", fallback},
        {"2147483648", fallback},   {"-2147483649", fallback}, {"99999999999999999999", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseIntOr(c.text, fallback), c.expected);
    }
}

// Decimals take a point and no exponent, comma, spaces, nan or inf; a lone point is not a number.
TEST(TextFields, NumbersAreWholeDecimalTexts) {
    constexpr double fallback = -999;
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1.5", 1.5},       {"-0.25", -0.25},   {"+2", 2},          {"3", 3},
        {"", fallback},     {"+", fallback},    {"+-1.5", fallback}, {"1,5", fallback},
        {" 1", fallback},   {"1e3", fallback},  {"nan", fallback},  {"-inf", fallback},
        {".", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Exact comparison holds because values such as 1.5 and -0.25 are exactly representable in
        // binary floating point.
        EXPECT_EQ(parseNumberOr(c.text, fallback), c.expected);
    }
}

}  // namespace
