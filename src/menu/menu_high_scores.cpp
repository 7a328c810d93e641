// The high-score table: one entry per game over, committed to "highscores.gdb" at once so a crash never
// loses a finished game's score, and the panel of the seven best with their medals.
#include <ctime>
#include "app/TfMain.h"
#include "screens/TGameMenu.h"

namespace {

EntreeHighScore entreeDuJour(const Progress& progress) {
    const std::time_t maintenant = std::time(nullptr);
    std::tm date{};
    localtime_r(&maintenant, &date);
    EntreeHighScore entree;
    entree.nom = progress.playerName;
    entree.score = progress.nbPoints;
    entree.annee = date.tm_year + 1900;
    entree.mois = date.tm_mon + 1;
    entree.jour = date.tm_mday;
    entree.difficulte = static_cast<int>(progress.difficulte);
    return entree;
}

}  // namespace

void TfMain::ajouterHighScore() {
    if (!memHighScore) memHighScore = std::make_unique<TableHighScores>(ficBDD);
    memHighScore->ajouter(entreeDuJour(progress));
}

std::vector<LigneHighScore> TfMain::lignesHighScores() const {
    std::vector<LigneHighScore> lignes;
    if (!memHighScore) return lignes;
    for (const EntreeHighScore& entree : memHighScore->meilleurs(7)) lignes.push_back(ligneAffichee(entree));
    return lignes;
}

// Rows without an entry keep what they showed: empty until the table has entries.
void TfMain::frmGameMenubtnHighScoreClick() {
    TGameMenu& m = *frmGameMenu;
    if (progress.sons) jouerSon(m.mpClic, VOLUME_EFFET);
    if (!memHighScore) memHighScore = std::make_unique<TableHighScores>(ficBDD);
    const std::vector<LigneHighScore> lignes = lignesHighScores();
    for (size_t n = 0; n < lignes.size() && n < m.lignesHallOfFame.size(); ++n) {
        LigneHallOfFame& rang = m.lignesHallOfFame[n];
        rang.lblNom->text = lignes[n].nom;
        rang.lblScore->text = lignes[n].score;
        rang.lblDifficulte->text = lignes[n].difficulte;
        rang.lblDate->text = lignes[n].date;
    }
    m.fermerPanneaux();
    menu::ouvrirPanneau(m.layHallOfFame);
}

void TfMain::frmGameMenubtnOkHallOfFameClick() {
    frmGameMenu->jouerClic();
    menu::fermerPanneau(frmGameMenu->layHallOfFame);
    activerFocusMenu(21);
}
