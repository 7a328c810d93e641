// The high-score panel as the menu shows it: seven best of the game overs, medals on the first three rows,
// and entries that outlive the program that added them.
#include "menu_fixture.h"

namespace {

using MenuHighScoresTest = MenuFixture;

TEST_F(MenuHighScoresTest, ThePanelShowsTheSevenBestAndTheyOutliveARestart) {
    surLeMenu();
    fenetre->progress.playerName = "EVE";
    fenetre->progress.difficulte = TDifficulte::facile;
    for (int score : {300, 1250, 50, 900, 10, 700, 1250, 20, 600, 5}) {
        fenetre->progress.nbPoints = score;
        fenetre->ajouterHighScore();   // what a game over does
    }
    // A new program on the same data folder: the entries were committed when they were added.
    fenetre.reset();
    fenetre = std::make_unique<TfMain>(*engine);
    surLeMenu();
    cliquer(menu().btnHighScore);
    EXPECT_TRUE(menu().layHallOfFame.cadre->visible);
    const char* const attendus[] = {"1250 pts", "1250 pts", "900 pts", "700 pts", "600 pts", "300 pts", "50 pts"};
    for (size_t n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(menu().lignesHallOfFame[n].lblScore->text, attendus[n]);
        EXPECT_EQ(menu().lignesHallOfFame[n].lblNom->text, "EVE");
        EXPECT_EQ(menu().lignesHallOfFame[n].lblDifficulte->text, "Easy");
        EXPECT_EQ(menu().lignesHallOfFame[n].lblDate->text.size(), 10u);   // dd/mm/yyyy
    }
    EXPECT_TRUE(menu().lignesHallOfFame[0].medaille->bitmap != nullptr);
    cliquer(menu().btnOkHallOfFame);
    EXPECT_FALSE(menu().layHallOfFame.cadre->visible);
}

TEST_F(MenuHighScoresTest, WithNoEntryTheRowsStayEmpty) {
    surLeMenu();
    cliquer(menu().btnHighScore);
    for (const LigneHallOfFame& ligne : menu().lignesHallOfFame) EXPECT_EQ(ligne.lblScore->text, "");
}

}  // namespace
