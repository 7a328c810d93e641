// The gamepad's directions as names and moves, and the focus codes of the menu, the map and the pause strip:
// which component a code highlights on each screen, and which moves are refused.
#pragma once
#include <functional>
#include <optional>
#include <string>

// The direction name of a d-pad value: "haut", "droite", ... or "" when released. Outside bonus stages a
// diagonal counts as its side ("droite", "gauche"); in them it keeps its own name ("hautDroite", ...).
// Nothing for a value that is no direction: the current name stays.
std::optional<std::string> nomDirectionJoypad(int valeur, bool niveauBonus);

// What a direction adds to the focus code: -10 up, +10 down, -1 left, +1 right, 0 for any other name.
int deplacementFocus(const std::string& direction);

// The main menu's panels, in the order that decides which table applies (the first visible one).
enum class PanneauMenu { chargement, saisieNom, jouer, credits, highScores, options, aucun };

// The component a code highlights on the menu under `panneau`, by its name ("btnPlay", "ePseudo", ...);
// nothing when the code is refused.
std::optional<std::string> composantMenu(PanneauMenu panneau, int code);

// The map's answer to a code: the component highlighted and the code kept (a locked castle seen from the
// village hands the move on to the jungle), or a refusal.
struct FocusCarte {
    int code = 0;
    std::string composant;
};
std::optional<FocusCarte> focusCarte(int code, int codeAvant, const std::function<bool(const std::string&)>& verrouillee);

// The pause strip: 10 music, 11 sound, 12 gamepad, 13 frame rate. Only left and right move on it.
std::optional<std::string> composantPause(int code);
int deplacementPause(const std::string& direction);
