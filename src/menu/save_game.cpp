// Writing the saved-game document and the scrambled file around it.
// The lines are built in the document's order; the yes/no lines come from the tables the reader uses too.
#include "menu/save_game.h"
#include <cmath>
#include <cstdio>
#include <vector>
#include "menu/save_lines.h"
#include "menu/scrambler.h"
#include "menu/text_values.h"

namespace {

using namespace save_lines;

std::string bit(bool value) { return value ? "1" : "0"; }

// The highest sword held wins whatever the lower flags say, so aEpee3 alone still saves level 3.
int swordLevel(const Progress& p) { return p.aEpee3 ? 3 : p.aEpee2 ? 2 : p.aEpee ? 1 : 0; }

// The time of day of a date-time value in days, "hh:mm:ss": a day or more wraps round.
std::string timeOfDay(double days) {
    constexpr long long msPerDay = 86'400'000;
    // Only the fraction of a day is kept: 1.25 gives 0.25, -0.25 gives 0.75 (its floor is -1), and
    // NaN or infinity gives midnight.
    const double fraction = std::isfinite(days) ? days - std::floor(days) : 0;
    // The modulo folds a fraction that rounds up to a whole day, such as 0.9999999999, back to
    // 00:00:00, so hours stay below 24 and fit the buffer.
    const long long ms = std::llround(fraction * msPerDay) % msPerDay;
    const long long seconds = ms / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void appendFlags(std::vector<std::string>& lines, const Progress& p, const auto& table) {
    for (const FlagLine& flag : table) lines.push_back(std::string(flag.key) + "=" + bit(p.*flag.field));
}

// Always writes 14 lines, two per zone of runZones, so the lines after it keep their numbers; a
// niveau that matches no zone leaves all 14 empty.
void appendZoneRun(std::vector<std::string>& lines, const Progress& p) {
    for (const std::string_view zone : runZones) {
        const bool played = zone == p.niveau;
        lines.push_back(played ? std::string(zone) + "temps=" + timeOfDay(p.tempsEcouleTotal) : "");
        lines.push_back(played ? std::string(zone) + "OneLife=" + (p.oneLife ? "-1" : "0") : "");
    }
}

}  // namespace

std::string nomFichierSauvegarde(std::string_view playerName) { return std::string(playerName) + ".save"; }

std::string documentSauvegarde(const Progress& p, std::string_view dateAAAAMMJJ, std::string_view nomOS) {
    std::vector<std::string> lines = {
        "name=" + p.playerName,
        "date=" + std::string(dateAAAAMMJJ),
        "OS=" + std::string(nomOS),
        "difficulty=" + std::to_string(static_cast<int>(p.difficulte)),
        "nbMaxEnergy=" + formatDecimal(p.maxEnergie),
        "sword=" + std::to_string(swordLevel(p)),
        "boot=" + bit(p.aSuperBottes),
        "nbVie=" + std::to_string(p.nbVie)};
    appendFlags(lines, p, accessLines);
    appendZoneRun(lines, p);
    lines.push_back("puissanceEpee=" + std::to_string(p.puissanceEpee));
    lines.push_back("nbBonus=" + std::to_string(p.nbBonus));
    appendFlags(lines, p, consoleLines);
    lines.push_back(formatDecimal(p.maxEnergie));
    lines.push_back(formatDecimal(p.endurance));
    lines.push_back(std::to_string(p.nbPoints));
    lines.push_back(std::to_string(p.tEnnemiToucheDelais));
    std::string document;
    // The last line also ends with CR LF, which splitLines drops, so the reader counts 47 lines.
    for (const std::string& line : lines) document.append(line).append("\r\n");
    return document;
}

std::string brouillerSauvegarde(std::string_view document, eng::Random& hasard) {
    return brouillerTexte(document, CLE_A, CLE_B, true, hasard) + "\r\n";
}

std::string debrouillerSauvegarde(std::string_view contenuFichier) {
    return debrouillerTexte(contenuFichier, CLE_A, CLE_B, true);
}
