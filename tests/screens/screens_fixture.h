// A main window driven headless from its start, with helpers to reach the tutorial and the story the way a
// player does (a new game from the menu) and to resize the window as the platform would.
#pragma once
#include <string>
#include "menu/menu_fixture.h"
#include "screens/TGameHistory.h"
#include "screens/TGameHowToPlay.h"
#include "screens/TGameIntro.h"

class ScreensFixture : public MenuFixture {
protected:
    TGameIntro& intro() { return *fenetre->frmGameIntro; }
    TGameHowToPlay& tutoriel() { return *fenetre->frmGameHowToPlay; }
    TGameHistory& histoire() { return *fenetre->frmGameHistory; }

    // A new game under a fixed name: the tutorial starts at once.
    void surLeTutoriel() {
        surLeMenu();
        ASSERT_FALSE(fenetre->nouvellePartie("ANN").has_value());
        ASSERT_EQ(fenetre->activeStage, TStage::howToPlay);
    }
    void surLHistoire() {
        surLeTutoriel();
        cliquer(*tutoriel().btnPlay.cadre);
        ASSERT_EQ(fenetre->activeStage, TStage::history);
    }
    void redimensionner(int largeur, int hauteur) {
        engine->onResize(largeur, hauteur);
        avancer(16);
    }
};
