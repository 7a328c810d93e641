// Saved games on disk: written at every return to the map and before a zone's bonus stage, listed in the
// load panel with their difficulty and date, and loaded onto the map. A damaged save loads nothing.
#include <sys/utsname.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include "app/TfMain.h"
#include "engine/files.h"
#include "engine/platform.h"
#include "menu/player_names.h"
#include "menu/save_game.h"
#include "menu/zone_access.h"
#include "screens/TGameMenu.h"

namespace {

std::string cheminSauvegarde(const std::string& nom) {
    return TfMain::getDossierSauvegardes() + "/" + nomFichierSauvegarde(nom);
}

std::string dateDuJour() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm date{};
    localtime_r(&maintenant, &date);
    char texte[16];
    std::strftime(texte, sizeof texte, "%Y%m%d", &date);
    return texte;
}

std::string nomOS() {
    utsname systeme{};
    if (uname(&systeme) != 0) return "Linux";
    return std::string(systeme.sysname) + " " + systeme.release + " " + systeme.version + " " + systeme.machine;
}

// The fillers between the scrambled numbers are chance that never reaches the game: they draw from a
// source of their own, so saving leaves the game's seeded sequence as it was.
eng::Random& hasardBrouillage() {
    static eng::Random hasard(0x5A7E);
    return hasard;
}

}  // namespace

void TfMain::sauvegarderPartie(const std::string& nom) {
    ouvrirZones(progress);   // the zones the run opened stay open, whether or not the file is written
    if (nom.empty()) return;   // a level started from the command line has no player to save
    if (const auto raison = raisonNomRefuse(nom)) {
        eng::showMessage("Saved game", "The game cannot be saved under \"" + nom + "\": " + *raison);
        return;
    }
    if (!eng::ensureDir(getDossierSauvegardes())) {
        eng::showMessage("Saved game", "The game cannot be saved: the folder " + getDossierSauvegardes() +
                                           " cannot be created.");
        return;
    }
    const std::string document = documentSauvegarde(progress, dateDuJour(), nomOS());
    if (const auto erreur = eng::writeFileAtomically(cheminSauvegarde(nom), brouillerSauvegarde(document, hasardBrouillage())))
        eng::showMessage("Saved game", "The game cannot be saved: " + *erreur);
}

// The saves in name order, so the list reads the same on every file system.
std::vector<std::string> TfMain::listeSauvegardes() const {
    std::vector<std::string> noms;
    std::error_code erreur;
    for (const auto& entree : std::filesystem::directory_iterator(getDossierSauvegardes(), erreur)) {
        if (entree.is_regular_file(erreur) && entree.path().extension() == ".save")
            noms.push_back(entree.path().stem().string());
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

void TfMain::frmGameMenubtnLoadGameClick() {
    TGameMenu& m = *frmGameMenu;
    m.jouerClic();
    m.btnLoadGame.survol->enabled = false;
    m.montrerListeSauvegardes(listeSauvegardes());
}

void TfMain::afficherInfos(int index) {
    TGameMenu& m = *frmGameMenu;
    if (index < 0 || index >= static_cast<int>(m.sauvegardes.size())) return;
    const auto contenu = eng::readWholeFile(cheminSauvegarde(m.sauvegardes[static_cast<size_t>(index)]));
    m.lblInfo->text = contenu ? infosSauvegarde(debrouillerSauvegarde(*contenu)) : "";
}

void TfMain::frmGameMenubtnChargerClick() {
    TGameMenu& m = *frmGameMenu;
    if (progress.sons) jouerSon(m.mpClic, VOLUME_MUSIQUE);
    if (m.sauvegardeChoisie < 0 || m.sauvegardeChoisie >= static_cast<int>(m.sauvegardes.size())) return;
    if (const auto erreur = chargerPartie(m.sauvegardes[static_cast<size_t>(m.sauvegardeChoisie)]))
        m.lblErreurChargement->text = *erreur;
}

void TfMain::frmGameMenubtnAnnulerClick() {
    frmGameMenu->jouerClic();
    frmGameMenu->layLoad->visible = false;
    activerFocusMenu(10);
}

// The save is read whole into a copy first: a damaged file changes nothing in the running game.
std::optional<std::string> TfMain::chargerPartie(const std::string& nom) {
    if (const auto raison = raisonNomRefuse(nom)) return "No save can be named \"" + nom + "\": " + *raison;
    const auto contenu = eng::readWholeFile(cheminSauvegarde(nom));
    if (!contenu) return "The save \"" + nom + "\" cannot be read.";
    Progress lue = progress;
    if (const auto erreur = chargerDocument(debrouillerSauvegarde(*contenu), lue))
        return "The save \"" + nom + "\" is damaged: " + *erreur;
    progress = lue;
    frmGameMenu->fermerPanneaux();
    progress.nbVieMaxOption = settings.nbVie;
    progress.opacity = settings.opacity;   // the plane switches take it at their next start
    tEnnemiTouche.setInterval(progress.tEnnemiToucheDelais);
    afficherStage(TStage::map);
    prendreTouchesOptions();
    return std::nullopt;
}
