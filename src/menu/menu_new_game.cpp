// A new game from the name entry: the name checked, the progress reset for a fresh run, a secret name's
// head start, the options copied into the game, then the tutorial.
#include "app/TfMain.h"
#include "menu/player_names.h"
#include "screens/TGameMenu.h"

// A key list left with no selection plays with that action's first-start key.
void TfMain::prendreTouchesOptions() {
    const Settings defaut;
    auto cle = [](int code, int parDefaut) { return code != 0 ? code : parDefaut; };
    input.bindings.codeToucheDroite = cle(settings.right, defaut.right);
    input.bindings.codeToucheGauche = cle(settings.left, defaut.left);
    input.bindings.codeToucheHaut = cle(settings.up, defaut.up);
    input.bindings.codeToucheBas = cle(settings.down, defaut.down);
    input.bindings.codeToucheSaut = cle(settings.jump, defaut.jump);
    input.bindings.codeToucheAction = cle(settings.action, defaut.action);
}

void TfMain::frmGameMenubtnValiderPseudoClick() {
    TGameMenu& m = *frmGameMenu;
    if (const auto raison = nouvellePartie(m.textePseudo)) m.refuserNom(*raison);
}

// The name becomes the save's file name: a name that could not be one is refused like a blank one,
// with the red glow and the reason under the box.
std::optional<std::string> TfMain::nouvellePartie(const std::string& nom) {
    TGameMenu& m = *frmGameMenu;
    if (const auto raison = raisonNomRefuse(nom)) return raison;
    m.ePseudo.refus->enabled = false;
    m.lblRaisonPseudo->text.clear();
    progress.playerName = nom;
    if (progress.sons) jouerSon(m.mpClic, VOLUME_EFFET);

    progress.accesJungle = progress.accesVillage = progress.accesGrotte = false;
    progress.accesDesert = progress.accesMontagnes = progress.accesChateau = false;
    progress.aEpee = progress.aEpee2 = progress.aEpee3 = progress.aSuperBottes = progress.aFreeze = false;
    progress.nbVieMaxOption = settings.nbVie;
    progress.nbVie = settings.nbVie;
    if (const int code = indexCodeNom(nom); code >= 0) {
        if (progress.sons) jouerSon(m.mpSonCheat, VOLUME_EFFET);
        appliquerCodeNom(code, progress);
    }
    m.fermerPanneaux();

    progress.difficulte = settings.difficulte;
    progress.opacity = m.nbOpacity;
    prendreTouchesOptions();   // the plane switches take the new opacity at their next start
    afficherStage(TStage::howToPlay);
    return std::nullopt;
}
