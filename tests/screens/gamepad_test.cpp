// A controller driving the game through the window's own event path: the highlight on the menu and the map
// (moves, refusals, the action button), the arrow keys on the same highlight, the three-step button set-up,
// a controller lost and plugged back in, and the pad during play.
#include <filesystem>
#include "screens/screens_fixture.h"
#include "screens/TfMap.h"

namespace {

using K = eng::PadEvent;

class GamepadTest : public ScreensFixture {
protected:
    void manette(K::Kind genre, int valeur, int id = 0) {
        engine->queuePad({genre, id, valeur});
        avancer(16);
    }
    void brancher(int id = 0) { manette(K::Added, 0, id); }
    void direction(int angle, int id = 0) { manette(K::Direction, angle, id); }
    void bouton(int numero) {
        manette(K::ButtonDown, numero);
        manette(K::ButtonUp, numero);
    }
    void choisirLaManette() {
        fenetre->settings.useJoypad = true;
        fenetre->input.bindings.useJoypad = true;
    }
    static std::string surligne(const eng::GlowEffect* glow) {
        return glow->enabled && glow->parent() ? glow->parent()->name : "";
    }
    std::string surligneMenu() { return surligne(menu().glowEffectJoypad); }
    std::string surligneCarte() { return surligne(fenetre->frmMap->glowEffectJoypad); }
    static constexpr int ACTION = 2, SAUT = 0, PAUSE = 7;   // X, A and Menu when the options name none

    // A small flat level as the forest's first, entered from the map.
    void dansUnNiveau() {
        const std::filesystem::path niveaux = tempDir / "niveaux";
        std::filesystem::create_directories(niveaux);
        std::filesystem::copy_file(std::string(ZORLIN_FIXTURES) + "/replays/fx_plat.json", niveaux / "foretOuest.json");
        fenetre->resources.addSearchDir(niveaux.string());
        fenetre->resources.addSearchDir(std::string(ZORLIN_FIXTURES) + "/replays");
        surLeTutoriel();   // a new game: its lives
        fenetre->afficherStage(TStage::map);
        fenetre->frmMapZoneClick(fenetre->frmMap->zones[0]);
        avancer(1000);
        ASSERT_TRUE(fenetre->tGameloop.enabled());
    }
};

TEST_F(GamepadTest, TheMenuHighlightFollowsTheCodesAndRefusesWhatNoPanelHolds) {
    surLeMenu();
    choisirLaManette();
    brancher();
    fenetre->activerFocusMenu(10);
    EXPECT_EQ(surligneMenu(), "btnPlay");
    direction(90);   // right of Play is still Play
    EXPECT_EQ(fenetre->composantActif, 11);
    EXPECT_EQ(surligneMenu(), "btnPlay");
    direction(eng::PAD_RELEASED);
    direction(180);
    EXPECT_EQ(fenetre->composantActif, 21);
    EXPECT_EQ(surligneMenu(), "btnHighScore");
    direction(270);
    EXPECT_EQ(surligneMenu(), "btnCredit");
    bouton(ACTION);
    avancer(600);   // the credits fade in and take the focus
    ASSERT_TRUE(menu().layCredits.cadre->visible);
    EXPECT_EQ(surligneMenu(), "btnOkCredits");
    direction(0);   // up to 30: nothing there on the credits
    EXPECT_EQ(fenetre->composantActif, 40);
    EXPECT_EQ(surligneMenu(), "btnOkCredits");
    bouton(ACTION);
    EXPECT_FALSE(menu().layCredits.cadre->visible);
    EXPECT_EQ(surligneMenu(), "btnCredit");   // back where the player left
}

TEST_F(GamepadTest, TheActionButtonOnTheNameBoxDoesNothing) {
    surLeMenu();
    choisirLaManette();
    brancher();
    fenetre->activerFocusMenu(10);
    bouton(ACTION);   // Play
    avancer(600);
    bouton(ACTION);   // New game: the name entry, its box highlighted
    ASSERT_TRUE(menu().layPseudo->visible);
    EXPECT_EQ(surligneMenu(), "ePseudo");
    bouton(ACTION);
    EXPECT_TRUE(menu().layPseudo->visible);
    EXPECT_EQ(fenetre->activeStage, TStage::menu);
    taper("ZOE");
    direction(180);
    direction(90);
    EXPECT_EQ(surligneMenu(), "btnValiderPseudo");
    bouton(ACTION);
    EXPECT_EQ(fenetre->activeStage, TStage::howToPlay);
}

// Without the gamepad as the input its directions leave the menu alone; the arrow keys show the highlight
// where the focus is, move it, and Return presses what it is on.
TEST_F(GamepadTest, TheArrowKeysDriveTheSameHighlightWhenTheKeyboardIsTheInput) {
    surLeMenu();
    brancher();
    direction(180);
    EXPECT_EQ(surligneMenu(), "");
    touche("Down");   // the first arrow shows the highlight on Play
    EXPECT_EQ(surligneMenu(), "btnPlay");
    touche("Down");
    touche("Right");
    EXPECT_EQ(surligneMenu(), "btnHighScore");
    touche("Return");
    avancer(600);
    EXPECT_TRUE(menu().layHallOfFame.cadre->visible);
    EXPECT_EQ(surligneMenu(), "btnOkHallOfFame");
    touche("Escape");
    EXPECT_FALSE(menu().layHallOfFame.cadre->visible);
    touche("Up");
    touche("Return");   // Play
    avancer(600);
    EXPECT_TRUE(menu().layPlay.cadre->visible);
    EXPECT_EQ(surligneMenu(), "btnNewGame");
}

TEST_F(GamepadTest, TheMapRefusesLockedZonesAndTheVillageReachesTheJungleAroundTheCastle) {
    surLeMenu();
    choisirLaManette();
    brancher();
    fenetre->afficherStage(TStage::map);
    EXPECT_EQ(surligneCarte(), "imgForet");
    direction(0);   // the jungle is locked
    EXPECT_EQ(fenetre->composantActif, 20);
    EXPECT_EQ(surligneCarte(), "imgForet");

    fenetre->progress.accesVillage = fenetre->progress.accesJungle = true;
    fenetre->afficherStage(TStage::map);
    direction(180);
    direction(90);
    EXPECT_EQ(surligneCarte(), "imgVillage");
    direction(0);   // the castle above is locked: the jungle takes the move
    EXPECT_EQ(fenetre->composantActif, 10);
    EXPECT_EQ(surligneCarte(), "imgJungle");
    bouton(ACTION);
    EXPECT_EQ(fenetre->progress.nomNiveau, "jungle");
}

TEST_F(GamepadTest, TheButtonSetUpTakesThreeButtonsAndGivesUpCleanly) {
    surLeMenu();
    cliquer(menu().btnOptions);
    testing::internal::CaptureStderr();
    fenetre->frmGameMenubtnJoypadTouchesClick();   // no controller yet
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No gamepad detected"), std::string::npos);
    EXPECT_FALSE(fenetre->settings.useJoypad);
    EXPECT_EQ(fenetre->configJoypad, -1);
    EXPECT_FALSE(menu().layConfigureJoypad->visible);

    brancher();
    fenetre->settings.useJoypad = true;
    fenetre->frmGameMenubtnJoypadTouchesClick();
    EXPECT_TRUE(menu().layConfigureJoypad->isVisibleInTree());
    EXPECT_EQ(menu().lblConfigureJoypad->text, "1/3\r\nPress a button for\r\nAction/Attack");
    bouton(5);
    EXPECT_EQ(menu().lblConfigureJoypad->text, "2/3\r\nPress a button for\r\nJump");
    bouton(5);
    EXPECT_EQ(menu().lblConfigureJoypad->text, "3/3\r\nPress a button for\r\nPause");
    bouton(11);
    EXPECT_FALSE(menu().layConfigureJoypad->visible);
    EXPECT_EQ(fenetre->configJoypad, -1);
    cliquer(menu().btnOkOptions);
    fenetre->settings = Settings{};
    fenetre->LoadConfig();
    EXPECT_EQ(fenetre->settings.btnAction, "5");
    EXPECT_EQ(fenetre->settings.btnJump, "5");
    EXPECT_EQ(fenetre->settings.btnPause, "11");

    // Closed after one button: the set-up is given up and the buttons are as they were.
    cliquer(menu().btnOptions);
    fenetre->frmGameMenubtnJoypadTouchesClick();
    bouton(3);
    cliquer(menu().btnOkOptions);
    EXPECT_EQ(fenetre->configJoypad, -1);
    EXPECT_FALSE(menu().layConfigureJoypad->visible);
    EXPECT_EQ(fenetre->settings.btnAction, "5");
    EXPECT_EQ(fenetre->input.bindings.bAction, "5");
}

TEST_F(GamepadTest, ALostControllerIsReportedOnceAndTheNextOneIsAttached) {
    surLeMenu();
    choisirLaManette();
    brancher(3);
    brancher(4);   // a second controller: its buttons count, its directions do not
    EXPECT_EQ(fenetre->idManette, 3);
    testing::internal::CaptureStderr();
    manette(K::Lost, 0, 4);   // not the attached one
    manette(K::Lost, 0, 3);
    const std::string sortie = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sortie, "Lost Gamepad 3\n");
    EXPECT_TRUE(fenetre->lblMessageManette->isVisibleInTree());
    EXPECT_EQ(fenetre->lblMessageManette->text, "Lost Gamepad 3");
    EXPECT_FALSE(fenetre->input.bindings.useJoypad);
    EXPECT_TRUE(fenetre->settings.useJoypad);   // the options still choose the gamepad
    EXPECT_EQ(fenetre->idManette, -1);
    avancer(4500);
    EXPECT_FALSE(fenetre->lblMessageManette->visible);   // the notice fades away by itself
    brancher(5);
    EXPECT_EQ(fenetre->idManette, 5);
}

TEST_F(GamepadTest, InPlayTheDiagonalsSteerOnlyTheBonusFlight) {
    dansUnNiveau();
    brancher();
    direction(45);
    EXPECT_EQ(fenetre->directionJoypad, "droite");
    EXPECT_TRUE(fenetre->hero.toucheDroite);
    EXPECT_FALSE(fenetre->hero.toucheHaut);
    direction(eng::PAD_RELEASED);
    EXPECT_FALSE(fenetre->hero.toucheDroite);
    fenetre->levelInfo.niveauBonus = true;
    direction(45);
    EXPECT_EQ(fenetre->directionJoypad, "hautDroite");
    EXPECT_TRUE(fenetre->hero.toucheDroite);
    EXPECT_TRUE(fenetre->hero.toucheHaut);
    direction(225);
    EXPECT_TRUE(fenetre->hero.toucheBas);
    EXPECT_TRUE(fenetre->hero.toucheGauche);
    EXPECT_FALSE(fenetre->hero.toucheHaut);
    EXPECT_FALSE(fenetre->hero.toucheDroite);
    fenetre->levelInfo.niveauBonus = false;
}

// One button for jump and pause: the press pauses and holds the jump, so the hero leaves the ground as the
// pause ends on the next press.
TEST_F(GamepadTest, AButtonForJumpAndPauseDoesBoth) {
    dansUnNiveau();
    brancher();
    fenetre->input.bindings.bPause = fenetre->input.bindings.bSaut;
    manette(K::ButtonDown, SAUT);
    EXPECT_TRUE(fenetre->enPause);
    EXPECT_TRUE(fenetre->imgPause->visible);
    EXPECT_TRUE(fenetre->hero.toucheSauter);
    manette(K::ButtonUp, SAUT);
    EXPECT_FALSE(fenetre->hero.toucheSauter);
    manette(K::ButtonDown, SAUT);
    EXPECT_FALSE(fenetre->enPause);
    avancer(64);
    EXPECT_TRUE(fenetre->hero.sol.sautEnCours);
}

// The pause strip: the highlight starts on the music, left and right move it, the action button clicks the
// icon under it, and the pause button (the keyboard's Escape) ends the pause.
TEST_F(GamepadTest, ThePauseStripIsPickedWithLeftAndRight) {
    dansUnNiveau();
    choisirLaManette();
    brancher();
    bouton(PAUSE);
    ASSERT_TRUE(fenetre->enPause);
    EXPECT_EQ(surligne(fenetre->glowEffectJoypad), "pause_musique");
    direction(270);   // nothing left of the music
    EXPECT_EQ(fenetre->composantActif, 10);
    direction(90);
    direction(180);   // up and down do not move on the strip
    EXPECT_EQ(surligne(fenetre->glowEffectJoypad), "pause_son");
    const bool sons = fenetre->progress.sons;
    bouton(ACTION);
    EXPECT_EQ(fenetre->progress.sons, !sons);
    EXPECT_TRUE(fenetre->enPause);
    EXPECT_FALSE(fenetre->hero.toucheAction);
    bouton(PAUSE);
    EXPECT_FALSE(fenetre->enPause);
    EXPECT_FALSE(fenetre->imgPause->visible);
}

// Unplugged while walking: the hero stops, play goes on, the keyboard moves him, a controller plugged back in
// walks him again.
TEST_F(GamepadTest, AControllerUnpluggedMidLevelPausesNothingAndLosesNothing) {
    dansUnNiveau();
    choisirLaManette();
    brancher();
    direction(90);
    avancer(320);
    ASSERT_GT(fenetre->getPositionJoueur().x, 100);
    const Progress avant = fenetre->progress;
    const int x0 = fenetre->getPositionJoueur().x;
    manette(K::Lost, 0, 0);
    EXPECT_FALSE(fenetre->enPause);
    EXPECT_FALSE(fenetre->hero.toucheDroite);   // what the lost pad held is let go
    avancer(160);
    const int x1 = fenetre->getPositionJoueur().x;
    EXPECT_EQ(x1, x0);   // stopped where he was
    EXPECT_EQ(fenetre->progress.nbVie, avant.nbVie);
    EXPECT_EQ(fenetre->progress.nbPoints, avant.nbPoints);
    EXPECT_EQ(fenetre->progress.nbEnergie, avant.nbEnergie);
    engine->queueKey(eng::keyEventFromName("Left", true));
    avancer(320);
    EXPECT_TRUE(fenetre->tGameloop.enabled());
    const int x2 = fenetre->getPositionJoueur().x;
    EXPECT_LT(x2, x1 - 50);   // the keyboard walks him back
    engine->queueKey(eng::keyEventFromName("Left", false));
    avancer(32);
    brancher(1);
    direction(90, 1);
    avancer(320);
    EXPECT_TRUE(fenetre->hero.toucheDroite);
    EXPECT_GT(fenetre->getPositionJoueur().x, x2 + 50);
}

}  // namespace
