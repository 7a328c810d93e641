// The hero's steps: walking and running left and right (slower uphill), the jump and its poses, the dust,
// and the free moves of the bonus-stage hero.
#include <algorithm>
#include <cmath>
#include "app/TfMain.h"
#include "game/physics.h"

IntPoint TfMain::getPositionJoueur() const {
    return {roundHalfEven(joueur->position.x), roundHalfEven(joueur->position.y)};
}

// Moving right stores a negative vitesseX, moving left a positive one; either way the slow speed
// is chosen while the hero is on a slope flag, enMontee here and enDescente in reculer.
void TfMain::avancer() {
    if (hero.attaqueEncours) return;
    // Clearing the opposite key flag keeps a single horizontal direction held.
    hero.toucheGauche = false;
    // The old speed decides whether a run may start: with peutCourirDroite set, a step from
    // standstill (speed 0) starts running, while a hero already walking keeps walking unless
    // joueurCourt is set.
    const float vitessePrecedente = hero.vitesseX;
    hero.vitesseX = hero.sol.enMontee ? -vitesseXMaxEnMontee : -vitesseXMax;
    hero.direction = TDirection::droite;
    hero.oldDirection = TDirection::droite;
    if (hero.sol.sautEnCours) {
        orienterSaut();  // in the air the hero always moves at the walking speed
        return;
    }
    if (hero.joueurCourt || (hero.peutCourirDroite && vitessePrecedente == 0)) {
        commencerCourse();
        hero.vitesseX = hero.sol.enMontee ? -vitesseXMaxEnMonteeCourt : -vitesseXMaxCourt;
        hero.oldAnimation = TAnimationJoueur::courtDroite;
        afficherSprite(playerRun, 8);
    } else {
        hero.oldAnimation = TAnimationJoueur::marcheDroite;
        afficherSprite(playerWalk, 8);
    }
}

void TfMain::reculer() {
    if (hero.attaqueEncours) return;
    hero.toucheDroite = false;
    const float vitessePrecedente = hero.vitesseX;
    hero.vitesseX = hero.sol.enDescente ? vitesseXMaxEnMontee : vitesseXMax;
    hero.direction = TDirection::gauche;
    hero.oldDirection = TDirection::gauche;
    if (hero.sol.sautEnCours) {
        orienterSaut();
        return;
    }
    if (hero.joueurCourt || (hero.peutCourirGauche && vitessePrecedente == 0)) {
        commencerCourse();
        hero.vitesseX = hero.sol.enDescente ? vitesseXMaxEnMonteeCourt : vitesseXMaxCourt;
        hero.oldAnimation = TAnimationJoueur::courtGauche;
        afficherSprite(playerRunGauche, 8);
    } else {
        hero.oldAnimation = TAnimationJoueur::marcheGauche;
        afficherSprite(playerWalkGauche, 8);
    }
}

// The running drain starts with the run; re-enabling it on every step would restart its 200 ms interval
// each tick and the run would never cost anything.
void TfMain::commencerCourse() {
    hero.joueurCourt = true;
    if (!tCourt.enabled()) tCourt.setEnabled(true);
}

// A jump needs ground under the hero; with up held the same press changes plane instead of
// jumping, so the slope flags are cleared first in both cases.
void TfMain::sauter() {
    if (hero.attaqueEncours || !hero.enCollisionAvecPlateforme) return;
    hero.sol.enMontee = false;
    hero.sol.enDescente = false;
    if (hero.toucheHaut) {
        if (hero.estSurPlan2) passerSurPlan1();
        else passerSurPlan2();
        return;
    }
    hero.sol.sautEnCours = true;
    if (progress.sons) jouerSon(MediaSaut, VOLUME_EFFET);
    afficherPoussiereSaut();
    orienterSaut();
    // The upward speed is set last, after the pose: a running hero takes vitesseSautCourse, a
    // walking one vitesseSautMarche.
    hero.vitesseY = hero.joueurCourt ? physique::vitesseSautCourse : physique::vitesseSautMarche;
}

void TfMain::afficherPoussiereSaut() {
    aniPoussiereJouee = false;
    jouerPoussiere(dustJump, 5, 0.4f, joueur->position);
}

void TfMain::jouerPoussiere(const eng::BitmapPtr& feuille, int images, float duree, eng::PointF position) {
    joueurPoussiere->position = position;
    joueurPoussiere->visible = true;
    joueurPoussiere->bringToFront();
    // Any dust still playing is stopped before its sheet, frame count and duration are replaced,
    // so the new puff starts from the beginning.
    aniPoussiere->stopAtCurrent();
    aniPoussiere->animationBitmap = feuille;
    aniPoussiere->animationCount = images;
    aniPoussiere->duration = duree;
    aniPoussiere->loop = false;
    aniPoussiere->start();
}

void TfMain::orienterSaut() {
    if (!hero.sol.sautEnCours) return;
    // A y larger than the one kept in oldPosY counts as falling and picks the landing pose instead
    // of the rising one.
    const bool tombe = joueur->position.y > hero.oldPosY;
    switch (hero.direction) {
        case TDirection::droite:
            if (!hero.attaqueEncours) afficherSprite(tombe ? playerSauterFin : playerSauter, 3);
            break;
        case TDirection::gauche:
            if (!hero.attaqueEncours) afficherSprite(tombe ? playerSauterFinGauche : playerSauterGauche, 3);
            break;
        // The jumps toward the back or the front plane show one frame and cancel the horizontal
        // speed, and unlike the side poses they are shown even during an attack.
        case TDirection::fond:
            afficherSprite(playerSauterDerriere, 1);
            hero.vitesseX = 0;
            break;
        case TDirection::devant:
            afficherSprite(playerSauterDevant, 1);
            hero.vitesseX = 0;
            break;
        default:
            break;
    }
}

namespace {
// The bonus hero's speed grows by 0.4 per frame while below 6.0; the cap keeps float sums from
// stopping a hair under 6.0 and taking a sixteenth step.
float accelerer(float acceleration) {
    // From 0 the speed takes 15 calls to reach 6.0; from 5.8 the next call gives min(6.2, 6.0) =
    // 6.0. Nothing here lowers the value again.
    return acceleration < 6.0f ? std::min(acceleration + 0.4f, 6.0f) : acceleration;
}
}  // namespace

void TfMain::deplacerBonusDroite() {
    hero.accelerationH = accelerer(hero.accelerationH);
    // The step is taken only if the right edge stays strictly inside the zone: with a width of
    // 800, a hero 32 wide and a speed of 6, x = 760 moves (798 < 800) but x = 763 stays (801), so
    // the hero can stop up to one step short of the edge.
    if (layZoneJeu->width > joueurBonus->position.x + joueurBonus->width + hero.accelerationH)
        joueurBonus->position.x += hero.accelerationH;
}

void TfMain::deplacerBonusGauche() {
    hero.accelerationH = accelerer(hero.accelerationH);
    // x must stay above 0 after the step, so the hero never lands exactly on the left edge.
    if (joueurBonus->position.x - hero.accelerationH > 0) joueurBonus->position.x -= hero.accelerationH;
}

void TfMain::deplacerBonusHaut() {
    hero.accelerationV = accelerer(hero.accelerationV);
    if (joueurBonus->position.y - hero.accelerationV > 0) joueurBonus->position.y -= hero.accelerationV;
}

void TfMain::deplacerBonusBas() {
    hero.accelerationV = accelerer(hero.accelerationV);
    // Unlike the right-hand test this one uses >=, so the bottom edge can be reached exactly.
    if (layZoneJeu->height >= joueurBonus->position.y + joueurBonus->height + hero.accelerationV)
        joueurBonus->position.y += hero.accelerationV;
}
