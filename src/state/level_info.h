// The loaded level's own values, read from its document: sizes, tiles, weather, music, the hero's start,
// the placement texts of both planes, and what the builders counted. Plain values owned by the main window.
#pragma once
#include <string>
#include <type_traits>
#include <nlohmann/json_fwd.hpp>
#include "level/overlap.h"

struct LevelInfo {
    std::string nomNiveauCharge;   // the level being (or last) loaded, named in load errors
    int nbCol = 0, nbLg = 0;
    bool night = false;
    int TileSize = 0;
    float demiTile = 0;
    bool niveauBonus = false;
    std::string meteo;
    bool meteoBack = false;
    bool needConsole = false;
    int nbTilePerLine = 0;
    float gravite = 0;
    std::string musique;
    int playerStartPosX = 0, playerStartPosY = 0;   // pixels
    IntRect playerHitBox;
    int attaqueHitBox = 0;
    std::string decor, decorImage, decorFromTileSet, plateformes, bonus, ennemis, ennemisNormal, ennemisDifficile,
        speciaux;
    std::string decor2, decorImage2, decorFromTileSet2, plateformes2, bonus2, ennemis2, ennemisNormal2,
        ennemisDifficile2, speciaux2;
    int tailleNiveauWidth = 0, tailleNiveauHeight = 0;   // the front plane's level picture
    int nbEnnemi = 0;          // enemies built
    int nbBonusMax = 0;        // animated diamonds built
    bool presenceBaril = false;
    bool decorAnimeDevantDecor = false, decorAnime2DevantDecor2 = false;

    bool operator==(const LevelInfo&) const = default;
};

// Every field with its name, in declaration order: the JSON conversion and --give walk this one list,
// so a new field is added here once. `visit(name, field)` is called for each.
template <class Self, class Visit>
    requires std::is_same_v<std::remove_const_t<Self>, LevelInfo>
void visiterChamps(Self& l, Visit&& visit) {
    visit("nomNiveauCharge", l.nomNiveauCharge);
    visit("nbCol", l.nbCol);
    visit("nbLg", l.nbLg);
    visit("night", l.night);
    visit("TileSize", l.TileSize);
    visit("demiTile", l.demiTile);
    visit("niveauBonus", l.niveauBonus);
    visit("meteo", l.meteo);
    visit("meteoBack", l.meteoBack);
    visit("needConsole", l.needConsole);
    visit("nbTilePerLine", l.nbTilePerLine);
    visit("gravite", l.gravite);
    visit("musique", l.musique);
    visit("playerStartPosX", l.playerStartPosX);
    visit("playerStartPosY", l.playerStartPosY);
    visit("playerHitBox", l.playerHitBox);
    visit("attaqueHitBox", l.attaqueHitBox);
    visit("decor", l.decor);
    visit("decorImage", l.decorImage);
    visit("decorFromTileSet", l.decorFromTileSet);
    visit("plateformes", l.plateformes);
    visit("bonus", l.bonus);
    visit("ennemis", l.ennemis);
    visit("ennemisNormal", l.ennemisNormal);
    visit("ennemisDifficile", l.ennemisDifficile);
    visit("speciaux", l.speciaux);
    visit("decor2", l.decor2);
    visit("decorImage2", l.decorImage2);
    visit("decorFromTileSet2", l.decorFromTileSet2);
    visit("plateformes2", l.plateformes2);
    visit("bonus2", l.bonus2);
    visit("ennemis2", l.ennemis2);
    visit("ennemisNormal2", l.ennemisNormal2);
    visit("ennemisDifficile2", l.ennemisDifficile2);
    visit("speciaux2", l.speciaux2);
    visit("tailleNiveauWidth", l.tailleNiveauWidth);
    visit("tailleNiveauHeight", l.tailleNiveauHeight);
    visit("nbEnnemi", l.nbEnnemi);
    visit("nbBonusMax", l.nbBonusMax);
    visit("presenceBaril", l.presenceBaril);
    visit("decorAnimeDevantDecor", l.decorAnimeDevantDecor);
    visit("decorAnime2DevantDecor2", l.decorAnime2DevantDecor2);
}

// Both the plain and the key-ordered JSON (the state dump keeps the fields in declaration order).
void to_json(nlohmann::json& j, const LevelInfo& l);
void to_json(nlohmann::ordered_json& j, const LevelInfo& l);
void from_json(const nlohmann::json& j, LevelInfo& l);
