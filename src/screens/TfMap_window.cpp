// The window's side of the world map: the pictures, the zones placed for the window, the padlocks from the
// progress, the zone clicks that start a zone run, the way back to the menu, and the map in the state dump.
#include <cmath>
#include "app/TfMain.h"
#include "game/state_dump.h"
#include "screens/TfMap.h"

void TfMain::brancherCarte() {
    TfMap& carte = *frmMap;
    for (ZoneAffichee& zone : carte.zones)
        zone.image->onClick = [this, &zone](eng::Node&) { frmMapZoneClick(zone); };
    carte.Image2->onClick = [this](eng::Node&) { frmMapImage2Click(); };
    enregistrerEtatCarte();
}

void TfMain::habillerCarte() {
    TfMap& carte = *frmMap;
    if (carte.iMap->bitmap) return;
    carte.iMap->setBitmap(imageOptionnelle("map"));
    for (ZoneAffichee& zone : carte.zones) {
        zone.image->setBitmap(imageOptionnelle(zone.zone->picture));
        if (zone.cadenas) zone.cadenas->setBitmap(imageOptionnelle("cadenas"));
    }
    carte.Image2->setBitmap(imageOptionnelle("bouton_menu"));
}

void TfMain::placerZonesCarte() {
    frmMap->placerZones(engine.root().width, engine.root().height);
}

void TfMain::preparerCarte() {
    TfMap& carte = *frmMap;
    habillerCarte();
    placerZonesCarte();
    chargerSon(carte.mpMusique, "MusicMap");
    if (progress.musiques) carte.mpMusique.play();
    carte.appliquerAcces(progress);
    carte.aniBtnMenu->start();
}

void TfMain::frmMapZoneClick(const ZoneAffichee& zone) {
    if (zone.verrouillee()) return;
    progress.nomNiveau = zone.zone->premierNiveau;
    progress.nomNiveauBonus = zone.zone->niveauBonus;
    progress.niveau = zone.zone->cle;
    progress.oneLife = true;
    progress.tempsEcouleTotal = 0;
    progress.saveTime = 0;
    // The last level's own time was already added to its run's total: the launch would add it again.
    progress.tempsEcoule = 0;
    afficherStage(TStage::jeu);
}

void TfMain::frmMapImage2Click() {
    afficherStage(TStage::menu);
}

namespace {

double auCentieme(float valeur) {
    return std::round(static_cast<double>(valeur) * 100) / 100;
}

EtatJson etatCarte(const TfMap& carte, int composantActif) {
    EtatJson zones = EtatJson::array();
    for (const ZoneAffichee& z : carte.zones) {
        const eng::Image& image = *z.image;
        zones.push_back({{"name", z.zone->nom},
                         {"padlock", z.verrouillee()},
                         {"pulsing", z.pulsation->running()},
                         {"frame",
                          {{"x", auCentieme(image.position.x)}, {"y", auCentieme(image.position.y)},
                           {"w", auCentieme(image.width)}, {"h", auCentieme(image.height)}}}});
    }
    const eng::Node* surligne = carte.glowEffectJoypad->parent();
    return {{"visible", carte.visible},
            {"zones", zones},
            {"composantActif", composantActif},
            {"highlight",
             {{"on", carte.glowEffectJoypad->enabled}, {"component", surligne ? surligne->name : ""}}}};
}

}  // namespace

void TfMain::enregistrerEtatCarte() {
    static bool enregistre = false;
    if (enregistre) return;
    enregistre = true;
    ajouterSectionEtat([](const TfMain& f, EtatJson& etat) { etat["map"] = etatCarte(*f.frmMap, f.composantActif); });
}
