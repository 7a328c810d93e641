// The world's keys in the state dump: equipment, sword and stun values, the carried countdown, the
// information bubble, the level loaded, the consoles and bonus flags, the bonus stage and the shop.
#include "app/TfMain.h"
#include "game/state_dump.h"
#include "screens/TfStore.h"

namespace {

// The stun state is read as whether the timer is enabled, and an enemy count falls back to 0 when
// that plane's container is null.
void equipement(const TfMain& f, EtatJson& etat) {
    etat["tEnnemiToucheInterval"] = f.tEnnemiTouche.interval();
    etat["attaqueEncours"] = f.hero.attaqueEncours;
    etat["attaque"] = f.hero.attaque;
    etat["enCollisionAvecEnnemi"] = f.hero.enCollisionAvecEnnemi;
    etat["enemyStunned"] = f.tEnnemiTouche.enabled();
    etat["BarilExplosionEnCours"] = f.BarilExplosionEnCours;
    etat["presenceBaril"] = f.levelInfo.presenceBaril;
    etat["iExplosion"] = {{"visible", f.iExplosion->visible}};
    etat["recEnergieEnnemi"] = {{"visible", f.recEnergieEnnemi->visible},
                                {"marker", f.recMarqueurEnergieEnnemi->width}};
    // False whether the glow is missing or only disabled.
    etat["effetTouche"] = f.effetTouche && f.effetTouche->enabled;
    etat["enemyCount"] = {{"plane1", f.recEnnemi ? f.recEnnemi->childCount() : 0},
                          {"plane2", f.recEnnemi2 ? f.recEnnemi2->childCount() : 0}};
}

void progression(const TfMain& f, EtatJson& etat) {
    // Times counted in days become whole milliseconds: 86400000 is 24 × 60 × 60 × 1000, and adding
    // 0.5 before truncation rounds a non-negative value, so 0.25 days gives 21600000.
    etat["saveTimeMs"] = static_cast<long long>(f.progress.saveTime * 86400000.0 + 0.5);
    etat["maxTimeMs"] = static_cast<long long>(f.progress.maxTime * 86400000.0 + 0.5);
    // The text falls back to empty when the label is null, but recInfoSpecial, recWaiting and
    // PixelateEffect are dereferenced directly, so those nodes must exist.
    etat["recInfoSpecial"] = {{"visible", f.recInfoSpecial->visible},
                              {"text", f.lblInfoSpecial ? f.lblInfoSpecial->text : std::string()},
                              {"destination", f.destinationBulle}};
    etat["titreNiveauOpacity"] = f.layNomNiveau ? f.layNomNiveau->opacity : 0.0f;
    etat["niveauEnCours"] = f.levelInfo.nomNiveauCharge;
    etat["niveauBonus"] = f.levelInfo.niveauBonus;
    etat["needConsole"] = f.levelInfo.needConsole;
    etat["musiqueChangee"] = f.musiqueChangee;
    etat["joueurOpacity"] = f.joueur ? f.joueur->opacity : 0.0f;
    etat["recWaiting"] = {{"visible", f.recWaiting->visible}};
    etat["PixelateEffect"] = {{"enabled", f.PixelateEffect->enabled}};
}

// Gold still needed is 0 outside a bonus stage, and the result text is reported only while its
// panel is visible; otherwise it is empty.
void bonus(const TfMain& f, EtatJson& etat) {
    etat["nbBonusOr"] = f.nbBonusOr;
    etat["bonusStage"] = {{"goldItems", f.listeBonusOrBonus.size()},
                          {"clouds", f.listeEnnemisBonus.size()},
                          {"goldNeeded", f.levelInfo.niveauBonus ? f.levelInfo.nbLg : 0},
                          {"layBonus", f.layBonus->visible},
                          {"message", f.lblMessageBonus ? f.lblMessageBonus->text : std::string()},
                          {"result", f.rectangleBonusFin && f.rectangleBonusFin->visible ? f.lblFinBonus->text
                                                                                         : std::string()},
                          {"imgFinBonus", f.imgFinBonus && f.imgFinBonus->visible},
                          {"joueurBonus", f.joueurBonus->visible}};
    // Where everything flies, so that a replay can be planned and checked frame by frame.
    EtatJson vol = {{"zone", {f.layZoneJeu->width, f.layZoneJeu->height}},
                    {"machine", {f.joueurBonus->position.x, f.joueurBonus->position.y}},
                    {"acceleration", {f.hero.accelerationH, f.hero.accelerationV}},
                    {"gold", EtatJson::array()}, {"clouds", EtatJson::array()}};
    for (const eng::Image* or_ : f.listeBonusOrBonus) vol["gold"].push_back({or_->position.x, or_->position.y});
    // Each cloud is written as x, y, width, height and then the speed stored beside it in
    // listeEnnemisBonus.
    for (const auto& [nuage, vitesse] : f.listeEnnemisBonus)
        vol["clouds"].push_back({nuage->position.x, nuage->position.y, nuage->width, nuage->height, vitesse});
    etat["bonusFlight"] = std::move(vol);
}

}  // namespace

void TfMain::enregistrerEtatInteractions() {
    // The flag is shared by every TfMain, so only the first call from any of them registers the
    // sections.
    static bool enregistre = false;
    if (enregistre) return;
    enregistre = true;
    ajouterSectionEtat(equipement);
    ajouterSectionEtat(progression);
    ajouterSectionEtat(::bonus);   // the namespace function, not the level's placement string
    // The shop key is written only when frmStore exists at dump time; otherwise it is absent
    // rather than null.
    ajouterSectionEtat([](const TfMain& f, EtatJson& etat) {
        if (f.frmStore) etat["shop"] = f.frmStore->etat();
    });
}
