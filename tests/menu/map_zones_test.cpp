// The map's zone table: where each zone lands in windows of several sizes, and which progress flag opens
// each zone (the forest needs none).
#include <gtest/gtest.h>
#include <string>
#include "menu/map_zones.h"

namespace {

const ZoneCarte& zone(const std::string& nom) {
    for (const ZoneCarte& z : zonesCarte)
        if (z.nom == nom) return z;
    // An unknown name throws, so a misspelled zone in a case fails the test rather than reading
    // some other entry.
    throw std::invalid_argument(nom);
}

TEST(MapZones, EachZoneKeepsItsPlaceOnThePaintingAtAnyWindowSize) {
    const struct {
        const char* zone;
        float W, H;
        CadreZone attendu;
    } cas[] = {
        {"forest", 1100, 600, {100.83f, 226.67f, 170.16f, 160.56f}},
        {"forest", 1920, 1080, {176, 408, 297, 289}},
        {"jungle", 1920, 1080, {744, 64, 233, 249}},   // 233 wide, 249 high
        {"village", 1000, 576, {379.17f, 388.27f, 192.19f, 136.53f}},
        {"cave", 960, 1080, {776, 839, 72.5f, 129}},     // each axis by its own ratio
        {"castle", 3840, 2160, {2464, 1008, 322, 288}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.zone) + " in " + std::to_string(c.W) + " x " + std::to_string(c.H));
        // Each axis scales by its own ratio. The forest's 1920x1080 frame, 176 across and 408
        // down, becomes 176 × 1100/1920 ≈ 100.83 and 408 × 600/1080 ≈ 226.67 in a 1100x600 window.
        const CadreZone cadre = placerSurFenetre(zone(c.zone).reference, c.W, c.H);
        // A tolerance of 0.005 absorbs the two-decimal rounding of the expected values, such as
        // 100.8333 written as 100.83.
        EXPECT_NEAR(cadre.x, c.attendu.x, 0.005);
        EXPECT_NEAR(cadre.y, c.attendu.y, 0.005);
        EXPECT_NEAR(cadre.w, c.attendu.w, 0.005);
        EXPECT_NEAR(cadre.h, c.attendu.h, 0.005);
    }
}

TEST(MapZones, EachZoneOpensWithItsOwnFlag) {
    const std::pair<const char*, bool Progress::*> drapeaux[] = {
        {"village", &Progress::accesVillage},     {"jungle", &Progress::accesJungle},
        {"mountains", &Progress::accesMontagnes}, {"hills", &Progress::accesDesert},
        {"cave", &Progress::accesGrotte},         {"castle", &Progress::accesChateau},
    };
    // The forest opens with a first-start progress. Every zone in the list below stays shut until
    // its own flag is set.
    EXPECT_TRUE(zoneOuverte(zone("forest"), Progress{}));
    for (const auto& [nom, drapeau] : drapeaux) {
        SCOPED_TRACE(nom);
        Progress p;
        EXPECT_FALSE(zoneOuverte(zone(nom), p));
        p.*drapeau = true;
        // With one flag set, the open zones must be exactly that zone plus any zone without an
        // acces flag, so no single flag opens a second zone.
        for (const ZoneCarte& z : zonesCarte) EXPECT_EQ(zoneOuverte(z, p), z.nom == std::string(nom) || !z.acces) << z.nom;
    }
}

}  // namespace
