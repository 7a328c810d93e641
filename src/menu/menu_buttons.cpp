// The main menu's buttons and keys: Play, Credits, Options, Quit, the panels' close buttons, and the
// keyboard in the menu (typing the name, Return to validate, Escape to close the open panel).
#include "app/TfMain.h"
#include "engine/platform.h"
#include "screens/TGameMenu.h"

namespace {

// The clicked node is ignored, so one handler serves the button's frame whatever was hit. The
// action is moved into the lambda, so each button holds its own copy.
void brancher(menu::Bouton& bouton, std::function<void()> action) {
    bouton.cadre->onClick = [action = std::move(action)](eng::Node&) { action(); };
}

}  // namespace

// Every handler captures `this`, so the wiring is only valid while this TfMain lives. frmGameMenu
// must already be built when this runs.
void TfMain::brancherMenu() {
    TGameMenu& m = *frmGameMenu;
    brancher(m.btnPlay, [this] { frmGameMenubtnPlayClick(); });
    brancher(m.btnCredit, [this] { frmGameMenubtnCreditClick(); });
    brancher(m.btnHighScore, [this] { frmGameMenubtnHighScoreClick(); });
    brancher(m.btnOptions, [this] { frmGameMenubtnOptionsClick(); });
    brancher(m.btnQuitter, [this] { frmGameMenubtnQuitterClick(); });
    brancher(m.btnQuitPlay, [this] { frmGameMenubtnQuitPlayClick(); });
    brancher(m.btnNewGame, [this] { frmGameMenubtnNewGameClick(); });
    brancher(m.btnValiderPseudo, [this] { frmGameMenubtnValiderPseudoClick(); });
    brancher(m.btnCancelPseudo, [this] { frmGameMenubtnCancelPseudoClick(); });
    brancher(m.btnLoadGame, [this] { frmGameMenubtnLoadGameClick(); });
    brancher(m.btnCharger, [this] { frmGameMenubtnChargerClick(); });
    brancher(m.btnAnnuler, [this] { frmGameMenubtnAnnulerClick(); });
    brancher(m.btnOkCredits, [this] { frmGameMenubtnOkCreditsClick(); });
    brancher(m.btnOkHallOfFame, [this] { frmGameMenubtnOkHallOfFameClick(); });
    brancher(m.btnOkOptions, [this] { frmGameMenubtnOkOptionsClick(); });
    brancher(m.btnJoypadTouches, [this] { frmGameMenubtnJoypadTouchesClick(); });
    // Choosing a save in the list shows that save's details at once.
    m.onSauvegardeChoisie = [this](int index) { afficherInfos(index); };
    // Each appearance animation hands the gamepad focus a starting code when it ends: 10 for the
    // menu and Play, 40 for the credits, 50 for the high scores and 60 for the options.
    m.aniApparitionMenu->onFinish = [this](eng::Animation&) { activerFocusMenu(10); };
    m.layPlay.apparition->onFinish = [this](eng::Animation&) { activerFocusMenu(10); };
    m.layCredits.apparition->onFinish = [this](eng::Animation&) { activerFocusMenu(40); };
    m.layHallOfFame.apparition->onFinish = [this](eng::Animation&) { activerFocusMenu(50); };
    m.layOptions.apparition->onFinish = [this](eng::Animation&) { activerFocusMenu(60); };
    // A headless run has no browser to open; it says which page a credit would have opened.
    m.ouvrirUrl = [this](const std::string& adresse) {
        // A null platform means a headless run.
        if (this->engine.platform()) eng::openUrl(adresse);
        else eng::showMessage("Credits", "Opening " + adresse);
    };
}

// Opening a panel closes any other: at most one is open over the menu.
void TfMain::frmGameMenubtnPlayClick() {
    // config.dat is read again each time Play opens, so the settings a new game copies are the
    // ones on disk.
    TGameMenu& m = *frmGameMenu;
    m.jouerClic();
    LoadConfig();
    m.fermerPanneaux();
    menu::ouvrirPanneau(m.layPlay);
}

void TfMain::frmGameMenubtnQuitPlayClick() {
    frmGameMenu->jouerClic();
    frmGameMenu->fermerPanneaux();
    activerFocusMenu(10);
}

void TfMain::frmGameMenubtnNewGameClick() {
    TGameMenu& m = *frmGameMenu;
    m.jouerClic();
    // The hover effect of New game is switched off while the name box covers it.
    m.btnNewGame.survol->enabled = false;
    m.montrerSaisieNom();
    activerFocusMenu(10);
}

void TfMain::frmGameMenubtnCancelPseudoClick() {
    frmGameMenu->jouerClic();
    frmGameMenu->layPseudo->visible = false;
    activerFocusMenu(10);
}

void TfMain::frmGameMenubtnCreditClick() {
    TGameMenu& m = *frmGameMenu;
    m.jouerClic();
    m.fermerPanneaux();
    menu::ouvrirPanneau(m.layCredits);
}

void TfMain::frmGameMenubtnOkCreditsClick() {
    frmGameMenu->jouerClic();
    menu::fermerPanneau(frmGameMenu->layCredits);
    activerFocusMenu(20);
}

void TfMain::frmGameMenubtnQuitterClick() {
    // The click is played by hand, only when sounds are on, since the engine quits right after.
    if (progress.sons) jouerSon(frmGameMenu->mpClic, VOLUME_EFFET);
    quitterJeu();
}

void TfMain::frmGameMenubtnOptionsClick() {
    TGameMenu& m = *frmGameMenu;
    m.jouerClic();
    m.fermerPanneaux();
    m.majLibellesOptions();
    menu::ouvrirPanneau(m.layOptions);
}

void TfMain::frmGameMenubtnOkOptionsClick() {
    TGameMenu& m = *frmGameMenu;
    m.jouerClic();
    menu::fermerPanneau(m.layOptions);
    // -1 leaves no key list waiting for a press.
    m.toucheEnAttente = -1;
    abandonnerConfigJoypad();   // closed before the third button: the set-up changes nothing
    // The options are written before useJoypad and the gamepad buttons are taken from them. The
    // display mode comes last, once the panel is closed.
    saveConfig();
    input.bindings.useJoypad = settings.useJoypad;
    prendreBoutonsManette();
    activerFocusMenu(22);
    appliquerResolution();
}

// Returns true when the menu used the key. A key being chosen for a list is checked first. The
// name box comes next and takes every key while it shows. Only then does Escape close panels.
bool TfMain::menuToucheAppuyee(const eng::KeyEvent& e) {
    if (activeStage != TStage::menu || !frmGameMenu->visible) return false;
    TGameMenu& m = *frmGameMenu;
    // Letters are stored by their lower-case character, the named keys by their code.
    const bool lettre = e.keyChar >= U'a' && e.keyChar <= U'z';
    // Letters pass their lower-case character, for example 'q' as 113, the code config.dat stores.
    // Arrows, space and the other named keys pass their key code.
    if (m.toucheChoisie(lettre ? static_cast<int>(e.keyChar) : e.keyCode)) return true;
    if (m.layPseudo->visible) {
        if (e.keyCode == eng::keys::Enter) frmGameMenubtnValiderPseudoClick();
        else if (e.keyCode == eng::keys::Backspace) m.effacerDernierCaractere();
        else if (e.keyCode == eng::keys::Escape) frmGameMenubtnCancelPseudoClick();
        // While the name box shows, every key is used, so Escape cancels the name instead of
        // closing a panel.
        return true;
    }
    // Any other key is left to the caller.
    if (e.keyCode != eng::keys::Escape) return false;
    // Only the first visible panel in this order closes. The load list is checked before Play, so
    // with both shown one Escape closes just the load list.
    if (m.layLoad->visible) frmGameMenubtnAnnulerClick();
    else if (m.layOptions.cadre->visible) frmGameMenubtnOkOptionsClick();
    else if (m.layCredits.cadre->visible) frmGameMenubtnOkCreditsClick();
    else if (m.layHallOfFame.cadre->visible) frmGameMenubtnOkHallOfFameClick();
    else if (m.layPlay.cadre->visible) frmGameMenubtnQuitPlayClick();
    // Escape is used even when no panel is open.
    return true;
}

// Typed text reaches the name only on the menu stage with the name box showing.
void TfMain::menuTexteTape(const std::string& texte) {
    if (activeStage == TStage::menu && frmGameMenu->visible && frmGameMenu->layPseudo->visible)
        frmGameMenu->taperNom(texte);
}

void TfMain::quitterJeu() {
    engine.quit();
}
