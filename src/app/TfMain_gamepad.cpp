// The game controllers' events: attachment and loss, the direction pad dispatched by stage, the buttons
// (the three-step set-up first, then what each role does) and their releases.
#include "app/TfMain.h"
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include "engine/platform.h"
#include "game/state_dump.h"
#include "input/pad_navigation.h"
#include "menu/key_names.h"
#include "screens/TGameMenu.h"

void TfMain::brancherManettes() {
    engine.onPad = [this](const eng::PadEvent& e) {
        switch (e.kind) {
            case eng::PadEvent::Added: GamepadManagerNewGamepadDetected(e.gamepadId); break;
            case eng::PadEvent::Lost:
                if (e.gamepadId == idManette) GamepadLost();
                break;
            case eng::PadEvent::ButtonDown: GamepadManagerButtonDown(e.gamepadId, e.value); break;
            case eng::PadEvent::ButtonUp: GamepadManagerButtonUp(e.gamepadId, e.value); break;
            case eng::PadEvent::Direction: GamepadDirectionPadChange(e.gamepadId, e.value); break;
        }
    };
}

void TfMain::chargerCorrespondancesManettes() {
    eng::Platform* platform = engine.platform();
    const std::string chemin = getDossierConfig() + "/gamecontrollerdb.txt";
    std::error_code absent;
    if (!platform || !std::filesystem::exists(chemin, absent)) return;
    try {
        platform->addGamepadMappings(chemin);
    } catch (const std::runtime_error& erreur) {
        std::cerr << erreur.what() << " (the controllers keep SDL's own mappings)" << std::endl;
    }
}

void TfMain::prendreBoutonsManette() {
    input.bindings.bAction = boutonOuDefaut(settings.btnAction, BOUTON_ACTION_DEFAUT);
    input.bindings.bSaut = boutonOuDefaut(settings.btnJump, BOUTON_SAUT_DEFAUT);
    input.bindings.bPause = boutonOuDefaut(settings.btnPause, BOUTON_PAUSE_DEFAUT);
}

void TfMain::GamepadManagerNewGamepadDetected(int id) {
    if (idManette < 0) idManette = id;
}

// The controller is gone: the keyboard takes over at once. The notice is shown in the window rather than in
// a message box, which would hold the whole game (and eat the countdown) until it was dismissed.
void TfMain::GamepadLost() {
    const std::string texte = "Lost Gamepad " + std::to_string(idManette);
    std::cerr << texte << std::endl;
    montrerMessageManette(texte);
    input.bindings.useJoypad = false;
    idManette = -1;
    // What the pad held is let go, or the hero would walk on by himself.
    directionJoypad.clear();
    if (activeStage == TStage::jeu && !dansMenuPause()) {
        directionJoypadJeu(directionJoypad);
        hero.toucheSauter = hero.toucheAction = false;
    }
}

void TfMain::GamepadDirectionPadChange(int id, int valeur) {
    if (id != idManette) return;
    const std::optional<std::string> nom = nomDirectionJoypad(valeur, levelInfo.niveauBonus);
    if (nom) directionJoypad = *nom;
    directionJoypadChangee(directionJoypad);
}

void TfMain::directionJoypadChangee(const std::string& direction) {
    switch (activeStage) {
        case TStage::menu: naviguerMenu(direction); break;
        case TStage::map: naviguerCarte(direction); break;
        case TStage::jeu: directionJoypadJeu(direction); break;
        case TStage::history: focusJoypadHistoire(); break;
        case TStage::howToPlay: focusJoypadTutoriel(); break;
        case TStage::intro: break;
    }
}

void TfMain::GamepadManagerButtonDown(int, int bouton) {
    const std::string numero = std::to_string(bouton);
    TGameMenu& m = *frmGameMenu;
    switch (configJoypad) {
        case 0:
            settings.btnAction = input.bindings.bAction = numero;
            m.afficherConfigJoypad("2/3\r\nPress a button for\r\nJump");
            configJoypad = 1;
            return;
        case 1:
            settings.btnJump = input.bindings.bSaut = numero;
            m.afficherConfigJoypad("3/3\r\nPress a button for\r\nPause");
            configJoypad = 2;
            return;
        case 2:
            settings.btnPause = input.bindings.bPause = numero;
            m.layConfigureJoypad->visible = false;
            configJoypad = -1;
            return;
        default:
            boutonJoypadAppuye(numero);
    }
}

void TfMain::boutonJoypadAppuye(const std::string& bouton) {
    if (bouton == input.bindings.bAction) {
        if (activeStage == TStage::jeu) {
            if (rectangleBonusFin && rectangleBonusFin->isVisibleInTree()) btnFinBonusClick();
            else if (layGameOver->visible) btnBackToMenuClick();
            else if (dansMenuPause()) cliquerComposantSurligne();
            else hero.toucheAction = true;
        } else if (activeStage != TStage::intro) {
            cliquerComposantSurligne();
        }
    }
    if (activeStage != TStage::jeu) return;
    // The pause button is the keyboard's Escape: it also leaves the shop, and waits while an exit runs. It
    // goes before the jump: the pause lets go of every held key, and a button that does both keeps its jump.
    if (bouton == input.bindings.bPause) {
        CommandeJoueur pause;
        pause.appui = pause.pause = true;
        appuyer(pause);
    }
    if (bouton == input.bindings.bSaut) hero.toucheSauter = true;
}

void TfMain::GamepadManagerButtonUp(int, int bouton) {
    if (configJoypad != -1) return;
    const std::string numero = std::to_string(bouton);
    if (numero == input.bindings.bAction) hero.toucheAction = false;
    if (numero == input.bindings.bSaut) hero.toucheSauter = false;
}

void TfMain::frmGameMenubtnJoypadTouchesClick() {
    TGameMenu& m = *frmGameMenu;
    m.jouerClic();
    if (idManette < 0) {
        eng::showMessage("Zorlin", "No gamepad detected");
        settings.useJoypad = false;
        m.majLibellesOptions();   // the key rows come back
        return;
    }
    boutonsAvantConfig = {settings.btnAction, settings.btnJump, settings.btnPause};
    m.afficherConfigJoypad("1/3\r\nPress a button for\r\nAction/Attack");
    configJoypad = 0;
}

void TfMain::abandonnerConfigJoypad() {
    if (configJoypad < 0) return;
    settings.btnAction = boutonsAvantConfig[0];
    settings.btnJump = boutonsAvantConfig[1];
    settings.btnPause = boutonsAvantConfig[2];
    prendreBoutonsManette();
    frmGameMenu->layConfigureJoypad->visible = false;
    configJoypad = -1;
}

void TfMain::montrerMessageManette(const std::string& texte) {
    lblMessageManette->text = texte;
    lblMessageManette->position = {0, 12};   // across the top of the window, whatever its size now
    lblMessageManette->width = engine.root().width;
    lblMessageManette->opacity = 1;
    lblMessageManette->visible = true;
    lblMessageManette->bringToFront();
    aniMessageManette->start();
}

void TfMain::enregistrerEtatManette() {
    static bool enregistre = false;
    if (enregistre) return;
    enregistre = true;
    ajouterSectionEtat([](const TfMain& f, EtatJson& etat) {
        const eng::Node* surligne = f.composantSurligne();
        etat["gamepad"] = {{"composantActif", f.composantActif},
                           {"highlighted", surligne ? surligne->name : ""},
                           {"configJoypad", f.configJoypad},
                           {"directionJoypad", f.directionJoypad},
                           {"useJoypad", f.input.bindings.useJoypad},
                           {"gamepadId", f.idManette},
                           {"buttons", {{"action", f.input.bindings.bAction},
                                        {"jump", f.input.bindings.bSaut},
                                        {"pause", f.input.bindings.bPause}}}};
    });
}
