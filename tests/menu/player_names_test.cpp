// Player names: which can name a save file (and why not), and the secret names, matched exactly, with what
// each one gives.
#include <gtest/gtest.h>
#include "menu/player_names.h"

namespace {

TEST(PlayerNames, NamesThatCannotBeFileNamesAreRefused) {
    // Dots are refused only as a lone . or .., or as a .. run inside a name, so a.b and .hidden
    // pass. Slashes of either kind, control characters such as a tab or DEL, blank names and names
    // over 32 characters are refused.
    const struct {
        std::string name;
        bool refused;
    } cases[] = {
        {"Bob", false},       {" BOB ", false},    {"Zoé", false},          {"a.b", false},
        {".hidden", false},   {"AB=CD", false},    {std::string(32, 'x'), false},
        {"", true},           {"   ", true},       {"\t\r\n", true},        {"a/b", true},
        {"a\\b", true},       {".", true},         {"..", true},            {"a..b", true},
        {"ab\tc", true},      {"ab\x7F", true},    {std::string(33, 'x'), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reason = raisonNomRefuse(c.name);
        EXPECT_EQ(reason.has_value(), c.refused);
        if (reason) {
            // Any reason given must be a single line of text.
            EXPECT_EQ(reason->find('\n'), std::string::npos);
        }
    }
}

TEST(PlayerNames, LengthCountsCharactersNotBytes) {
    std::string accented;
    for (int i = 0; i < 32; ++i) accented += "é";   // 64 bytes, 32 characters
    EXPECT_EQ(raisonNomRefuse(accented), std::nullopt);
    // One more é makes 33 characters, and that is refused.
    EXPECT_TRUE(raisonNomRefuse(accented + "é").has_value());
}

TEST(PlayerNames, OnlyExactSecretNamesCount) {
    // Matching is exact: a trailing space, lowercase letters or a missing final ! give -1, and so
    // does the empty name.
    const struct {
        const char* name;
        int index;
    } cases[] = {
        {"PLURVOKENTASH_BIRO", 0}, {"QUARZO", 1},  {"TRUFELMANK", 2}, {"SKANDIVORE!", 3},
        {"BLIXTERSUN", 4},         {"HOLMWICK", 5}, {"QUARZO ", -1},   {"quarzo", -1},
        {"SKANDIVORE", -1},        {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(indexCodeNom(c.name), c.index);
    }
}

TEST(PlayerNames, EachSecretNameGivesItsHeadStart) {
    const auto zonesOpen = [](const Progress& p) {
        return p.accesJungle && p.accesVillage && p.accesGrotte && p.accesDesert && p.accesMontagnes &&
               p.accesChateau;
    };
    // Adding the three bools counts how many swords the progress holds.
    const auto swords = [](const Progress& p) { return p.aEpee + p.aEpee2 + p.aEpee3; };
    // Index -1 must leave a first-start progress: maximum energy 75, no lives and no bonus. Only
    // index 0 raises the maximum energy, to 125.
    const struct {
        int index;
        bool zones;
        int swordCount;
        bool boots;
        int bonus, lives;
        float maxEnergy;
    } cases[] = {
        {0, true, 3, true, 300, 0, 125},  {1, true, 1, true, 0, 0, 75}, {2, false, 1, true, 0, 0, 75},
        {3, false, 0, false, 300, 0, 75}, {4, false, 0, false, 0, 30, 75}, {5, false, 3, false, 0, 0, 75},
        {-1, false, 0, false, 0, 0, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Progress p;
        appliquerCodeNom(c.index, p);
        EXPECT_EQ(zonesOpen(p), c.zones);
        EXPECT_EQ(swords(p), c.swordCount);
        EXPECT_EQ(p.aSuperBottes, c.boots);
        EXPECT_EQ(p.nbBonus, c.bonus);
        EXPECT_EQ(p.nbVie, c.lives);
        EXPECT_EQ(p.maxEnergie, c.maxEnergy);
        // Current energy changes only for index 0, which sets it to 5. Every other index keeps the
        // default.
        EXPECT_EQ(p.nbEnergie, c.index == 0 ? 5 : Progress{}.nbEnergie);
    }
}

}  // namespace
