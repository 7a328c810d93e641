// Formatting a high score for the panel: the score with its unit, the difficulty's word, the date day first.
// The words are the ones the options screen shows for the difficulties.
#include "menu/high_score_entry.h"
#include <cstdio>

LigneHighScore ligneAffichee(const EntreeHighScore& e) {
    constexpr const char* difficulties[] = {"Easy", "Normal", "Hard"};
    char date[40];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", e.jour, e.mois, e.annee);
    return {e.nom, std::to_string(e.score) + " pts",
            e.difficulte >= 0 && e.difficulte <= 2 ? difficulties[e.difficulte] : "", date};
}
