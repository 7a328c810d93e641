// The movement step: camera bounds, the collision pass, and the camera moves that scroll the level layers
// against the hero (or move the hero on screen at an edge of the level), with the parallax strips.
#include <cmath>
#include "app/TfMain.h"
#include "level/TScrolling.h"

// Sets the four border flags that deplacerNiveaux uses to choose between scrolling the level and
// moving the hero on screen.
void TfMain::calculerBornes() {
    const float x = joueur->position.x, y = joueur->position.y;
    const float W = layNiveau->width, H = layNiveau->height;
    // A centred framing sets every flag, so the level is always held and the hero moves across the
    // screen.
    if (cadrage == TCadrage::centre) {
        bornerAGauche = bornerADroite = bornerEnHaut = bornerEnBas = true;
        return;
    }
    // Held on the left while the hero's centre is less than half a zone from the level's left
    // edge: with demiZoneJeuW 320, x 100 and demiJoueurW 16, 320 > 116 holds.
    bornerAGauche = demiZoneJeuW > x + demiJoueurW;
    // The right edge mirrors this: with W 2000 and demiZoneJeuW 320, x 1670 gives 1687 > 1680, so
    // it is held.
    bornerADroite = x + demiJoueurW + 1 > W - demiZoneJeuW;
    if (cadrage == TCadrage::centreVertical) {
        bornerEnHaut = bornerEnBas = true;
    } else if (cadrage == TCadrage::centreHorizontal) {
        bornerAGauche = bornerADroite = true;  // the vertical flags keep their values
    } else {
        // The top holds only if the level is already at or above half a zone and the hero is
        // within half a zone of the top.
        bornerEnHaut = layNiveau->position.y - demiZoneJeuH <= 0 && demiZoneJeuH >= y;
        bornerEnBas = y + joueur->height > H - demiZoneJeuH - 5;
    }
}

void TfMain::deplacerJoueur() {
    if (!joueur || !layNiveau) return;
    calculerBornes();
    const TCollisionAvec collision = testerCollisions();
    // On a decor hit the level does not scroll this frame; an enemy hit only plays a sound; every
    // other result scrolls.
    if (collision == TCollisionAvec::avecDecor) {
        const DecorTouche& decor = hero.decorTouche;
        if (decor.plusLargeQueHaut) hero.vitesseY = -hero.vitesseY;  // bounce off a flat block
        // Speed is zeroed only when the hero faces into the decor: facing right against one met
        // from the right side, or facing left against one met from the left.
        const bool versLaDroite = !decor.nom.empty() && !decor.parLaGauche && hero.direction == TDirection::droite;
        const bool versLaGauche = !decor.nom.empty() && decor.parLaGauche && hero.direction == TDirection::gauche;
        if (versLaDroite || versLaGauche) hero.vitesseX = 0;
        // With the follow framing the level is still pinned at its borders while blocked.
        if (cadrage == TCadrage::suit) deplacementBornerX();
    } else if (hero.enCollisionAvecEnnemi) {
        if (progress.sons) jouerSon(MediaTouche, VOLUME_EFFET);
    } else {
        deplacerNiveaux();
    }
}

void TfMain::deplacerNiveaux() {
    layZoneJeu->beginUpdate();
    // A horizontal border takes priority, and a vertical one is then handled on top of it.
    if (bornerAGauche || bornerADroite) {
        deplacementBornerX();
        if (bornerEnHaut || bornerEnBas) deplacementBornerHautBasEtGaucheDroite();
    } else if (bornerEnHaut || bornerEnBas) {
        deplacementBornerHautBas();
    } else {
        deplacementNormal();
    }
    layZoneJeu->endUpdate();
}

void TfMain::suivreNiveauEnY() {
    // The back plane sits half a tile above the main level, and the front decor is level with it.
    layNiveau2->position.y = layNiveau->position.y - levelInfo.demiTile;
    layDecorDevant->position.y = layNiveau->position.y;
}

void TfMain::deplacementNormal() {
    // The level moves by vx and the hero by -vx, so the hero's x plus the level's x stays the same
    // and he keeps his place on screen.
    const float dy = hero.oldPosY - joueur->position.y, vx = hero.vitesseX;
    deplacerScrollings(TAxes::all, vx, dy, false);
    layNiveau->position.y += dy;
    suivreNiveauEnY();
    layNiveau->position.x += vx;
    joueur->position.x -= vx;
    layNiveau2->position.x += vx;
    layDecorDevant->position.x += vx;
}

void TfMain::deplacementBornerY() {
    // Does nothing at a horizontal border, which deplacementBornerX handles.
    if (bornerAGauche || bornerADroite) return;
    const float vx = hero.vitesseX;
    deplacerScrollings(TAxes::x, vx, 0, false);
    layNiveau->position.x += vx;
    joueur->position.x -= vx;
    layNiveau2->position.x = layNiveau->position.x;
    layDecorDevant->position.x += vx;
}

void TfMain::deplacementBornerHautBas() {
    if (bornerEnHaut) layNiveau->position.y = 0;
    else layNiveau->position.y = -std::fabs(layNiveau->height - 2 * demiZoneJeuH);
    layNiveau2->position.y = layNiveau->position.y - levelInfo.demiTile;
    deplacementBornerY();
    layDecorDevant->position.y = layNiveau->position.y;
}

void TfMain::deplacementBornerX() {
    const float dy = hero.oldPosY - joueur->position.y;
    const float W = layNiveau->width, H = layNiveau->height;
    // The level is held on x, so the hero's own x carries the move.
    joueur->position.x -= hero.vitesseX;  // the hero moves on screen
    if (bornerEnBas) {
        layNiveau->position.y = -(H - 2 * demiZoneJeuH);
    } else if (bornerEnHaut) {
        layNiveau->position.y = 0;
    } else {
        layNiveau->position.y += dy;
        // Only the y parallax follows here, since the level is held on x.
        deplacerScrollings(TAxes::y, hero.vitesseX, dy, false);
    }
    suivreNiveauEnY();
    if (bornerAGauche) {
        layNiveau->position.x = layNiveau2->position.x = layDecorDevant->position.x = 0;
    } else if (bornerADroite) {
        layNiveau->position.x = -(W - 2 * demiZoneJeuW);
        layNiveau2->position.x = layDecorDevant->position.x = layNiveau->position.x;
        // The hero's x is capped at the level width less his hitbox width.
        const float xMax = W - static_cast<float>(levelInfo.playerHitBox.width);
        if (joueur->position.x > xMax) joueur->position.x = xMax;  // the hero cannot leave on the right
    }
}

void TfMain::deplacementBornerHautBasEtGaucheDroite() {
    if (bornerEnHaut) {
        layNiveau->position.y = 0;
        layNiveau2->position.y = -levelInfo.demiTile;
    }
    deplacementBornerY();  // no effect while the view is held horizontally
    // The front decor follows the main level's y, whichever branch set it.
    layDecorDevant->position.y = layNiveau->position.y;
}

void TfMain::deplacerScrollings(TAxes axe, float vx, float vitesseYScrolling, bool deplacementPlateforme) {
    layZoneJeu->beginUpdate();
    for (TScrolling* bande : listeScrollings) {
        // Strips with no speed stay still.
        if (bande->Vitesse == 0) continue;
        const eng::BitmapPtr& image = bande->Rectangle ? bande->Rectangle->fill.bitmap : nullptr;
        // The wrap period is the bitmap's size, or the strip's own size when it has no bitmap.
        const float w = image ? static_cast<float>(image->width()) : bande->width;
        const float h = image ? static_cast<float>(image->height()) : bande->height;
        if (axe == TAxes::x || axe == TAxes::all) {
            // Vitesse scales the move for parallax: vx -4 with Vitesse 0.5 moves the strip 2
            // pixels left.
            bande->position.x += vx * bande->Vitesse;
            // Wrapping keeps x between -w and 0; a platform carry skips the jump back to -w so a
            // small rightward move is not undone.
            if (bande->position.x <= -w) bande->position.x = 0;
            else if (!deplacementPlateforme && bande->position.x >= 0) bande->position.x = -w;
        }
        if (bande->continueY) {
            if (axe == TAxes::y || axe == TAxes::all) bande->position.y += vitesseYScrolling * bande->Vitesse;
            if (bande->position.y <= -h) bande->position.y = 0;
            else if (bande->position.y >= 0) bande->position.y = -h;
        } else if (bande->foreGround) {
            // Foreground strips that do not wrap on y follow the level's y.
            bande->position.y = layNiveau->position.y;
        }
    }
    layZoneJeu->endUpdate();
}

void TfMain::mettreScrollingPremierPlan() {
    for (TScrolling* bande : listeScrollings) {
        if (!bande->foreGround) continue;
        // Foreground strips take the front decor's opacity, so the back-plane preview fades them
        // too.
        bande->opacity = layDecorDevant->opacity;
        bande->bringToFront();
    }
    layHUD->bringToFront();
}
