// The world map's zone table and its placement: every zone keeps its place on the painting whatever
// the window's size, since the painting itself is stretched over the whole window.
#include "menu/map_zones.h"

// The forest row alone has no padlock and no access flag, so zoneOuverte always lets the player in
// there. Every rectangle is in painting pixels: the forest, for example, spans x 176 to 473 and y
// 408 to 697.
const std::array<ZoneCarte, 7> zonesCarte = {{
    {"forest", "imgForet", nullptr, "map_foret", 0, 20, nullptr, "foretOuest", "bonusnes", "foret",
     {176, 408, 297, 289}},
    {"village", "imgVillage", "imgCadenasVillage", "map_village", 0.06f, 31, &Progress::accesVillage, "village",
     "bonusms", "village", {728, 728, 369, 256}},
    {"jungle", "imgJungle", "imgCadenasJungle", "map_jungle", 0, 10, &Progress::accesJungle, "jungle", "bonuspc",
     "jungle", {744, 64, 233, 249}},
    {"mountains", "imgMontagnes", "imgCadenasMontagnes", "map_montagnes", 0.05f, 12, &Progress::accesMontagnes,
     "montagne", "bonussupergraphx", "montagnes", {1464, 88, 249, 193}},
    {"hills", "imgDesert", "imgCadenasDesert", "map_desert", 0.08f, 22, &Progress::accesDesert, "hills1",
     "bonussnes", "desert", {1664, 480, 193, 168}},
    {"cave", "imgGrotte", "imgCadenasGrotte", "map_grotte", 0.02f, 32, &Progress::accesGrotte, "grotte4",
     "bonusmd", "grotte", {1552, 839, 145, 129}},
    {"castle", "imgChateau", "imgCadenasChateau", "map_chateau", 0.09f, 21, &Progress::accesChateau, "chateau1",
     "bonusneogeo", "chateau", {1232, 504, 161, 144}},
}};

// Each axis is scaled by its own ratio, as the painting is. For a 960 x 540 window, the village
// {728, 728, 369, 256} becomes {364, 364, 184.5, 128}. A window of another shape stretches the
// rectangle instead of moving it off its place.
CadreZone placerSurFenetre(const CadreZone& reference, float W, float H) {
    return {W * reference.x / LARGEUR_CARTE, H * reference.y / HAUTEUR_CARTE, W * reference.w / LARGEUR_CARTE,
            H * reference.h / HAUTEUR_CARTE};
}

bool zoneOuverte(const ZoneCarte& zone, const Progress& progress) {
    // A null pointer-to-member marks an always-open zone; any other value reads that flag from the
    // given progress.
    return zone.acces == nullptr || progress.*zone.acces;
}
