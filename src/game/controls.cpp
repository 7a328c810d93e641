// The keyboard: key handlers that only set and clear the held-key flags, and the per-frame
// translation of those flags into steps, jumps, poses and actions.
#include "app/TfMain.h"
#include "screens/TfStore.h"

void TfMain::FormKeyDown(const eng::KeyEvent& e) {
    if (passerIntro() || menuToucheAppuyee(e) || ecranToucheAppuyee(e)) return;
    if (!layZoneJeu || !layZoneJeu->visible) return;
    appuyer(input.traduire(e));
}

void TfMain::FormKeyUp(const eng::KeyEvent& e) { relacher(input.traduire(e)); }

void TfMain::appuyer(const CommandeJoueur& c) {
    if (c.pause) {
        if (frmStore && frmStore->visible) frmStorebtnForgeBackClick();   // Escape leaves the shop as Exit does
        else if (!pauseTenueAilleurs()) basculerPause(true);
        return;
    }
    if (levelInfo.niveauBonus) {
        if (c.fleche(Commande::gauche) && !hero.toucheGauche) { hero.toucheGauche = true; hero.toucheDroite = false; }
        if (c.fleche(Commande::haut) && !hero.toucheHaut) { hero.toucheHaut = true; hero.toucheBas = false; }
        if (c.fleche(Commande::droite) && !hero.toucheDroite) { hero.toucheDroite = true; hero.toucheGauche = false; }
        if (c.fleche(Commande::bas) && !hero.toucheBas) { hero.toucheBas = true; hero.toucheHaut = false; }
        return;
    }
    if (c.lie(Commande::droite)) { hero.toucheDroite = true; verifierCourse(); }
    if (c.lie(Commande::gauche)) { hero.toucheGauche = true; verifierCourse(); }
    if (c.lie(Commande::bas)) hero.toucheBas = true;
    if (c.lie(Commande::haut)) hero.toucheHaut = true;
    if (c.lie(Commande::saut)) hero.toucheSauter = true;
    if (c.lie(Commande::action)) hero.toucheAction = true;
}

// The shop and a level exit hold the game paused themselves: a pause toggled over them would let the
// frames run behind the shop or the pixelation, and the hero walk off during his own exit.
bool TfMain::pauseTenueAilleurs() const {
    return (frmStore && frmStore->visible) || (recWaiting && recWaiting->visible);
}

void TfMain::relacher(const CommandeJoueur& c) {
    if (enPause) return;
    const bool droite = c.lie(Commande::droite), gauche = c.lie(Commande::gauche);
    const bool haut = c.lie(Commande::haut), bas = c.lie(Commande::bas);
    const bool saut = c.lie(Commande::saut), action = c.lie(Commande::action);
    if (levelInfo.niveauBonus) {
        if (droite) { hero.toucheDroite = false; hero.accelerationH = 0; }
        if (gauche) { hero.toucheGauche = false; hero.accelerationH = 0; }
        if (bas) { hero.toucheBas = false; hero.accelerationV = 0; }
        if (haut) { hero.toucheHaut = false; hero.accelerationV = 0; }
        return;
    }
    // A released direction always drops its own flag, even while up or down is held (stopperMouvement then
    // only settles the pose): otherwise the hero would walk on by himself once up or down is released.
    if (droite) { stopperMouvement(true); hero.toucheDroite = false; relacherDirection(); }
    if (gauche) { stopperMouvement(false); hero.toucheGauche = false; relacherDirection(); }
    if (haut || bas) relacherHautBas();
    if (haut || bas || saut) hero.toucheSauter = false;
    if (saut) hero.direction = hero.oldDirection;
    if (action) hero.toucheAction = false;
}

void TfMain::gererTouches() {
    if (levelInfo.niveauBonus) {
        if (hero.toucheDroite) deplacerBonusDroite();
        if (hero.toucheGauche) deplacerBonusGauche();
        if (hero.toucheHaut) deplacerBonusHaut();
        if (hero.toucheBas) deplacerBonusBas();
        return;
    }
    if (hero.attaqueEncours) return;
    if (hero.toucheHaut) {
        if (!hero.sol.sautEnCours && Niveau2Possible() && layNiveau->opacity == 1.0f) apercevoirPlanArriere();
        regarderHaut();
        hero.vitesseX = 0;
    } else if (!hero.estSurPlan2) {
        // Up released: the preview ends at once, or its fade would run on over the restored front plane.
        if (aniApercuPlan->running()) aniApercuPlan->stopAtCurrent();
        layNiveau->opacity = 1;
        layDecorDevant->opacity = 1;
        mettreScrollingPremierPlan();
    }
    if (hero.toucheBas) {
        accroupir();
        hero.vitesseX = 0;
        if (hero.sol.sautEnCours) hero.vitesseY = vitesseYMax;  // fast fall
    }
    if (hero.toucheSauter) sauter();
    if (hero.toucheDroite) avancer();
    if (hero.toucheGauche) reculer();
    if (hero.toucheAction) gererAction();
}

// The up-key preview: the front plane fades so that the player sees the back plane before jumping.
void TfMain::apercevoirPlanArriere() {
    aniApercuPlan->stopAtCurrent();
    aniApercuPlan->startValue = layNiveau->opacity;
    aniApercuPlan->stopValue = progress.opacity;
    aniApercuPlan->start();
    mettreScrollingPremierPlan();
}

void TfMain::regarderHaut() {
    if (hero.sol.sautEnCours) return;
    hero.oldAnimation = TAnimationJoueur::haut;
    afficherSprite(hero.estSurPlan2 ? playerSauterDevant : playerSauterDerriere, 1);
}

void TfMain::accroupir() {
    hero.oldAnimation = TAnimationJoueur::bas;
    afficherSprite(hero.direction == TDirection::droite ? playerCrouch : playerCrouchGauche, 6);
}

void TfMain::stopperMouvement(bool droite) {
    hero.vitesseX = 0;
    if (hero.toucheHaut) {
        regarderHaut();
        hero.toucheHaut = false;
    } else if (hero.toucheBas) {
        accroupir();
        hero.toucheBas = false;
    } else {
        if (droite || hero.oldDirection == TDirection::droite) {
            hero.oldAnimation = TAnimationJoueur::idleDroite;
            hero.toucheDroite = false;
        } else {
            hero.oldAnimation = TAnimationJoueur::idleGauche;
        }
        hero.toucheGauche = false;
    }
}

void TfMain::initialiserTouches(bool initierAction) {
    hero.toucheDroite = hero.toucheGauche = hero.toucheHaut = hero.toucheBas = hero.toucheSauter = false;
    if (initierAction) hero.toucheAction = false;
}

void TfMain::verifierCourse() {
    if (!progress.aSuperBottes) return;
    hero.peutCourirDroite = false;
    hero.peutCourirGauche = false;
    if ((hero.detecterPeutCourirDroite || hero.countRight > 1) && hero.direction == TDirection::droite) {
        hero.peutCourirDroite = true;
        hero.peutCourirGauche = false;
    }
    if ((hero.detecterPeutCourirGauche || hero.countLeft > 1) && hero.direction == TDirection::gauche) {
        hero.peutCourirDroite = false;
        hero.peutCourirGauche = true;
    }
}

void TfMain::relacherDirection() {
    if (hero.joueurCourt && !hero.toucheDroite && !hero.toucheGauche) {
        hero.joueurCourt = false;
        tCourt.setEnabled(false);
        hero.peutCourirDroite = false;
        hero.peutCourirGauche = false;
        return;
    }
    if (!progress.aSuperBottes) return;
    if (hero.direction == TDirection::droite) {
        hero.detecterPeutCourirDroite = true;
        hero.detecterPeutCourirGauche = false;
    } else if (hero.direction == TDirection::gauche) {
        hero.detecterPeutCourirDroite = false;
        hero.detecterPeutCourirGauche = true;
    } else {
        hero.detecterPeutCourirDroite = false;
        hero.detecterPeutCourirGauche = false;
        tPeutCourir.setEnabled(false);
        hero.countRight = 0;
        hero.countLeft = 0;
    }
}

void TfMain::relacherHautBas() {
    hero.toucheHaut = false;
    hero.toucheBas = false;
    stopperMouvement(hero.direction == TDirection::droite);
}
