// The menu reached from the command line and seen by the state dump: --new-game and --load skip the intro
// and do what the name entry and the load list do; the dump shows the options, the scores and the saves.
#include "app/TfMain.h"
#include "game/state_dump.h"
#include "menu/key_names.h"
#include "screens/TGameMenu.h"

std::optional<std::string> TfMain::entrerParLaLigneDeCommande(const std::string& nouveau, const std::string& charge) {
    afficherStage(TStage::menu);   // the menu's entry halts the intro
    if (!nouveau.empty()) {
        if (auto refus = nouvellePartie(nouveau)) return "--new-game: " + *refus;
        return std::nullopt;
    }
    if (auto refus = chargerPartie(charge)) return "--load: " + *refus;
    return std::nullopt;
}

namespace {

EtatJson optionsDuMenu(const TfMain& f) {
    const TGameMenu& m = *f.frmGameMenu;
    EtatJson options = f.settings;
    options["resolutionLabel"] = m.libelleResolution;
    options["opacityBox"] = m.nbOpacity;
    EtatJson touches;
    const std::pair<const char*, int> lignes[] = {{"up", f.settings.up},     {"down", f.settings.down},
                                                  {"left", f.settings.left}, {"right", f.settings.right},
                                                  {"jump", f.settings.jump}, {"action", f.settings.action}};
    for (const auto& [nom, code] : lignes) touches[nom] = getNomTouche(code);
    options["keyNames"] = touches;
    return options;
}

EtatJson panneaux(const TGameMenu& m) {
    return {{"play", m.layPlay.cadre->visible},          {"nameEntry", m.layPseudo->visible},
            {"load", m.layLoad->visible},                {"credits", m.layCredits.cadre->visible},
            {"highScores", m.layHallOfFame.cadre->visible}, {"options", m.layOptions.cadre->visible},
            {"nameTyped", m.textePseudo},                {"nameRefused", m.ePseudo.refus->enabled},
            {"nameReason", m.lblRaisonPseudo->text},     {"loadError", m.lblErreurChargement->text}};
}

}  // namespace

void TfMain::enregistrerEtatMenu() {
    static bool enregistre = false;
    if (enregistre) return;
    enregistre = true;
    ajouterSectionEtat([](const TfMain& f, EtatJson& etat) {
        etat["options"] = optionsDuMenu(f);
        EtatJson scores = EtatJson::array();
        for (const LigneHighScore& ligne : f.lignesHighScores())
            scores.push_back({{"name", ligne.nom}, {"score", ligne.score}, {"difficulty", ligne.difficulte},
                              {"date", ligne.date}});
        etat["highScores"] = scores;
        etat["saves"] = f.listeSauvegardes();
        etat["menu"] = panneaux(*f.frmGameMenu);
    });
}
