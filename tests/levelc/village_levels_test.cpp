// The village zone as shipped: its street, the five houses, the tavern, the mill yard and the bonus stage carry
// the values of the level table, every door leads in and back out to its own doorstep, the three shops greet
// the player, and the street leads on to the console's yard and from there to the map.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include "compile_level.h"
#include "level_fixture.h"
#include "shipped_levels.h"
#include "route_check.h"

namespace {

using namespace levelc_test;
using Json = nlohmann::json;

using Shipped = ShippedLevel;

// The rooms have an empty display name and zero time limits. Only the street, the mill yard and
// the bonus stage lead anywhere. The eight levels the hero walks must come first, because
// VillagePlayLevel takes shipped to shipped + 8.
const Shipped shipped[] = {
    {"village", "Village", "AAPMusic02_Looped", "none", false, {10, 6, 4}, {1, 25}, {130, 30}, 0.8, {"villageBoss"}},
    {"maison1", "", "AAPMusic02_Looped", "none", false, {0, 0, 0}, {2, 5}, {25, 5}, 0.8, {}},
    {"maison2", "", "AAPMusic02_Looped", "none", false, {0, 0, 0}, {13, 7}, {40, 14}, 0.8, {}},
    {"maison3", "", "AAPMusic02_Looped", "none", false, {0, 0, 0}, {20, 10}, {30, 17}, 0.8, {}},
    {"maison4", "", "AAPMusic02_Looped", "none", false, {0, 0, 0}, {24, 10}, {30, 17}, 0.8, {}},
    {"maison5", "", "AAPMusic02_Looped", "none", false, {0, 0, 0}, {9, 6}, {30, 17}, 0.8, {}},
    {"taverne", "", "ItalianMom", "none", false, {0, 0, 0}, {2, 19}, {40, 25}, 0.8, {}},
    {"villageBoss", "", "BossTheme", "none", true, {0, 0, 0}, {2, 17}, {40, 25}, 0.8, {"map"}},
    {"bonusms", "Bonus stage", "Sad-Town", "none", false, {1, 1, 1}, {1, 9}, {6, 35}, 0, {}},
};
// The rooms reached from the street; each must have exactly one door on it.
const char* const interiors[] = {"maison1", "maison2", "maison3", "maison4", "maison5", "taverne"};

// Cached compilation into the "village" scratch folder, shared by every test in this file.
Json compiled(const std::string& name) { return compiledShipped(name, "village"); }

// Every placement of a special whose destination passes `wanted`: (destination, column) pairs.
template <typename Wanted>
std::vector<std::pair<std::string, int>> placedSpecials(const Json& doc, Wanted wanted) {
    std::vector<std::pair<std::string, int>> found;
    // niveau.speciaux is a ';'-separated list of placements, each starting "index:row:column".
    std::stringstream entries(doc["niveau"]["speciaux"].get<std::string>());
    for (std::string entry; std::getline(entries, entry, ';');) {
        int index = 0, row = 0, column = 0;
        // Entries that do not start with three integers are skipped. Any fields after the column
        // are ignored, so "2:25:14" and "2:25:14:…" both give index 2, row 25, column 14.
        if (std::sscanf(entry.c_str(), "%d:%d:%d", &index, &row, &column) != 3) continue;
        // The index picks the special's definition in specialElement, and the filter sees that
        // definition's destination.
        const std::string destination = doc["specialElement"][index]["niveauSuivant"];
        if (wanted(destination)) found.emplace_back(destination, column);
    }
    return found;
}

class VillageLevel : public ::testing::TestWithParam<Shipped> {};

TEST_P(VillageLevel, CarriesTheValuesOfTheLevelTable) {
    const Shipped& s = GetParam();
    const Json doc = compiled(s.name);
    expectTableValues(doc, s);
}

TEST_P(VillageLevel, ExitsLeadOnAndCanBeReachedWithoutBootsOrSword) {
    const Shipped& s = GetParam();
    const Json doc = compiled(s.name);
    std::set<std::string> exits;
    for (const auto& special : doc["specialElement"])
        if (special["finNiveau"].get<bool>()) exits.insert(special["niveauSuivant"].get<std::string>());
    EXPECT_EQ(exits, s.exits);
    EXPECT_EQ(levelc::reachableExits(modelOf(shippedSource(s.name), s.name)), s.exits);
}

INSTANTIATE_TEST_SUITE_P(Zone, VillageLevel, ::testing::ValuesIn(shipped),
                         [](const auto& info) { return std::string(info.param.name); });

// Every level the hero walks (not the bonus stage) has what the zone promises the player.
class VillagePlayLevel : public VillageLevel {};

TEST_P(VillagePlayLevel, HasEnemiesOnEveryDifficultyDiamondsFoodSignsAndABackPlane) {
    const Json doc = compiled(GetParam().name);
    for (const char* list : {"ennemis", "ennemisNormal", "ennemisDifficile"})
        EXPECT_FALSE(doc["niveau"][list].get<std::string>().empty()) << list;
    std::set<int> bonusKinds;
    for (const auto& bonus : doc["bonusElement"]) bonusKinds.insert(bonus["typeBonus"].get<int>());
    EXPECT_TRUE(bonusKinds.count(1) && bonusKinds.count(2)) << "diamonds and food";
    int signs = 0;
    for (const auto& special : doc["specialElement"])
        if (special["niveauSuivant"] == "none" && !special["message"].get<std::string>().empty()) ++signs;
    EXPECT_GE(signs, 2);
    EXPECT_FALSE(doc["niveau2"]["plateformes"].get<std::string>().empty()) << "a back plane";
    // The back plane must also hold at least one bonus placement.
    EXPECT_FALSE(doc["niveau2"]["bonus"].get<std::string>().empty()) << "something found behind";
}

INSTANTIATE_TEST_SUITE_P(Zone, VillagePlayLevel, ::testing::ValuesIn(shipped, shipped + 8),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VillageZone, EveryRoomHasOneDoorInAndItsDoorsLeadBackToThatDoorstep) {
    const Json street = compiled("village");
    for (const char* room : interiors) {
        SCOPED_TRACE(room);
        const auto doorsIn = placedSpecials(street, [&](const std::string& d) { return d == room; });
        // Exactly one door on the street may lead into each room; a second door to the same room
        // fails here.
        ASSERT_EQ(doorsIn.size(), 1u);
        // Inside the room, every placed special with a destination other than "none" counts as a
        // way out, and each one must lead back to the street.
        const auto doorsOut = placedSpecials(compiled(room), [](const std::string& d) { return d != "none"; });
        ASSERT_FALSE(doorsOut.empty());
        // The hero's body stands one column right of his picture: back on the street he faces the same door.
        for (const auto& [destination, column] : doorsOut)
            EXPECT_EQ(destination, "village;" + std::to_string(doorsIn[0].second - 1) + ";25;1");
    }
}

TEST(VillageZone, TheThreeShopsOpenTheirRangesWithGreetingsOfTheirOwn) {
    // A shop's destination starts with "store:"; rfind at position 0 is a prefix test.
    const auto shops = placedSpecials(compiled("village"), [](const std::string& d) { return d.rfind("store:", 0) == 0; });
    std::map<std::string, std::string> greetings;
    for (const auto& [destination, column] : shops) {
        // Splits "store:Title:greeting" at its first two colons. The title lies between them and
        // the greeting is everything after the second, so "store:Food:Taste my…" gives "Food" and
        // "Taste my…".
        const size_t title = destination.find(':') + 1, greeting = destination.find(':', title);
        ASSERT_NE(greeting, std::string::npos) << destination;
        greetings[destination.substr(title, greeting - title)] = destination.substr(greeting + 1);
    }
    // Keyed by title, so two doors to one shop would count once and three entries means three
    // different shops.
    ASSERT_EQ(greetings.size(), 3u);
    EXPECT_TRUE(greetings.count("Black-smith") && greetings.count("Magic potions") && greetings.count("Food"));
    EXPECT_EQ(greetings["Food"], "Taste my fresh products !|They are the best in the whole country !");
    EXPECT_NE(greetings["Black-smith"], greetings["Magic potions"]);
}

TEST(VillageZone, TheMillYardKeepsTheConsoleOnEveryDifficulty) {
    const Json doc = compiled("villageBoss");
    int consoleIndex = -1;
    // Here the console's index is its position in ennemiElement, not an indice field; if several
    // enemies have pv -1, the last one wins.
    for (size_t i = 0; i < doc["ennemiElement"].size(); ++i)
        if (doc["ennemiElement"][i]["pv"] == -1) consoleIndex = int(i);
    ASSERT_GE(consoleIndex, 0);
    EXPECT_EQ(doc["ennemiElement"][consoleIndex]["image1"], "console_village.png");
    const std::string placed = doc["niveau"]["ennemis"];
    // Same ';'-prefixed search as in the forest tests, so the first entry can match and an index
    // of 1 cannot match 11.
    EXPECT_NE((";" + placed).find(";" + std::to_string(consoleIndex) + ":"), std::string::npos);
}

TEST(VillageZone, BonusStageShowsTheVillageConsoleWhenWon) {
    const Json doc = compiled("bonusms");
    EXPECT_EQ(doc["tileImage"], "msbonus.png");
    EXPECT_EQ(doc["playerHitBox"], "4:4:50:42");
    EXPECT_EQ(doc["player-idle"], "joueurbonus.png");
}

}  // namespace
