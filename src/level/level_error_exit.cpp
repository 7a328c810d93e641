// Leaving a level whose load failed: the error is reported; the half-built level is cleared and the player
// goes back to the world map (or the menu outside a zone run) with the progress kept.
#include <new>
#include "app/TfMain.h"
#include "engine/errors.h"
#include "level/level_failure.h"

bool construireNiveau(TfMain& f, const std::string& nom, const std::function<void()>& construire) {
    try {
        construire();
        return true;
    } catch (const eng::GameError& erreur) {
        eng::reportError(erreur.what());   // broken level data: the message names the level and the key
    } catch (const std::bad_alloc&) {
        eng::reportError("Level \"" + nom + "\" cannot be built: out of memory");
    } catch (const std::exception& erreur) {
        eng::reportError("Level \"" + nom + "\" cannot be built: " + erreur.what());
    }
    f.quitterNiveauApresErreur();
    return false;
}

void TfMain::quitterNiveauApresErreur() {
    tGameloop.setEnabled(false);
    tInvincible.setEnabled(false);
    tMeteo.setEnabled(false);
    layMeteo->visible = false;
    MediaMusique.stop();
    MediaMusiqueBoss.stop();
    initialiserConteneurs();
    layZoneJeu->visible = false;   // the menu's entry leaves the game zone as it is
    // The progress fields are left as they are: the next save writes them.
    afficherStage(progress.niveau.empty() ? TStage::menu : TStage::map);
}
