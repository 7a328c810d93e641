// The game state dump: counters, the hero, the camera, the head-up display texts, the screens shown,
// and the level's element listing, as the scene stands at the end of the run.
#include "game/state_dump.h"
#include <fstream>
#include <stdexcept>
#include <vector>
#include "app/TfMain.h"
#include "level/level_listing.h"

namespace {

// A function-local static, built on first call. The added sections run in the order added, after
// every built-in one.
std::vector<std::function<void(const TfMain&, EtatJson&)>>& sectionsAjoutees() {
    static std::vector<std::function<void(const TfMain&, EtatJson&)>> sections;
    return sections;
}

// Empty until definirListingNiveau sets it; etatPartie then falls back to listerNiveau.
std::function<EtatJson(const TfMain&)>& listingNiveau() {
    static std::function<EtatJson(const TfMain&)> listing;
    return listing;
}

// A missing node is written as JSON null rather than being skipped, so the key is always present.
EtatJson positionEtTaille(const eng::Node* noeud) {
    if (!noeud) return nullptr;
    return {{"x", noeud->position.x}, {"y", noeud->position.y}, {"width", noeud->width}, {"height", noeud->height}};
}

EtatJson visibilite(const eng::Node* noeud) {
    if (!noeud) return nullptr;
    return {{"visible", noeud->visible}};
}

// Every progress field at the top level too, under its own name: the replay checks read them there.
void compteurs(const TfMain& f, EtatJson& etat) {
    // Merged at the top level after activeStage and before the hero's keys, so a later key of the
    // same name wins.
    etat.update(EtatJson(f.progress));
}

void heros(const TfMain& f, EtatJson& etat) {
    etat["estSurPlan2"] = f.hero.estSurPlan2;
    etat["sautEnCours"] = f.hero.sol.sautEnCours;
    etat["enMontee"] = f.hero.sol.enMontee;
    etat["enDescente"] = f.hero.sol.enDescente;
    etat["enPause"] = f.enPause;
    etat["estMort"] = f.hero.estMort;
    etat["invincible"] = f.hero.invincible;
    etat["joueurCourt"] = f.hero.joueurCourt;
    etat["enCollisionAvecPlateforme"] = f.hero.enCollisionAvecPlateforme;
    etat["nomDecorTouche"] = f.hero.decorTouche.texte();
    etat["direction"] = static_cast<int>(f.hero.direction);
    etat["joueur"] = positionEtTaille(f.joueur);
    etat["vitesseX"] = f.hero.vitesseX;
    etat["vitesseY"] = f.hero.vitesseY;
}

void camera(const TfMain& f, EtatJson& etat) {
    etat["layNiveau"] = f.layNiveau ? EtatJson{{"x", f.layNiveau->position.x}, {"y", f.layNiveau->position.y},
                                               {"opacity", f.layNiveau->opacity}}
                                    : EtatJson(nullptr);
    etat["layNiveau2"] = f.layNiveau2 ? EtatJson{{"x", f.layNiveau2->position.x}, {"y", f.layNiveau2->position.y}}
                                      : EtatJson(nullptr);
    etat["bornes"] = {{"gauche", f.bornerAGauche}, {"droite", f.bornerADroite}, {"haut", f.bornerEnHaut},
                      {"bas", f.bornerEnBas}};
}

void ecran(const TfMain& f, EtatJson& etat) {
    etat["lblChrono"] = f.lblChrono ? EtatJson(f.lblChrono->text) : EtatJson(nullptr);
    // blinking is true only while aniChrono exists and is running.
    etat["lblChronoStyle"] = f.lblChrono ? EtatJson{{"color", f.lblChrono->color}, {"bold", f.lblChrono->bold},
                                                    {"strikeOut", f.lblChrono->strikeOut},
                                                    {"blinking", f.aniChrono && f.aniChrono->running()}}
                                         : EtatJson(nullptr);
    etat["lblPlan"] = f.lblPlan ? EtatJson(f.lblPlan->text) : EtatJson(nullptr);
    // tempsEcoule is in days (86,400,000 ms each), rounded to the nearest ms: 0.0000125 days gives
    // 1080 + 0.5, which truncates to 1080.
    etat["tempsEcouleMs"] = static_cast<long long>(f.progress.tempsEcoule * 86400000.0 + 0.5);
    etat["layGameOver"] = visibilite(f.layGameOver);
    etat["imgPause"] = visibilite(f.imgPause);
    etat["layZoneJeu"] = visibilite(f.layZoneJeu);
}

}  // namespace

std::string nomStage(int stage) {
    static const char* const noms[] = {"intro", "menu", "map", "jeu", "history", "howToPlay"};
    // Stages 0 to 5 have names. Any other value, negative ones included, gives "?".
    return stage >= 0 && stage < 6 ? noms[stage] : "?";
}

void ajouterSectionEtat(std::function<void(const TfMain&, EtatJson&)> section) {
    sectionsAjoutees().push_back(std::move(section));
}

void definirListingNiveau(std::function<EtatJson(const TfMain&)> listing) {
    listingNiveau() = std::move(listing);
}

// Keys are written in a fixed order, and later writes win. An added section can overwrite any
// built-in key, and "level" is always written last.
EtatJson etatPartie(const TfMain& f) {
    EtatJson etat;
    etat["activeStage"] = nomStage(static_cast<int>(f.activeStage));
    compteurs(f, etat);
    heros(f, etat);
    camera(f, etat);
    ecran(f, etat);
    // The plain records whole, so every field a save, the options or a rule keeps can be checked by name.
    etat["progress"] = f.progress;
    etat["settings"] = f.settings;
    etat["hero"] = f.hero;
    etat["levelInfo"] = f.levelInfo;
    for (const auto& section : sectionsAjoutees()) section(f, etat);
    // The default listing is turned into EtatJson by printing it to text and parsing that text
    // back.
    etat["level"] = listingNiveau() ? listingNiveau()(f) : EtatJson::parse(listerNiveau(f).dump());
    return etat;
}

// Checked twice: once when opening, and again after writing, so a failure during the write also
// throws.
void ecrireEtatPartie(const TfMain& fenetre, const std::string& path) {
    std::ofstream out(path);
    if (!out) throw std::runtime_error(path + ": cannot write the state dump");
    out << etatPartie(fenetre).dump(2) << '\n';
    if (!out) throw std::runtime_error(path + ": cannot write the state dump");
}
