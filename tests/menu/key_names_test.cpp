// The key lists of the options: every entry's code and back, case-blind names, and the codes no entry shows
// (which leave a list with no selection).
#include <gtest/gtest.h>
#include "menu/key_names.h"

namespace {

TEST(KeyNames, EveryEntryHasItsCodeAndComesBackFromIt) {
    // The first eight entries are named keys with these codes, in list order. Each later entry is
    // a letter counting up from 'a', so entry 8 has code 'a'.
    const int namedCodes[] = {38, 40, 37, 39, 32, 17, 16, 13};
    for (int i = 0; i < static_cast<int>(entreesTouches.size()); ++i) {
        const std::string_view entry = entreesTouches[i];
        SCOPED_TRACE(entry);
        const int code = getCodeTouche(entry);
        EXPECT_EQ(code, i < 8 ? namedCodes[i] : 'a' + (i - 8));
        // Both directions must agree: the code gives back the entry's name, and its index gives
        // back the entry's position.
        EXPECT_EQ(getNomTouche(code), entry);
        EXPECT_EQ(indexEntreeTouche(code), i);
    }
}

TEST(KeyNames, NamesAreReadInAnyCaseAndOtherTextsByTheirFirstCharacter) {
    EXPECT_EQ(getCodeTouche("UP ARROW"), 38);
    EXPECT_EQ(getCodeTouche("ctrl"), 17);
    EXPECT_EQ(getCodeTouche("Enter"), 13);
    // A text that is not a whole name gives the code of its first character in lowercase, so Q
    // reads as 'q' and zebra as 'z'. An empty text gives 0.
    EXPECT_EQ(getCodeTouche("Q"), 'q');
    EXPECT_EQ(getCodeTouche("zebra"), 'z');
    EXPECT_EQ(getCodeTouche("Up"), 'u');   // only whole names count
    EXPECT_EQ(getCodeTouche(""), 0);
}

TEST(KeyNames, CodesNoEntryShowsLeaveTheListWithoutSelection) {
    for (const int code : {0, -1, 65, int{'Z'}, int{'1'}, 127, 128, 1000}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(indexEntreeTouche(code), -1);
    }
    // A code can have a name without having a list entry: '1' shows as 1, yet its index above is
    // -1. Codes with no name at all give empty text.
    EXPECT_EQ(getNomTouche('1'), "1");
    EXPECT_EQ(getNomTouche(0), "");
    EXPECT_EQ(getNomTouche(200), "");
    EXPECT_EQ(getNomTouche(-5), "");
}

TEST(KeyNames, GamepadButtonsShowTheirNamesAndUnknownNumbersNothing) {
    const char* const noms[] = {"A", "B", "X", "Y", "L1", "R1", "Opt", "Menu", "LS", "RS", "Home", "L2", "R2"};
    // Only the exact decimal texts 0 to 12 name a button. Larger numbers, signs, spaces and
    // trailing letters give empty text.
    for (int bouton = 0; bouton < 13; ++bouton) EXPECT_EQ(getNomBoutonJoypad(std::to_string(bouton)), noms[bouton]);
    for (const char* autre : {"", "13", "99", "-1", "1a", " 1", "100", "abc"}) {
        SCOPED_TRACE(autre);
        EXPECT_EQ(getNomBoutonJoypad(autre), "");
    }
}

}  // namespace
