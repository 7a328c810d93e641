// UTF-8 and UTF-16 conversions behind the scrambled saves and the name lengths: broken input is replaced,
// never trusted, and cutting a name never splits a character.
#include <gtest/gtest.h>
#include "menu/unicode_text.h"

namespace {

const std::string replacement = "\xEF\xBF\xBD";

TEST(UnicodeText, BrokenUtf8BecomesOneReplacementPerByte) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"\xA4", replacement},                        // a continuation byte alone
        {"\xC3", replacement},                        // a sequence cut short
        {"\xC0\xAF", replacement + replacement},      // an overlong '/'
        {"\xED\xA0\x80", replacement + replacement + replacement},   // an encoded surrogate
        {"a\xFF" "b", "a" + replacement + "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(toUtf8(toUtf16(c.in)), c.out);
    }
}

TEST(UnicodeText, CharactersBeyondTheBasicPlaneTakeTwoUnits) {
    const std::string game = "\xF0\x9F\x8E\xAE";   // U+1F3AE
    EXPECT_EQ(toUtf16(game), (std::u16string{0xD83C, 0xDFAE}));
    EXPECT_EQ(toUtf8(toUtf16(game)), game);
}

TEST(UnicodeText, CountingAndCuttingGoByCharacters) {
    EXPECT_EQ(codePointCount("Zoé"), 3u);
    EXPECT_EQ(codePointCount(""), 0u);
    EXPECT_EQ(firstCodePoints("Zoé!", 3), "Zoé");
    EXPECT_EQ(firstCodePoints("éé", 1), "é");
    EXPECT_EQ(firstCodePoints("ab", 5), "ab");
}

}  // namespace
