// The options on disk and on screen: config.dat in the per-user "config" folder, read into the settings and
// written from them atomically, and the display mode the options choose.
#include <cmath>
#include "app/TfMain.h"
#include "engine/files.h"
#include "engine/platform.h"
#include "menu/config_file.h"
#include "menu/resolutions.h"
#include "screens/TGameMenu.h"

namespace {

std::string sousDossier(const std::string& nom) {
    std::string dir = eng::userDataDir();
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    return dir + nom;
}

std::string cheminConfig() { return TfMain::getDossierConfig() + "/config.dat"; }

}  // namespace

std::string TfMain::getDossierConfig() { return sousDossier("config"); }

std::string TfMain::getDossierSauvegardes() { return sousDossier("saves"); }

void TfMain::LoadConfig() {
    const auto texte = eng::readWholeFile(cheminConfig());
    if (!texte) return;   // no file yet: the values stay as they are
    lireConfig(*texte, settings);
    frmGameMenu->majLibellesOptions();
}

// An unwritable folder is said once in a message; the game goes on with the options it holds.
void TfMain::saveConfig() {
    if (!eng::ensureDir(getDossierConfig())) {
        eng::showMessage("Options", "The options cannot be saved: the folder " + getDossierConfig() +
                                        " cannot be created. The game goes on with them.");
        return;
    }
    if (const auto erreur = eng::writeFileAtomically(cheminConfig(), ecrireConfig(settings)))
        eng::showMessage("Options", "The options cannot be saved: " + *erreur);
}

// A size the display cannot hold is brought down to the display; a label that names no size shows the
// game at the first-start size.
void TfMain::appliquerResolution() {
    eng::Platform* const plateforme = engine.platform();
    if (!plateforme || affichageImpose) return;
    if (settings.resolution == "full screen") {
        plateforme->setFullscreen(true);
        SCALE = scalePourAffichage(true, plateforme->windowSize().width);
        return;
    }
    SCALE = 2.5f;
    plateforme->setFullscreen(false);
    const auto taille = tailleResolution(settings.resolution).value_or(std::pair{1920, 1080});
    const eng::SizeF ecran = plateforme->screenSize();
    const int largeur = std::min(taille.first, static_cast<int>(ecran.width));
    const int hauteur = std::min(taille.second, static_cast<int>(ecran.height));
    plateforme->setWindowSize(largeur, hauteur);
    // Centred, a half pixel going to the even neighbour.
    plateforme->setWindowPosition(static_cast<int>(std::nearbyint((ecran.width - static_cast<float>(largeur)) * 0.5f)),
                                  static_cast<int>(std::nearbyint((ecran.height - static_cast<float>(hauteur)) * 0.5f)));
}
