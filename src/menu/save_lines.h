// The layout of the saved-game document shared by its writer and its reader: line numbers and the yes/no lines.
// Line numbers count from 1, as the document's description in save_game.h does.
#pragma once
#include <cstddef>
#include <string_view>
#include "state/progress.h"

namespace save_lines {

struct FlagLine {
    std::string_view key;
    bool Progress::*field;
};

// Lines 9 to 14.
constexpr FlagLine accessLines[] = {
    {"jungle", &Progress::accesJungle}, {"village", &Progress::accesVillage},
    {"grotte", &Progress::accesGrotte}, {"desert", &Progress::accesDesert},
    {"montagnes", &Progress::accesMontagnes}, {"chateau", &Progress::accesChateau}};
constexpr size_t firstAccessLine = 9;

// Lines 31 to 43: the consoles, then the bonus stages won.
constexpr FlagLine consoleLines[] = {
    {"nes", &Progress::aNes}, {"ms", &Progress::aMS}, {"pc", &Progress::aPC}, {"md", &Progress::aMD},
    {"snes", &Progress::aSNES}, {"super", &Progress::aSuper}, {"neo", &Progress::aNeo},
    {"nesbonus", &Progress::aNesBonus}, {"msbonus", &Progress::aMSBonus}, {"pcbonus", &Progress::aPCBonus},
    {"mdbonus", &Progress::aMDBonus}, {"snesbonus", &Progress::aSNESBonus},
    {"superbonus", &Progress::aSuperBonus}};
constexpr size_t firstConsoleLine = 31;

// Lines 15 to 28 hold a pair per zone, in this order.
constexpr std::string_view runZones[] = {"foret", "village", "jungle", "grotte", "desert", "montagnes", "chateau"};

constexpr size_t fewestLines = 43;

}  // namespace save_lines
