// Scrambled saves: a hand-worked letter, round trips over many seeds and texts (accents, CR LF, letters
// beyond the basic plane) both ways round, and the fillers and leftovers unscrambling must put up with.
#include <gtest/gtest.h>
#include <string>
#include "menu/scrambler.h"
#include "menu/unicode_text.h"

namespace {

// Walks the text one code point at a time and reports whether every one of them appears in
// fillersBrouillage; an empty text gives true.
bool onlyFillers(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view one = firstCodePoints(rest, 1);
        if (fillersBrouillage.find(one) == std::string_view::npos) return false;
        // Steps past the whole code point, so a filler of several bytes is checked as one piece
        // and never split.
        rest.remove_prefix(one.size());
    }
    return true;
}

TEST(Scrambler, ALetterBecomesItsShiftedCodeAndOneToThreeFillers) {
    // 'A' is 65; 65 + 2*58 + 3*91 = 454
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        // A fresh generator per seed draws different fillers each time, while the number in front
        // must stay the same.
        eng::Random hasard(seed);
        const std::string scrambled = brouillerTexte("A", CLE_A, CLE_B, false, hasard);
        ASSERT_EQ(scrambled.substr(0, 3), "454");
        // Whatever follows the three digits must be one to three code points, all taken from the
        // filler set.
        const std::string_view fillers = std::string_view(scrambled).substr(3);
        EXPECT_TRUE(onlyFillers(fillers)) << scrambled;
        EXPECT_GE(codePointCount(fillers), 1u);
        EXPECT_LE(codePointCount(fillers), 3u);
    }
}

TEST(Scrambler, ReversingScramblesTheUnitsFromTheEnd) {
    eng::Random hasard(3);
    // The reverse flag scrambles the units from the last one back.
    const std::string scrambled = brouillerTexte("AB", CLE_A, CLE_B, true, hasard);
    EXPECT_EQ(scrambled.substr(0, 3), "455");   // 'B' first
    // Unscrambling without the flag keeps the scrambled order, so the result comes out reversed.
    EXPECT_EQ(debrouillerTexte(scrambled, CLE_A, CLE_B, false), "BA");
}

TEST(Scrambler, EveryTextComesBackWhateverTheFillersDrawn) {
    // The texts cover the empty text, accents, CR LF pairs and a four-byte character that becomes
    // two UTF-16 units.
    const std::string texts[] = {"", "A", "name=Zoé\r\ndate=20250305\r\n", "Ça, c'est l'été — déjà ¤!",
                                 "emoji \xF0\x9F\x8E\xAE and 12345 digits", "line\r\n\r\nend"};
    for (const std::string& text : texts) {
        for (const bool reverse : {false, true}) {
            for (std::uint64_t seed = 0; seed < 40; ++seed) {
                SCOPED_TRACE(text + (reverse ? " reversed" : "") + " seed " + std::to_string(seed));
                eng::Random hasard(seed);
                const std::string scrambled = brouillerTexte(text, CLE_A, CLE_B, reverse, hasard);
                // The scrambled form never holds CR or LF, whatever the input holds.
                EXPECT_EQ(scrambled.find_first_of("\r\n"), std::string::npos);
                EXPECT_EQ(debrouillerTexte(scrambled, CLE_A, CLE_B, reverse), text);
            }
        }
    }
}

TEST(Scrambler, AnyNonDigitByteEndsANumberAndDigitsLeftAtTheEndAreDropped) {
    const struct {
        const char* scrambled;
        const char* text;
    } cases[] = {
        {"454\xA4" "455#", "AB"},          // a lone 0xA4 byte as filler
        {"454\xC2\xA4\xC2\xA4" "455!$", "AB"},
        {"454#\r\n", "A"},                 // the file's closing line end
        {"454#455", "A"},                  // unfinished number
        {"#!$454#", "A"},                  // fillers before any number
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case is unscrambled without the reverse flag.
        EXPECT_EQ(debrouillerTexte(c.scrambled, CLE_A, CLE_B, false), c.text);
    }
}

TEST(Scrambler, NumbersThatAreNoTextBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(debrouillerTexte("1#", CLE_A, CLE_B, false), replacement);                  // below the keys
    EXPECT_EQ(debrouillerTexte("99999#", CLE_A, CLE_B, false), replacement);              // beyond 16 bits
    // Four hundred nines overflow any integer, and the result is still one replacement character
    // rather than a wrapped value.
    EXPECT_EQ(debrouillerTexte(std::string(400, '9') + "#", CLE_A, CLE_B, false), replacement);
    EXPECT_EQ(debrouillerTexte("55685#454#", CLE_A, CLE_B, false), replacement + "A");    // lone surrogate
}

TEST(Scrambler, RandomCharactersAreDrawnWholeFromTheSet) {
    eng::Random hasard(9);
    // Two hundred draws from three code points, two of which take two bytes each.
    const std::string drawn = getCaracteresAleatoires(200, "é¤x", hasard);
    EXPECT_EQ(codePointCount(drawn), 200u);
    // With this seed and this many draws, each of the three characters turns up at least once.
    for (const std::string_view each : {"é", "¤", "x"}) EXPECT_NE(drawn.find(each), std::string::npos) << each;
    // An empty set gives an empty string, even though five characters were asked for.
    EXPECT_EQ(getCaracteresAleatoires(5, "", hasard), "");
}

}  // namespace
