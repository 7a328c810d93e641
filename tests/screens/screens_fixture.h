// A main window driven headless from its start, with the screens it shows and a helper to resize the window
// as the platform would.
#pragma once
#include "menu/menu_fixture.h"
#include "screens/TGameIntro.h"

class ScreensFixture : public MenuFixture {
protected:
    TGameIntro& intro() { return *fenetre->frmGameIntro; }
    void redimensionner(int largeur, int hauteur) {
        engine->onResize(largeur, hauteur);
        avancer(16);
    }
};
