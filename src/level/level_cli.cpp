// Playing one level from the command line, and checking a level headless with its listing on stdout.
// A document that is not a JSON object is a failed check, although the game itself loads it as empty.
#include "level/level_cli.h"
#include <ostream>
#include "app/TfMain.h"
#include "app/game_runner.h"
#include "engine/errors.h"
#include "engine/input.h"
#include "level/level_document.h"
#include "level/level_listing.h"
#include "screens/TGameIntro.h"

namespace {

TDifficulte difficulteDemandee(const CommandLine& options) {
    return static_cast<TDifficulte>(options.difficulty.value_or(static_cast<int>(TDifficulte::normal)));
}

}  // namespace

void demarrerNiveauDirect(TfMain& f, const CommandLine& options) {
    if (f.frmGameIntro) {   // the intro's end would switch to the menu: it does not run
        f.frmGameIntro->arreter();
        f.frmGameIntro->visible = false;
    }
    f.input.bindings.codeToucheDroite = eng::keys::Right;
    f.input.bindings.codeToucheGauche = eng::keys::Left;
    f.input.bindings.codeToucheHaut = eng::keys::Up;
    f.input.bindings.codeToucheBas = eng::keys::Down;
    f.input.bindings.codeToucheSaut = eng::keys::Space;
    f.input.bindings.codeToucheAction = 'A';
    f.progress.nbVie = 3;
    f.progress.difficulte = difficulteDemandee(options);
    f.progress.niveau.clear();   // no zone run: a failed load goes back to the menu
    f.progress.nomNiveau = options.level;
    f.progress.nomNiveauBonus.clear();
    f.progress.oneLife = true;   // as a zone entered from the map: no life lost yet in this run
    f.progress.saveTime = 0;
    f.progress.tempsEcouleTotal = 0;
    f.afficherStage(TStage::jeu);
    // A bonus stage is only ever met as its zone's bonus stage: played on its own it stays that, so a win
    // records the zone's flag as it does after the zone.
    if (f.levelInfo.niveauBonus) f.progress.nomNiveauBonus = f.progress.nomNiveau;
    f.progress.nbVieMaxOption = 3;
}

int verifierNiveau(const CommandLine& options, std::ostream& out, std::ostream& err) {
    CommandLine headless = options;
    headless.headless = true;
    GameRunner runner(headless);
    TfMain& f = runner.fenetre();
    f.progress.difficulte = difficulteDemandee(options);
    try {
        const std::string text = f.resources.loadText(options.checkLevel);
        if (!LevelDocument::parse(options.checkLevel, text)) {
            err << "Error: Level \"" << options.checkLevel << "\" is not a JSON document with an object root\n";
            return 1;
        }
        f.chargerNiveau(options.checkLevel);
    } catch (const std::exception& error) {   // level data, or anything else the build raised
        err << "Error: " << error.what() << "\n";
        return 1;
    }
    out << listerNiveau(f).dump() << "\n";
    return 0;
}
