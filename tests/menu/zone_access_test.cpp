// The zone map: which accesses a zone's caught console opens, that an uncaught console opens nothing, and
// the castle that opens exactly when the five other zones are open.
#include <gtest/gtest.h>
#include <string>
#include "menu/zone_access.h"

namespace {

// The open zones as letters, in a fixed order: Jungle, Village, Grotte, Desert, Montagnes, Chateau.
std::string openZones(const Progress& p) {
    std::string letters;
    const std::pair<bool Progress::*, char> zones[] = {
        {&Progress::accesJungle, 'J'}, {&Progress::accesVillage, 'V'}, {&Progress::accesGrotte, 'G'},
        {&Progress::accesDesert, 'D'}, {&Progress::accesMontagnes, 'M'}, {&Progress::accesChateau, 'C'}};
    for (const auto& [field, letter] : zones)
        if (p.*field) letters += letter;
    return letters;
}

TEST(ZoneAccess, ACaughtConsoleOpensTheZonesAfterItsZone) {
    const struct {
        const char* zone;
        const char* opened;
    } cases[] = {
        {"foret", "JV"}, {"village", "JG"}, {"jungle", "M"}, {"grotte", "D"},
        {"desert", "M"}, {"montagnes", "D"}, {"chateau", ""}, {"bonus", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        Progress p;
        p.niveau = c.zone;
        p.consoleAttrapee = true;
        ouvrirZones(p);
        EXPECT_EQ(openZones(p), c.opened);
        Progress closed;
        closed.niveau = c.zone;
        ouvrirZones(closed);
        EXPECT_EQ(openZones(closed), "");
    }
}

TEST(ZoneAccess, TheCastleOpensExactlyWhenTheFiveOthersAre) {
    Progress p;
    p.accesJungle = p.accesVillage = p.accesGrotte = p.accesDesert = true;
    p.niveau = "jungle";
    ouvrirZones(p);   // no console caught: the mountains stay closed
    EXPECT_FALSE(p.accesChateau);
    p.consoleAttrapee = true;
    ouvrirZones(p);
    EXPECT_EQ(openZones(p), "JVGDMC");
    p.accesGrotte = false;   // a castle opened by an older save closes when a zone is missing
    ouvrirZones(p);
    EXPECT_FALSE(p.accesChateau);
}

}  // namespace
