// Focus tables of the screens a gamepad moves on. Codes are rows of ten: a move up or down changes the row,
// a move left or right the column, and each screen says which codes are its components.
#include "input/pad_navigation.h"
#include <array>
#include <utility>

// Values step by 45 clockwise from 0 for up, and 65535 gives the empty name. For example, 135
// gives "basDroite" in a bonus stage and "droite" elsewhere, so ordinary levels never see a
// diagonal. Any other value gives nullopt.
std::optional<std::string> nomDirectionJoypad(int valeur, bool niveauBonus) {
    switch (valeur) {
        case 0: return "haut";
        case 45: return niveauBonus ? "hautDroite" : "droite";
        case 90: return "droite";
        case 135: return niveauBonus ? "basDroite" : "droite";
        case 180: return "bas";
        case 225: return niveauBonus ? "basGauche" : "gauche";
        case 270: return "gauche";
        case 315: return niveauBonus ? "hautGauche" : "gauche";
        case 65535: return "";
        default: return std::nullopt;
    }
}

// Codes are laid out in rows of ten: from 21, right gives 22 and up gives 11.
int deplacementFocus(const std::string& direction) {
    if (direction == "haut") return -10;
    if (direction == "bas") return 10;
    if (direction == "gauche") return -1;
    if (direction == "droite") return 1;
    return 0;
}

namespace {

// An inclusive range of codes mapped to one component, so neighbouring codes can all highlight the
// same control.
struct Plage {
    int premier, dernier;
    const char* composant;
};

// The first range that contains the code wins; a code in no range gives nullopt, which refuses the
// move.
std::optional<std::string> chercher(std::initializer_list<Plage> plages, int code) {
    for (const Plage& plage : plages)
        if (code >= plage.premier && code <= plage.dernier) return plage.composant;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> composantMenu(PanneauMenu panneau, int code) {
    switch (panneau) {
        case PanneauMenu::chargement:
            return chercher({{10, 11, "lbSaveStates"}, {20, 20, "btnAnnuler"}, {21, 21, "btnCharger"}}, code);
        case PanneauMenu::saisieNom:
            return chercher({{10, 11, "ePseudo"}, {20, 20, "btnCancelPseudo"}, {21, 21, "btnValiderPseudo"}}, code);
        case PanneauMenu::jouer:
            return chercher({{10, 10, "btnNewGame"}, {11, 11, "btnLoadGame"}, {20, 21, "btnQuitPlay"}}, code);
        // The single-button panels accept a whole row of ten, so a sideways move keeps the focus
        // on OK, while up or down leaves the row and is refused.
        case PanneauMenu::credits: return chercher({{40, 49, "btnOkCredits"}}, code);
        case PanneauMenu::highScores: return chercher({{50, 59, "btnOkHallOfFame"}}, code);
        case PanneauMenu::options: return chercher({{60, 69, "btnOkOptions"}}, code);
        // With no panel open, codes 10 to 12 all give btnPlay and 30 to 32 give btnQuitter, so
        // moving sideways along those rows stays on the same button; codes such as 13 or 23 are
        // refused.
        case PanneauMenu::aucun:
            return chercher({{10, 12, "btnPlay"}, {20, 20, "btnCredit"}, {21, 21, "btnHighScore"},
                             {22, 22, "btnOptions"}, {30, 32, "btnQuitter"}},
                            code);
    }
    // Reached only for a panel value outside the enumeration.
    return std::nullopt;
}

// Codes 11 and 12 both show imgMontagnes but keep code 11, so the next move starts again from 11.
std::optional<FocusCarte> focusCarte(int code, int codeAvant, const std::function<bool(const std::string&)>& verrouillee) {
    const auto ouverte = [&](int garde, const char* image) -> std::optional<FocusCarte> {
        if (verrouillee(image)) return std::nullopt;
        return FocusCarte{garde, image};
    };
    switch (code) {
        case 10: return ouverte(10, "imgJungle");
        case 11:
        case 12: return ouverte(11, "imgMontagnes");
        // The forest and Image2 are never passed to the lock test, so their codes are never
        // refused.
        case 20: return FocusCarte{20, "imgForet"};
        case 21:
            if (!verrouillee("imgChateau")) return FocusCarte{21, "imgChateau"};
            // Up from the village runs into the locked castle: the jungle beside it takes the move.
            if (codeAvant == 31 && !verrouillee("imgJungle")) return FocusCarte{10, "imgJungle"};
            return std::nullopt;
        case 22: return ouverte(22, "imgDesert");
        case 30: return FocusCarte{30, "Image2"};
        case 31: return ouverte(31, "imgVillage");
        case 32: return ouverte(32, "imgGrotte");
        default: return std::nullopt;
    }
}

std::optional<std::string> composantPause(int code) {
    return chercher({{10, 10, "imgMusics"}, {11, 11, "imgSound"}, {12, 12, "imgJoypad"}, {13, 13, "imgFPS"}}, code);
}

// Only left and right change the pause code, by one; up and down add nothing.
int deplacementPause(const std::string& direction) {
    return direction == "gauche" ? -1 : direction == "droite" ? 1 : 0;
}
