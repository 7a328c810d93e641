// The main menu as a player uses it with the mouse and the keyboard: the panels, a new game from the name
// entry, the options written to config.dat and read back, and a game saved, listed and loaded.
#include <filesystem>
#include <fstream>
#include "engine/files.h"
#include "menu/config_file.h"
#include "menu_fixture.h"
#include "screens/TfMap.h"

namespace {

using MenuFlowTest = MenuFixture;

// The runner stays out of the picture while the title comes in, then walks in one frame of its sheet at a time
// (standing still at the edge, the whole walk sheet showed squeezed into its box).
TEST_F(MenuFlowTest, TheRunnerShowsOnlyOnceItWalks) {
    demarrer();
    fenetre->afficherStage(TStage::menu);
    const eng::Image& coureur = *menu().joueur;
    avancer(500);
    EXPECT_FALSE(coureur.visible);
    const float depart = coureur.position.x;
    avancer(3000);
    EXPECT_TRUE(coureur.visible);
    EXPECT_GT(coureur.position.x, depart);
}

TEST_F(MenuFlowTest, AtMostOnePanelIsOpenAndEscapeClosesIt) {
    surLeMenu();
    cliquer(menu().btnCredit);
    EXPECT_TRUE(menu().layCredits.cadre->visible);
    fenetre->frmGameMenubtnOptionsClick();   // another button reached while a panel is open
    EXPECT_FALSE(menu().layCredits.cadre->visible);
    EXPECT_TRUE(menu().layOptions.cadre->visible);
    touche("Escape");
    EXPECT_FALSE(menu().panneauOuvert());
    cliquer(menu().btnPlay);
    cliquer(menu().btnNewGame);
    EXPECT_TRUE(menu().layPseudo->visible);
    touche("Escape");   // leaves the name entry, then the Play panel
    EXPECT_FALSE(menu().layPseudo->visible);
    touche("Escape");
    EXPECT_FALSE(menu().panneauOuvert());
}

TEST_F(MenuFlowTest, ANameTypedAndValidatedStartsTheTutorialWithTheOptions) {
    surLeMenu();
    fenetre->settings.difficulte = TDifficulte::difficile;
    fenetre->settings.nbVie = 4;
    fenetre->settings.left = 'q';
    fenetre->progress.accesJungle = true;   // a previous game's zone closes again
    fenetre->progress.nbBonus = 12;         // its diamonds stay
    cliquer(menu().btnPlay);
    cliquer(menu().btnNewGame);
    taper("bo");
    taper("bx");
    touche("Backspace");
    touche("Return");
    EXPECT_EQ(fenetre->activeStage, TStage::howToPlay);
    EXPECT_EQ(fenetre->progress.playerName, "BOB");
    EXPECT_EQ(fenetre->progress.difficulte, TDifficulte::difficile);
    EXPECT_EQ(fenetre->progress.nbVie, 4);
    EXPECT_EQ(fenetre->progress.nbVieMaxOption, 4);
    EXPECT_FALSE(fenetre->progress.accesJungle);
    EXPECT_EQ(fenetre->progress.nbBonus, 12);
    EXPECT_EQ(fenetre->input.bindings.codeToucheGauche, 'q');
    EXPECT_FALSE(menu().layPlay.cadre->visible);
}

TEST_F(MenuFlowTest, NamesThatCannotNameASaveAreRefusedWithTheRedGlowAndAReason) {
    surLeMenu();
    cliquer(menu().btnPlay);
    for (const char* nom : {"   ", "../BOB", "A/B", "0123456789012345678901234567890123"}) {
        SCOPED_TRACE(nom);
        cliquer(menu().btnNewGame);
        taper(nom);
        cliquer(menu().btnValiderPseudo);
        EXPECT_EQ(fenetre->activeStage, TStage::menu);
        EXPECT_TRUE(menu().ePseudo.refus->enabled);
        EXPECT_FALSE(menu().lblRaisonPseudo->text.empty());
        EXPECT_TRUE(menu().layPseudo->visible);
        touche("Escape");   // the entry covers the Play panel's buttons until it is left
    }
    cliquer(menu().btnNewGame);
    taper(" ann ");   // spaces around a name are kept
    touche("Return");
    EXPECT_EQ(fenetre->progress.playerName, " ANN ");
    EXPECT_FALSE(menu().ePseudo.refus->enabled);
}

TEST_F(MenuFlowTest, ASecretNameGivesItsHeadStartButKeepsTheLivesOption) {
    surLeMenu();
    fenetre->settings.nbVie = 3;
    ASSERT_FALSE(fenetre->nouvellePartie("BLIXTERSUN").has_value());
    EXPECT_EQ(fenetre->progress.nbVie, 30);
    EXPECT_EQ(fenetre->progress.nbVieMaxOption, 3);
    fenetre->afficherStage(TStage::menu);
    ASSERT_FALSE(fenetre->nouvellePartie("QUARZO").has_value());
    EXPECT_TRUE(fenetre->progress.accesChateau);
    EXPECT_TRUE(fenetre->progress.aSuperBottes);
}

TEST_F(MenuFlowTest, OptionsChosenWithTheArrowsReachConfigDatAndTheNextMenuEntry) {
    surLeMenu();
    cliquer(menu().btnOptions);
    cliquer(menu().layDifficulte.suivant);
    for (int i = 0; i < 4; ++i) cliquer(menu().layVie.suivant);   // 3 up to 5, never above
    cliquer(menu().layMusic.precedent);
    cliquer(menu().layFull.suivant);          // 1920x1080 -> Full screen
    cliquer(menu().layFull.suivant);          // -> 800x600
    cliquer(*menu().cbTouches[4].valeur);     // the Action row waits for a key
    touche("S");
    cliquer(menu().btnOkOptions);
    EXPECT_FALSE(menu().layOptions.cadre->visible);

    const auto fichier = eng::readWholeFile(dossierDonnees() + "/config/config.dat");
    ASSERT_TRUE(fichier.has_value());
    Settings lus;
    lireConfig(*fichier, lus);
    EXPECT_EQ(lus.difficulte, TDifficulte::difficile);
    EXPECT_EQ(lus.nbVie, 5);
    EXPECT_FALSE(lus.musics);
    EXPECT_EQ(lus.resolution, "800x600");
    EXPECT_EQ(lus.action, 's');

    fenetre->settings = Settings{};
    fenetre->afficherStage(TStage::menu);
    EXPECT_EQ(fenetre->settings, lus);
    EXPECT_EQ(menu().layVie.valeur->text, "5");
    EXPECT_EQ(menu().layFull.valeur->text, "800x600");
    EXPECT_EQ(menu().cbTouches[4].valeur->text, "s");
}

TEST_F(MenuFlowTest, AGameSavedAtTheEndOfAZoneIsListedDescribedAndLoadedOntoTheMap) {
    surLeMenu();
    ASSERT_FALSE(fenetre->nouvellePartie("ZED").has_value());
    fenetre->progress.niveau = "foret";
    fenetre->progress.consoleAttrapee = true;
    fenetre->progress.aEpee3 = true;
    fenetre->progress.nbPoints = 4321;
    fenetre->sauvegarderPartie("ZED");
    EXPECT_TRUE(fenetre->progress.accesJungle);   // the forest's console opened the jungle and the village
    const Progress sauvee = fenetre->progress;

    fenetre->progress.nbPoints = 0;
    fenetre->progress.aEpee3 = false;
    fenetre->afficherStage(TStage::menu);
    avancer(3000);
    cliquer(menu().btnPlay);
    cliquer(menu().btnLoadGame);
    ASSERT_EQ(menu().sauvegardes, std::vector<std::string>{"ZED"});
    EXPECT_NE(menu().lblInfo->text.find("Difficulty:\r\n   normal"), std::string::npos);
    cliquer(menu().btnCharger);
    EXPECT_EQ(fenetre->activeStage, TStage::map);
    EXPECT_EQ(fenetre->progress.nbPoints, 4321);
    EXPECT_TRUE(fenetre->progress.aEpee && fenetre->progress.aEpee2 && fenetre->progress.aEpee3);
    EXPECT_EQ(fenetre->progress.accesVillage, sauvee.accesVillage);
    EXPECT_EQ(fenetre->progress.playerName, "ZED");
}

TEST_F(MenuFlowTest, ADamagedSaveIsRefusedInThePanelAndLoadsNothing) {
    surLeMenu();
    std::filesystem::create_directories(dossierDonnees() + "/saves");
    std::ofstream(dossierDonnees() + "/saves/BROKEN.save") << "12#34!56$";
    fenetre->progress.nbPoints = 77;
    cliquer(menu().btnPlay);
    cliquer(menu().btnLoadGame);
    cliquer(menu().btnCharger);
    EXPECT_EQ(fenetre->activeStage, TStage::menu);
    EXPECT_EQ(fenetre->progress.nbPoints, 77);
    EXPECT_NE(menu().lblErreurChargement->text.find("damaged"), std::string::npos);
}

TEST_F(MenuFlowTest, AnInterruptedSaveLeavesThePreviousOneLoadable) {
    surLeMenu();
    ASSERT_FALSE(fenetre->nouvellePartie("KAT").has_value());
    fenetre->progress.nbPoints = 100;
    fenetre->sauvegarderPartie("KAT");
    // The next save is written beside the file and stopped before its rename.
    const auto temporaire = eng::writeTemporaryFile(dossierDonnees() + "/saves/KAT.save", "half a sa");
    ASSERT_TRUE(temporaire.error.empty());
    fenetre->progress.nbPoints = 0;
    fenetre->afficherStage(TStage::menu);
    ASSERT_FALSE(fenetre->chargerPartie("KAT").has_value());
    EXPECT_EQ(fenetre->progress.nbPoints, 100);
}

}  // namespace
