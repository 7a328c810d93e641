// The game tick: the normal frame in its fixed order, the end-of-life test and the restart after a lost life.
// Every speed here is per 16 ms tick; only the countdown reads the clock.
#include <cmath>
#include "app/TfMain.h"
#include "game/physics.h"

void TfMain::tGameloopTimer() {
    // A paused tick neither counts in ticksJoues nor runs a frame.
    if (enPause) return;
    ++ticksJoues;
    boucleJeu();
}

void TfMain::boucleJeu() {
    // All changes of one frame are drawn together.
    layZoneJeu->beginUpdate();
    if (levelInfo.niveauBonus) boucleBonus();
    else boucleNiveau();
    layZoneJeu->endUpdate();
}

void TfMain::boucleNiveau() {
    if (layMeteo && layMeteo->visible) animerMeteo();
    if (recNuit && recNuit->visible) suivreNuit();
    layPlan->visible = true;
    layEnergie->visible = true;
    layVie->visible = true;
    gererAnimations();
    // Friction, the head-up display, music and the barrel come before gravity, so this frame's
    // fall is drawn with the HUD already updated.
    hero.vitesseX = physique::appliquerFrottement(hero.vitesseX);
    mettreAJourHUD();
    entretenirMusique();
    if (levelInfo.presenceBaril) declencherBaril();
    // The height before gravity is kept so later steps can compare it with the new one.
    hero.oldPosY = joueur->position.y;
    // The fall speed is capped at vitesseYMax and added straight to the position, once per tick.
    hero.vitesseY = physique::appliquerGravite(hero.vitesseY, levelInfo.gravite, vitesseYMax);
    joueur->position.y += hero.vitesseY;
    if (hero.sol.sautEnCours) orienterSaut();
    gererTouches();
    // After a fall or a death estFinDeJeu returns false, so deplacerJoueur still runs this frame;
    // only zero lives ends the game.
    if (estFinDeJeu()) finDePartie();
    else deplacerJoueur();
}

void TfMain::mettreAJourHUD() {
    lblNbPoints->text = std::to_string(progress.nbPoints);
    mettreAJourChrono();
    lblNbVie->text = std::to_string(progress.nbVie);
    lblNbBonus->text = std::to_string(progress.nbBonus);
}

double TfMain::maintenant() const {
    // Milliseconds divided by 86,400,000 give days: 43,200,000 ms is 0.5, so the countdown's times
    // are all in days.
    return static_cast<double>(engine.clock().nowMs()) / 86400000.0;
}

void TfMain::ajouterTempsEcoule() {
    progress.tempsEcoule += maintenant() - progress.heureDebut;
    // The stretch is counted once: a second call before the next start adds nothing.
    progress.heureDebut = maintenant();
}

bool TfMain::estFinDeJeu() {
    if (progress.nbVie == 0) {
        ajouterTempsEcoule();
        return true;
    }
    // The hero counts as fallen out once he is a full body height below the level: a level 600
    // high and a hero 32 high give y > 632.
    const bool horsDuNiveau = joueur->position.y > layNiveau->height + joueur->height;
    if (bornerEnBas && horsDuNiveau) {
        if (progress.sons) jouerSon(MediaTomber, VOLUME_EFFET);
        // The timers stop before the restart so no tick runs while the level is rebuilt.
        tGameloop.setEnabled(false);
        tFPS.setEnabled(false);
        progress.nbVie -= 1;
        ajouterTempsEcoule();
        initialiserNiveau(false, -1, -1, 1);
        return false;
    }
    if (progress.nbEnergie <= 0) {
        mourir();
        return false;
    }
    return false;
}

void TfMain::mourir() {
    // With the loop stopped, the restart waits for the death animation's end in aniPlayerFinish.
    tGameloop.setEnabled(false);
    tFPS.setEnabled(false);
    progress.nbVie -= 1;
    if (effetTouche) effetTouche->enabled = false;
    progress.oneLife = false;
    if (progress.sons) jouerSon(mpJoueurMeurt, VOLUME_EFFET);
    ajouterTempsEcoule();
    afficherSprite(hero.direction == TDirection::droite ? playerMort : playerMortGauche, 6);
    aniPlayer->duration = 1.0f;
    aniPlayer->loop = false;
    aniPlayer->start();
    hero.estMort = true;
    hero.oldAnimation = TAnimationJoueur::mort;
}

void TfMain::aniPlayerFinish() {
    // Looping sheets never end a one-shot action; only hit, attack and death animations reach the
    // rest.
    if (aniPlayer->loop) return;
    if (hero.estMort) {
        // The start position becomes a tile column and row: a start x of 96 with a TileSize of 32
        // gives column 3.
        const int colonne = static_cast<int>(std::nearbyint(levelInfo.playerStartPosX / levelInfo.TileSize));
        const int rangee = static_cast<int>(std::nearbyint(levelInfo.playerStartPosY / levelInfo.TileSize));
        initialiserNiveau(false, colonne, rangee, 1);
        return;
    }
    // The end of a hit or a swing clears the attack flags, so the next swing can hit once again.
    hero.attaqueEncours = false;
    hero.toucheAction = false;
    hero.gestionAttaqueEncours = false;
    afficherSprite(hero.direction == TDirection::droite ? playerIdle : playerIdleGauche, 8);
    aniPlayer->duration = 0.8f;
    aniPlayer->loop = true;
    aniPlayer->inverse = false;
    aniPlayer->start();
}

void TfMain::aniPoussiereFinish() {
    joueurPoussiere->visible = false;
}

void TfMain::tInvincibleTimer() {
    hero.invincible = false;
    tInvincible.setEnabled(false);
    if (effetTouche) effetTouche->enabled = false;
}

void TfMain::tCourtTimer() {
    // Each tick of tCourt drains endurance, and the gauge's width mirrors the energy left.
    progress.nbEnergie -= progress.endurance;
    recMarqueurEnergie->width = progress.nbEnergie;
}

void TfMain::tPeutCourirTimer() {
    hero.countRight = 0;
    hero.countLeft = 0;
    hero.detecterPeutCourirDroite = false;
    hero.detecterPeutCourirGauche = false;
}

void TfMain::afficherSprite(const eng::BitmapPtr& feuille, int images) {
    // Only the sheet and its frame count change here; the caller sets duration and loop and starts
    // it.
    aniPlayer->animationBitmap = feuille;
    aniPlayer->animationCount = images;
}
