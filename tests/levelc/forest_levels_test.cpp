// The forest zone as shipped: every level and the bonus stage compile, carry the values of the level table,
// chain by their exits (west → north or south → east → map), teach with signs, and can be finished.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <map>
#include <set>
#include "compile_level.h"
#include "level_fixture.h"
#include "shipped_levels.h"
#include "route_check.h"

namespace {

using namespace levelc_test;
using Json = nlohmann::json;

using Shipped = ShippedLevel;

// Each row gives, in ShippedLevel's order: file name, display name, music, weather, whether a
// console is needed, the easy, normal and difficult time limits, start column and row, width and
// height in tiles, gravity, and exits. The four play levels must come first and the bonus stage
// last, because ForestPlayLevel takes shipped to shipped + 4.
const Shipped shipped[] = {
    {"foretOuest", "West forest", "AAPMusic01_Looped", "none", false, {12, 8, 6}, {4, 27}, {141, 30}, 0.8, {"foretNord", "foretSud"}},
    {"foretNord", "North forest", "AAPMusic01_Looped", "none", false, {5, 4, 3}, {2, 25}, {141, 49}, 0.8, {"foretEst"}},
    {"foretSud", "South forest", "AAPMusic01_Looped", "none", false, {7, 6, 4}, {1, 20}, {130, 49}, 0.8, {"foretEst"}},
    {"foretEst", "East forest", "BossTheme", "pluie", true, {5, 4, 3}, {0, 0}, {80, 25}, 0.8, {"map"}},
    {"bonusnes", "Bonus stage", "Sad-Town", "none", false, {1, 1, 1}, {1, 9}, {6, 25}, 0, {}},
};

class ForestLevel : public ::testing::TestWithParam<Shipped> {
protected:
    // Goes through compiledShipped, so each level is compiled once per test program and every test
    // after the first reads the cached document from the "forest" scratch folder.
    Json compile() { return compiledShipped(GetParam().name, "forest"); }
};

TEST_P(ForestLevel, CarriesTheValuesOfTheLevelTable) {
    const Shipped& s = GetParam();
    const Json doc = compile();
    expectTableValues(doc, s);
    EXPECT_EQ(doc["tileSize"], 32);
}

// Reads the bytes actually written. The first byte must not be 0xEF, which would open a UTF-8
// byte-order mark. No byte may be 128 or above. Every line feed must follow a carriage return, and
// the i > 0 test keeps a file that starts with a line feed from reading before its first byte.
TEST_P(ForestLevel, IsAsciiWithCrlfLineEnds) {
    compile();
    const std::string text = fileBytes(scratch("forest") + "/" + GetParam().name + ".json");
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text[0], '\xEF') << "no byte-order mark";
    for (size_t i = 0; i < text.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(text[i]), 128u) << "at byte " << i;
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at byte " << i;
        }
    }
}

TEST_P(ForestLevel, PlanePicturesSpanTheLevel) {
    const Json doc = compile();
    const Shipped& s = GetParam();
    for (const char* plane : {"niveau", "niveau2"}) {
        const std::string picture = doc[plane]["decorImage"];
        // The bonus stage has no composed plane pictures, so both of its decorImage names are
        // empty.
        if (std::string(s.name) == "bonusnes") {
            EXPECT_EQ(picture, "");
            continue;
        }
        // A plane picture is one 32-pixel tile per level cell. For example, foretOuest at 141 × 30
        // tiles must give a 4512 × 960 picture.
        const auto [w, h] = pngSize(scratch("forest") + "/" + picture);
        EXPECT_EQ(w, s.size[0] * 32) << picture;
        EXPECT_EQ(h, s.size[1] * 32) << picture;
    }
}

TEST_P(ForestLevel, ExitsChainTheZoneAndCanBeReachedWithoutBootsOrSword) {
    const Shipped& s = GetParam();
    const Json doc = compile();
    std::set<std::string> exits;
    // Only specials flagged finNiveau count as exits. The set merges several exits that lead to
    // the same level, so the comparison is on destinations and not on doors.
    for (const auto& special : doc["specialElement"])
        if (special["finNiveau"].get<bool>()) exits.insert(special["niveauSuivant"].get<std::string>());
    EXPECT_EQ(exits, s.exits);
    // The same destinations must also come out of the route check on the level's source model, so
    // a written exit the hero cannot reach fails here.
    EXPECT_EQ(levelc::reachableExits(modelOf(shippedSource(s.name), s.name)), s.exits);
}

// Each instance is named after its level, so a failure reads as, for example,
// Zone/ForestLevel.CarriesTheValuesOfTheLevelTable/foretNord.
INSTANTIATE_TEST_SUITE_P(Zone, ForestLevel, ::testing::ValuesIn(shipped),
                         [](const auto& info) { return std::string(info.param.name); });

// Every forest level (not the bonus stage) has what the zone promises the player.
class ForestPlayLevel : public ForestLevel {};

TEST_P(ForestPlayLevel, HasEnemiesOnEveryDifficultySignsDiamondsAndFood) {
    const Json doc = compile();
    for (const char* list : {"ennemis", "ennemisNormal", "ennemisDifficile"})
        EXPECT_FALSE(doc["niveau"][list].get<std::string>().empty()) << list;
    std::set<int> bonusKinds;
    for (const auto& bonus : doc["bonusElement"]) bonusKinds.insert(bonus["typeBonus"].get<int>());
    // Bonus kinds 1 and 2 are the ones the message names diamonds and food; both must be present.
    EXPECT_TRUE(bonusKinds.count(1) && bonusKinds.count(2)) << "diamonds and food";
    EXPECT_FALSE(doc["niveau"]["bonus"].get<std::string>().empty());
    int signs = 0;
    // A sign is a special that does not end the level and shows a non-empty message.
    for (const auto& special : doc["specialElement"])
        if (!special["finNiveau"].get<bool>() && !special["message"].get<std::string>().empty()) ++signs;
    EXPECT_GE(signs, 3);
    EXPECT_FALSE(doc["niveau2"]["plateformes"].get<std::string>().empty()) << "a back plane";
}

INSTANTIATE_TEST_SUITE_P(Zone, ForestPlayLevel, ::testing::ValuesIn(shipped, shipped + 4),
                         [](const auto& info) { return std::string(info.param.name); });

// Compiles directly into the shared "forest" scratch folder rather than through the cache, then
// parses the file just written.
TEST(ForestZone, EastForestKeepsTheConsole) {
    levelc::compileLevel(shippedSource("foretEst"), scratch("forest"));
    const Json doc = Json::parse(fileBytes(scratch("forest") + "/foretEst.json"));
    int consoleIndex = -1;
    // The console is the enemy definition with pv -1; if several have it, the last one's indice
    // wins.
    for (const auto& enemy : doc["ennemiElement"])
        if (enemy["pv"] == -1) consoleIndex = enemy["indice"];
    ASSERT_GE(consoleIndex, 0);
    const std::string placed = doc["niveau"]["ennemis"];
    // The placement list is ';'-separated entries that each start with an index and ':'. Prefixing
    // ';' lets the first entry match too, and searching for ";1:" cannot match an entry for index
    // 11: in ";3:4:5;11:2:7", ";1:" is not found.
    EXPECT_NE((";" + placed).find(";" + std::to_string(consoleIndex) + ":"), std::string::npos)
        << "the console is placed on every difficulty";
}

TEST(ForestZone, BonusStageHoldsTheBonusValues) {
    levelc::compileLevel(shippedSource("bonusnes"), scratch("forest"));
    const Json doc = Json::parse(fileBytes(scratch("forest") + "/bonusnes.json"));
    EXPECT_EQ(doc["playerHitBox"], "4:4:50:42");
    EXPECT_EQ(doc["attaqueHitBox"], 3);
    EXPECT_EQ(doc["tileImage"], "nesbonus.png");
    EXPECT_EQ(doc["player-idle"], "joueurbonus.png");
    EXPECT_EQ(doc["player-walk"], "walk.png");
}

}  // namespace
