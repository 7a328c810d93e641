// The player's progress and the zone run: what a saved game holds and what a game carries from level to level.
// Plain values owned by the main window; screens and rules read and write this one copy.
#pragma once
#include <string>
#include <type_traits>
#include <nlohmann/json_fwd.hpp>
#include "state/difficulte.h"

struct Progress {
    // ---- identity and play settings ----
    std::string playerName;
    TDifficulte difficulte = TDifficulte::facile;
    int nbVieMaxOption = 0;
    float opacity = 0.4f;   // the front plane's opacity while the hero is on the back plane
    bool musiques = true;
    bool sons = true;

    // ---- counters ----
    int nbVie = 0;
    int nbBonus = 0;         // diamonds, the shop's currency
    int nbPoints = 0;
    float nbEnergie = 75;
    float maxEnergie = 75;
    float endurance = 1.0f;  // energy a running tick costs
    int puissanceEpee = 0;
    int tEnnemiToucheDelais = 1000;   // ms an enemy stays stopped after a sword hit

    // ---- equipment ----
    bool aEpee = false, aEpee2 = false, aEpee3 = false, aSuperBottes = false, aFreeze = false;

    // ---- consoles and bonus stages won ----
    bool aNes = false, aMS = false, aPC = false, aMD = false, aSNES = false, aNeo = false, aSuper = false;
    bool aNesBonus = false, aMSBonus = false, aPCBonus = false, aMDBonus = false, aSNESBonus = false,
         aSuperBonus = false;

    // ---- zone access (the forest is always open) ----
    bool accesJungle = false, accesVillage = false, accesGrotte = false, accesDesert = false,
         accesMontagnes = false, accesChateau = false;

    // ---- current zone run ----
    std::string niveau;            // "foret", "village", ...: the zone being played
    std::string nomNiveau;         // the zone's first level
    std::string nomNiveauBonus;    // the zone's bonus stage
    bool oneLife = false;
    bool consoleAttrapee = false;
    // Times are date-time values: days, the fraction being the time of day.
    double heureDebut = 0;
    double tempsEcoule = 0;
    double tempsEcouleTotal = 0;
    double MaxTimeEasy = 0, MaxTimeNormal = 0, MaxTimeDifficult = 0;
    double maxTime = 0;
    double saveTime = 0;

    bool operator==(const Progress&) const = default;
};

// Every field with its name, in declaration order: the JSON conversion and --give walk this one list,
// so a new field is added here once. `visit(name, field)` is called for each.
template <class Self, class Visit>
    requires std::is_same_v<std::remove_const_t<Self>, Progress>
void visiterChamps(Self& p, Visit&& visit) {
    visit("playerName", p.playerName);
    visit("difficulte", p.difficulte);
    visit("nbVieMaxOption", p.nbVieMaxOption);
    visit("opacity", p.opacity);
    visit("musiques", p.musiques);
    visit("sons", p.sons);
    visit("nbVie", p.nbVie);
    visit("nbBonus", p.nbBonus);
    visit("nbPoints", p.nbPoints);
    visit("nbEnergie", p.nbEnergie);
    visit("maxEnergie", p.maxEnergie);
    visit("endurance", p.endurance);
    visit("puissanceEpee", p.puissanceEpee);
    visit("tEnnemiToucheDelais", p.tEnnemiToucheDelais);
    visit("aEpee", p.aEpee);
    visit("aEpee2", p.aEpee2);
    visit("aEpee3", p.aEpee3);
    visit("aSuperBottes", p.aSuperBottes);
    visit("aFreeze", p.aFreeze);
    visit("aNes", p.aNes);
    visit("aMS", p.aMS);
    visit("aPC", p.aPC);
    visit("aMD", p.aMD);
    visit("aSNES", p.aSNES);
    visit("aNeo", p.aNeo);
    visit("aSuper", p.aSuper);
    visit("aNesBonus", p.aNesBonus);
    visit("aMSBonus", p.aMSBonus);
    visit("aPCBonus", p.aPCBonus);
    visit("aMDBonus", p.aMDBonus);
    visit("aSNESBonus", p.aSNESBonus);
    visit("aSuperBonus", p.aSuperBonus);
    visit("accesJungle", p.accesJungle);
    visit("accesVillage", p.accesVillage);
    visit("accesGrotte", p.accesGrotte);
    visit("accesDesert", p.accesDesert);
    visit("accesMontagnes", p.accesMontagnes);
    visit("accesChateau", p.accesChateau);
    visit("niveau", p.niveau);
    visit("nomNiveau", p.nomNiveau);
    visit("nomNiveauBonus", p.nomNiveauBonus);
    visit("oneLife", p.oneLife);
    visit("consoleAttrapee", p.consoleAttrapee);
    visit("heureDebut", p.heureDebut);
    visit("tempsEcoule", p.tempsEcoule);
    visit("tempsEcouleTotal", p.tempsEcouleTotal);
    visit("MaxTimeEasy", p.MaxTimeEasy);
    visit("MaxTimeNormal", p.MaxTimeNormal);
    visit("MaxTimeDifficult", p.MaxTimeDifficult);
    visit("maxTime", p.maxTime);
    visit("saveTime", p.saveTime);
}

// Both the plain and the key-ordered JSON (the state dump keeps the fields in declaration order).
void to_json(nlohmann::json& j, const Progress& p);
void to_json(nlohmann::ordered_json& j, const Progress& p);
// Keys that are missing keep their current value; a key of the wrong type raises nlohmann's type_error.
void from_json(const nlohmann::json& j, Progress& p);
