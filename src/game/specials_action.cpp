// The action key: act on the special under the bubble (shop, teleport, level exit) or swing the sword,
// and the teleport inside the level. Broken destinations are reported and the level plays on.
#include <charconv>
#include <cmath>
#include "app/TfMain.h"
#include "engine/errors.h"
#include "level/text_fields.h"

namespace {

// True only when the first debut.size() characters of texte equal debut; a texte shorter than
// debut compares as different, so "sto" does not start with "store:".
bool commencePar(const std::string& texte, const std::string& debut) {
    return texte.compare(0, debut.size(), debut) == 0;
}

// The whole string must be read as one int: "12" and "-3" pass, while "12a" stops before the 'a'
// and fails. An empty string fails, and so does a value beyond int's range, which from_chars
// reports as out of range.
bool estEntier(const std::string& texte) {
    int valeur = 0;
    const char* fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
    return !texte.empty() && erreur == std::errc() && ptr == fin;
}

// Why a destination cannot be acted on, or empty when it can.
std::string defautDestination(const std::string& destination) {
    // The prefixes are matched on a lower-case copy, so "STORE:" and "Goto:" count too, but the
    // fields are split from the destination as written.
    const std::string d = eng::toLower(destination);
    if (commencePar(d, "store:")) {
        if (splitFields(destination, ':').size() < 3) return "a shop needs store:title:greeting";
        return {};
    }
    if (commencePar(d, "goto:")) {
        const auto parts = splitFields(destination, ':');
        // Exactly four ':' fields with integer column, row and plane: "goto:12:5:2" passes, while
        // "goto:12:5" and "goto:a:5:2" are refused.
        if (parts.size() != 4 || !estEntier(parts[1]) || !estEntier(parts[2]) || !estEntier(parts[3]))
            return "a teleport needs goto:column:row:plane";
        return {};
    }
    if (d == "none" || d == "map") return {};
    const size_t champs = splitFields(destination, ';').size();
    // Anything else is a level exit: one ';' field (the level name) or four
    // (level;column;row;plane).
    if (destination.empty()) return "no level named";
    if (champs != 1 && champs != 4) return "a level exit needs level or level;column;row;plane";
    return {};
}

}  // namespace

// While the bubble shows, the key only acts on the special and never swings the sword, even when
// the bubble is asking for the console.
void TfMain::gererAction() {
    if (recInfoSpecial->visible) {
        if (bulleDemandeConsole) return;
        agirSurSpecial();
        return;
    }
    if (!hero.attaqueEncours && progress.aEpee) commencerAttaque();
}

void TfMain::agirSurSpecial() {
    if (bulleDemandeConsole) return;
    const std::string destination = destinationBulle;
    const std::string d = eng::toLower(destination);
    if (const std::string defaut = defautDestination(destination); !defaut.empty()) {
        // Broken level data: say which sign, and let the player go on with the level.
        eng::reportError("Level \"" + levelInfo.nomNiveauCharge + "\": the destination \"" + destination +
                         "\" cannot be used: " + defaut);
        // The hero's action flag is cleared here, as it is at the end of a teleport.
        hero.toucheAction = false;
        return;
    }
    if (commencePar(d, "store:")) {
        ouvrirBoutique(destination);
    } else if (commencePar(d, "goto:")) {
        if (aniGoto->running()) return;   // the key held over several frames fades once
        // The player fades from opacity 1 to 0, and aniGotoFinish sees stopValue 0 and moves it.
        destinationTeleport = destination;
        aniGoto->setParent(joueur);
        aniGoto->startValue = 1;
        aniGoto->stopValue = 0;
        aniGoto->start();
    } else if (d != "none") {
        commencerSortieNiveau();
    }
}

// Runs at the end of both fades: stopValue 0 means the fade out just ended, and stopValue 1 (set
// by teleporterJoueur) means the fade back in ended.
void TfMain::aniGotoFinish() {
    if (destinationTeleport.empty()) return;
    if (aniGoto->stopValue == 0) {
        teleporterJoueur(splitFields(destinationTeleport, ':'));
    } else {
        destinationTeleport.clear();   // the fade back in is over
    }
}

void TfMain::teleporterJoueur(const std::vector<std::string>& parts) {
    // The plane falls back to 1. Any plane other than 1 or 2 keeps the current one.
    const int colonne = parseIntOr(parts[1], 0), rangee = parseIntOr(parts[2], 0), plan = parseIntOr(parts[3], 1);
    // Tiles to pixels: with 32-pixel tiles, column 12 gives x = 384.
    joueur->position.x = static_cast<float>(colonne) * static_cast<float>(levelInfo.TileSize);
    joueur->position.y = static_cast<float>(rangee) * static_cast<float>(levelInfo.TileSize);
    if (plan == 2 && !hero.estSurPlan2) basculerSurPlan2();
    else if (plan == 1 && hero.estSurPlan2) basculerSurPlan1();
    // The level is scrolled so the player sits at the middle of the play area, with no clamp at
    // the sides.
    layNiveau->position.x = demiZoneJeuW - joueur->position.x;
    layNiveau2->position.x = layDecorDevant->position.x = layNiveau->position.x;
    const float H = layNiveau->height, h = demiZoneJeuH, y = joueur->position.y;
    // The camera is clamped vertically. With a level height of 1000 and a half-height of 200: y
    // 900 gives -600 (level bottom at view bottom), y 500 gives -300, and y 100 gives 0.
    if (y >= H - h) {
        layNiveau->position.y = -(H - 2 * h);
    } else if (y > h) {
        layNiveau->position.y = -(y - h);
        hero.oldPosY = y;
    } else {
        layNiveau->position.y = 0;
    }
    // The second plane is drawn half a tile above the first.
    layNiveau2->position.y = layNiveau->position.y - levelInfo.demiTile;
    layDecorDevant->position.y = layNiveau->position.y;
    deplacerJoueur();
    hero.toucheAction = false;
    // The player then fades back in from 0 to 1, ending in aniGotoFinish's else branch.
    aniGoto->startValue = 0;
    aniGoto->stopValue = 1;
    aniGoto->start();
}
