// A main window started on the menu, with clicks through the window's real mouse dispatch and typing
// through its key and text events, on a per-test data folder.
#pragma once
#include <string>
#include "app/app_fixture.h"
#include "screens/TGameMenu.h"

class MenuFixture : public AppFixture {
protected:
    TGameMenu& menu() { return *fenetre->frmGameMenu; }
    void surLeMenu() {
        demarrer();
        fenetre->afficherStage(TStage::menu);
        avancer(3000);   // the title sequence ends and the buttons are shown
    }
    // A click at the centre of `node`, as the mouse would give it.
    void cliquer(eng::Node& node) {
        const eng::PointF centre = node.localToAbsolute({node.width / 2, node.height / 2});
        engine->queueMouse({eng::MouseEvent::Down, centre.x, centre.y});
        engine->queueMouse({eng::MouseEvent::Up, centre.x, centre.y});
        avancer(16);
    }
    void cliquer(menu::Bouton& bouton) { cliquer(*bouton.cadre); }
    void taper(const std::string& texte) {
        engine->queueText(texte);
        avancer(16);
    }
    void touche(const char* nom) {
        engine->queueKey(eng::keyEventFromName(nom, true));
        engine->queueKey(eng::keyEventFromName(nom, false));
        avancer(16);
    }
    std::string dossierDonnees() const { return (tempDir / "data").string(); }
};
