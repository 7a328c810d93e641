// One high score as the table keeps it, and the texts the high-score panel shows for it.
// Plain values: the table (high_scores.h) stores them, the panel only formats them.
#pragma once
#include <string>

struct EntreeHighScore {
    std::string nom;   // the table keeps its first 32 characters
    int score = 0;
    int annee = 0, mois = 0, jour = 0;
    int difficulte = 0;   // 0 easy, 1 normal, 2 hard (TDifficulte's ordinal)

    bool operator==(const EntreeHighScore&) const = default;
};

struct LigneHighScore {
    std::string nom, score, difficulte, date;

    bool operator==(const LigneHighScore&) const = default;
};

// The panel's row: score "1250 pts", difficulty "Easy"/"Normal"/"Hard" (empty for another number),
// date "dd/mm/yyyy".
LigneHighScore ligneAffichee(const EntreeHighScore& entree);
