// The level start in its order: a full start after a load, or a restart of the same level after the hero
// died or fell. The frame loop is started last, so no tick ever sees a half-started level.
#include <cmath>
#include <cstdio>
#include <algorithm>
#include "app/TfMain.h"
#include "game/chrono.h"

namespace {

std::string minutesSecondes(double jours) {
    const long total = std::lround(jours * 24 * 3600);
    char text[48];   // room for any long, so the text is never cut
    std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

}  // namespace

void TfMain::reinitialiserEtatJoueur() {
    hero.countLeft = 0;
    hero.countRight = 0;
    lblChrono->opacity = 1;
    hero.attaque = 1;
    layNiveau->bringToFront();
    hero.estMort = false;
    hero.basculePlanEnCours = false;
    enPause = false;
    if (levelInfo.niveauBonus) {
        chargerSon(MediaMusique, "Flowing-Rocks");
        joueurBonus->position = {static_cast<float>(levelInfo.playerStartPosX), (layZoneJeu->height - joueurBonus->height) / 2};
        joueur->visible = false;
        joueurBonus->visible = true;
        if (auto* sheet = joueurBonus->firstChildOfType<eng::Animation>()) sheet->start();
    } else {
        joueur->visible = true;
        joueurBonus->visible = false;
        if (progress.aSuperBottes) tPeutCourir.setEnabled(true);
    }
    hero.enCollisionAvecEnnemi = false;
    aniPlayer->animationBitmap = playerIdle;
    aniPlayer->animationCount = 8;
    aniPlayer->animationRowCount = 1;
    aniPlayer->duration = 0.8f;
    aniPlayer->loop = true;
    aniPlayer->start();
    aniPlayer->pause = false;
    hero.peutCourirDroite = hero.peutCourirGauche = hero.detecterPeutCourirDroite = hero.detecterPeutCourirGauche = false;
    hero.invincible = false;
    hero.joueurCourt = false;
    tCourt.setEnabled(false);
    aniPoussiereJouee = true;
    musiqueChangee = false;
    MediaMusiqueBoss.stop();
    layHUD->position = {0, 0};
    bornerADroite = bornerAGauche = bornerEnHaut = bornerEnBas = false;
    hero.gestionAttaqueEncours = false;
}

void TfMain::placerPlan(int plan) {
    eng::Layout* couche = plan == 1 ? layNiveau : layNiveau2;
    hero.estSurPlan2 = plan != 1;
    joueur->setParent(couche);
    joueurPoussiere->setParent(couche);
    const float transparence = plan == 1 ? 1.0f : progress.opacity;
    layNiveau->opacity = transparence;
    layDecorDevant->opacity = transparence;
}

void TfMain::demarrerComplet(int initX, int initY) {
    progress.consoleAttrapee = false;
    const std::string depart = minutesSecondes(progress.maxTime);
    lblChrono->text = depart;
    chronoAZero = depart == texteChronoZero;
    chronoExpire = false;
    if (progress.difficulte != TDifficulte::difficile && initX == -1 && initY == -1) remplirEnergie();
    lblChrono->color = eng::colors::White;
    if (aniChrono) aniChrono->stopAtCurrent();
    ajusterZoneAuNiveau();
}

void TfMain::placerJoueurEtCamera(int initX, int initY) {
    if (initX != -1 || initY != -1) {
        // An exit's tiles come from level data: counted in float, a far-off tile cannot wrap around.
        const float x0 = static_cast<float>(initX) * static_cast<float>(levelInfo.TileSize);
        joueur->position = {x0, static_cast<float>(initY) * static_cast<float>(levelInfo.TileSize)};
        layNiveau->position.x = -x0 + demiZoneJeuW;
    } else {
        if (!levelInfo.niveauBonus) joueur->position = {static_cast<float>(levelInfo.playerStartPosX), levelInfo.playerStartPosY - 4.0f};
        layNiveau->position.x = 0;
    }
    layNiveau2->position.x = layNiveau->position.x;
    layDecorDevant->position.x = layNiveau->position.x;
    hero.oldPosY = joueur->position.y;
    if (levelInfo.night) suivreNuit();   // the overlay follows the hero from the first frame on
    if (!levelInfo.niveauBonus) {
        placerCameraVerticale();
        calculerDemiZoneJeu();
        deplacerJoueur();
    }
}

void TfMain::initialiserNiveau(bool complet, int initX, int initY, int plan) {
    placerNuit();
    reinitialiserEtatJoueur();
    layDecorDevant->bringToFront();
    if (recNuit->visible) recNuit->bringToFront();
    mettreScrollingPremierPlan();
    placerPlan(plan);
    mettreScrollingPremierPlan();
    joueurPoussiere->visible = false;
    hero.attaqueEncours = false;
    layNomNiveau->opacity = 1;
    if (levelInfo.TileSize != 0) oldTileX = static_cast<int>(std::lround(joueur->position.x / levelInfo.TileSize));
    hero.vitesseX = 0;
    hero.vitesseY = 0;
    recEnergie->width = progress.maxEnergie + 4;
    ajusterFondHUD();
    calculerDemiZoneJeu();
    if (complet) demarrerComplet(initX, initY);
    else {
        remplirEnergie();
        hero.invincible = true;
        tInvincible.setEnabled(true);
    }
    if (!levelInfo.niveauBonus && levelInfo.nbEnnemi != 0) {
        relancerEauMontante(*recEnnemi);
        if (Niveau2Possible() && recEnnemi2->childCount() > 0) relancerEauMontante(*recEnnemi2);
    }
    placerJoueurEtCamera(initX, initY);
    progress.heureDebut = maintenant();
    initialiserTouches(true);
    hero.oldAnimation = TAnimationJoueur::idleDroite;
    if (progress.musiques) jouerSon(MediaMusique, VOLUME_MUSIQUE);
    placerScrollings();
    hero.direction = hero.oldDirection = TDirection::droite;
    joueur->bringToFront();
    joueurBonus->bringToFront();
    layHUD->bringToFront();
    // The title shows over the level, centred, under the head-up display's top row; a low view (the
    // default window's zone is 230 units high) raises it so that it stays clear of the ground.
    layNomNiveau->bringToFront();
    layNomNiveau->position = {demiZoneJeuW - layNomNiveau->width * 0.5f, std::min(130.0f, demiZoneJeuH * 0.6f)};
    aniNomNiveau->start();
    lancerBoucle();
}

void TfMain::lancerBoucle() {
    if (levelInfo.niveauBonus) {
        // The bonus-stage code shows Ready and Go and starts the frame loop once Go has faded in.
        if (preparerNiveauBonus) preparerNiveauBonus();
        else tGameloop.setEnabled(true);
        return;
    }
    layBonus->visible = false;
    ++nbDepartsBoucle;
    if (iconeDiamants) iconeDiamants->setBitmap(imageOptionnelle("hud_diamant"));  // back after a bonus stage
    for (TScrolling* layer : listeScrollings) {
        if (layer->foreGround && !layer->continueY) layer->position.y = layNiveau->position.y;
    }
    tGameloop.setEnabled(true);
    if (lblFPS && lblFPS->visible) tFPS.setEnabled(true);
}
