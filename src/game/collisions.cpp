// The collision pass of each frame: platforms (landing, slopes, falling and moving platforms), bonus items,
// specials, blocking decor and enemies of the hero's plane, in that order.
#include <algorithm>
#include <cmath>
#include "app/TfMain.h"

namespace {
constexpr int hautBoiteAccroupie = 17;  // top of the hero's box while crouching
}

TCollisionAvec TfMain::testerCollisions() {
    // Each test runs in turn and a later hit overwrites the result, so enemy beats decor, special,
    // bonus and platform; every step keeps its side effects even when overwritten.
    TCollisionAvec resultat = TCollisionAvec::pasDeCollision;
    const IntPoint p = getPositionJoueur();
    if (collisionPlateformes(p)) resultat = TCollisionAvec::avecPlateforme;
    if (collisionBonus(p)) resultat = TCollisionAvec::avecBonus;
    const TResultatCollision special =
        chercherCollision(getPositionJoueur(), levelInfo.playerHitBox, hero.estSurPlan2 ? *recSpeciaux2 : *recSpeciaux, false);
    if (special.trouve) resultat = TCollisionAvec::avecSpecial;
    // gererSpeciaux is called whether or not a special was found.
    gererSpeciaux(special);
    if (collisionDecor(getPositionJoueur())) resultat = TCollisionAvec::avecDecor;
    if (gererContactEnnemis()) resultat = TCollisionAvec::avecEnnemi;
    return resultat;
}

bool TfMain::collisionPlateformes(IntPoint p) {
    // While the hero rises he passes up through platforms.
    if (hero.vitesseY < 0) {
        hero.enCollisionAvecPlateforme = false;
        return false;
    }
    const TResultatCollision trouve =
        chercherPlateforme(p, levelInfo.playerHitBox, hero.estSurPlan2 ? *recPlateforme2 : *recPlateforme, hero.sol);
    hero.enCollisionAvecPlateforme = trouve.trouve;
    if (trouve.trouve) poserSurPlateforme(*trouve.image);
    else hero.oldPlateformePosX = 0;  // the next carry starts afresh
    return trouve.trouve;
}

void TfMain::poserSurPlateforme(eng::Image& plateforme) {
    hero.direction = hero.oldDirection;  // a plane-jump facing ends on landing
    setAnimationPrecedente();
    const ElementJeu* element = elementDe(plateforme);
    const bool tombante = element && element->style == TPlateformeStyle::tombe;
    const float pente = element ? element->decalagePente : 0;
    // On a slope that is not a falling platform the jump flag is left as it is.
    if (pente == 0 || tombante) hero.sol.sautEnCours = false;
    // Only one platform falls at a time, since the single aniPlateforme must not be running.
    if (tombante && !aniPlateforme->running()) faireTomberPlateforme(plateforme);
    // Feet go on the platform's top plus the slope offset: y 300, offset 4 and height 48 give 256.
    joueur->position.y = plateforme.position.y + pente - joueur->height;
    // While aniPoussiereJouee stays set, the landing dust is not played again.
    if (!aniPoussiereJouee) {
        jouerPoussiere(dustLand, 6, 0.6f, {joueur->position.x, joueur->position.y + 2});
        aniPoussiereJouee = true;
    }
    // Only platforms with children are carried, and only while no decor holds the hero.
    if (plateforme.childCount() > 0 && hero.decorTouche.nom.empty()) porterParPlateforme(plateforme);
    hero.vitesseY = 0;
}

void TfMain::faireTomberPlateforme(eng::Image& plateforme) {
    // A platform with no movement of its own now moves down with the drop, and carries the hero down.
    ElementJeu* element = elementDe(plateforme);
    // A platform with no children has no movement of its own, and is switched to vertical so the
    // hero follows it down.
    if (element && plateforme.childCount() == 0) element->mouvement = MouvementElement::vertical;
    // The one shared animation is moved onto this platform and runs from its current y.
    aniPlateforme->setParent(&plateforme);
    aniPlateforme->startValue = plateforme.position.y;
    // The drop ends 64 pixels plus the hero's height below the level's bottom, out of sight.
    aniPlateforme->stopValue = layNiveau->height + 64 + joueur->height;
    aniPlateforme->start();
}

void TfMain::porterParPlateforme(eng::Image& plateforme) {
    const ElementJeu* element = elementDe(plateforme);
    const MouvementElement mouvement = element ? element->mouvement : MouvementElement::aucun;
    if (mouvement == MouvementElement::horizontal) {
        if (hero.oldPlateformePosX == 0) hero.oldPlateformePosX = plateforme.position.x;
        // Platform moved from 100 to 103: the hero moves 3 right and, away from the borders, the
        // level and strips move 3 back.
        const float d = plateforme.position.x - hero.oldPlateformePosX;
        joueur->position.x += d;
        if (!bornerAGauche && !bornerADroite) {
            layNiveau->position.x -= d;
            layNiveau2->position.x = layDecorDevant->position.x = layNiveau->position.x;
            // The true flag keeps the strips from snapping back to -w during the carry.
            deplacerScrollings(TAxes::x, -d, 0, true);
        }
        hero.oldPlateformePosX = plateforme.position.x;
    } else if (mouvement == MouvementElement::vertical) {
        joueur->position.y = plateforme.position.y - joueur->height;
    }
}

bool TfMain::collisionBonus(IntPoint p) {
    const TResultatCollision trouve = chercherCollision(p, levelInfo.playerHitBox, hero.estSurPlan2 ? *recBonus2 : *recBonus, true);
    if (!trouve.trouve) return false;
    eng::Image& bonus = *trouve.image;
    montrerEtincelle(bonus);
    const ElementJeu* element = elementDe(bonus);
    // typeBonus 1 counts a gem, 2 feeds, 3 adds a life; any other value or a missing element only
    // sparkles and removes the item.
    const int genre = element ? element->typeBonus : 0;
    if (genre == 1) {
        if (progress.sons) jouerSon(MediaBonusDiamant, VOLUME_EFFET);
        progress.nbBonus += 1;
    } else if (genre == 2) {
        if (progress.sons) jouerSon(MediaBonusNourriture, VOLUME_EFFET);
        mangerNourriture(element->point);
    } else if (genre == 3) {
        progress.nbVie += 1;
        if (progress.sons) jouerSon(mpVie, VOLUME_EFFET);
    }
    // Taking the item out of its parent means the collision search cannot find it again.
    bonus.parent()->removeChild(&bonus);  // the item leaves the level
    return true;
}

void TfMain::mangerNourriture(int points) {
    // With a full gauge food gives nothing, though the item is still taken.
    if (!(progress.maxEnergie > progress.nbEnergie)) return;
    // Whatever the food gives, the energy stops at the gauge's maximum.
    progress.nbEnergie = std::min(progress.nbEnergie + static_cast<float>(points) * 25, progress.maxEnergie);
    // The marker's width in pixels equals the energy value.
    recMarqueurEnergie->width = progress.nbEnergie;
}

bool TfMain::collisionDecor(IntPoint p) {
    IntRect boite = levelInfo.playerHitBox;
    if (hero.toucheBas) {
        // Crouching lowers the box's top edge; its bottom stays on the ground.
        boite.height = boite.bottom() - hautBoiteAccroupie;
        boite.top = hautBoiteAccroupie;
    }
    eng::Node& bloquants = hero.estSurPlan2 ? *recDecorBloquant2 : *recDecorBloquant;
    const TResultatCollision trouve = chercherCollision(p, boite, bloquants, false);
    // During a plane switch decor is ignored and any held decor is let go.
    if (!trouve.trouve || hero.basculePlanEnCours) {
        hero.decorTouche = {};
        return false;
    }
    const eng::Image& decor = *trouve.image;
    // Meeting decor clears the enemy flag, so deplacerJoueur takes its decor branch.
    hero.enCollisionAvecEnnemi = false;
    // The hero stays held by the decor he met, from the side he met it; another decor or side waits.
    const auto dejaTouche = [&](bool parLaGauche) {
        const DecorTouche& d = hero.decorTouche;
        return d.nom.empty() || (d.nom == decor.name && d.parLaGauche == parLaGauche);
    };
    const auto retenir = [&](bool parLaGauche) {
        // The stored x is the decor's x less one tile and the box width, and a decor wider than
        // tall is marked flat for the bounce.
        hero.decorTouche = {decor.name, parLaGauche,
                            static_cast<int>(std::lround(decor.position.x - levelInfo.TileSize - boite.width)),
                            decor.width > decor.height};
    };
    if (hero.direction == TDirection::gauche) {
        // Facing left, the hero is blocked while the decor's right edge is at or past his x.
        if (dejaTouche(true) && decor.position.x + decor.width >= p.x) {
            retenir(true);
            return true;
        }
    } else if (dejaTouche(false) && p.x + joueur->width >= decor.position.x - levelInfo.TileSize + 1) {
        retenir(false);
        return true;
    }
    return false;
}

void TfMain::setAnimationPrecedente() {
    // Restores the pose recorded before the jump, so a landing shows it again.
    switch (hero.oldAnimation) {
        case TAnimationJoueur::idleDroite: afficherSprite(playerIdle, 8); break;
        case TAnimationJoueur::idleGauche: afficherSprite(playerIdleGauche, 8); break;
        case TAnimationJoueur::marcheDroite: afficherSprite(playerWalk, 8); break;
        case TAnimationJoueur::marcheGauche: afficherSprite(playerWalkGauche, 8); break;
        case TAnimationJoueur::haut: regarderHaut(); break;
        case TAnimationJoueur::bas: accroupir(); break;
        case TAnimationJoueur::actionDroite: if (!hero.attaqueEncours) afficherSprite(playerIdle, 8); break;
        case TAnimationJoueur::actionGauche: if (!hero.attaqueEncours) afficherSprite(playerIdleGauche, 8); break;
        default: break;  // running re-applies its own sheet; hurt and death run to their end
    }
}

// The pickup sparkle grows as a square around the item's centre, then hides.
void TfMain::montrerEtincelle(const eng::Image& bonus) {
    iParticuleBonus->setParent(hero.estSurPlan2 ? layNiveau2 : layNiveau);
    iParticuleBonus->position = bonus.position;
    iParticuleBonus->width = bonus.width;
    iParticuleBonus->height = bonus.height;
    iParticuleBonus->visible = true;
    aniParticuleBonus->stopAtCurrent();
    aniParticuleBonus->start();
}

void TfMain::aniParticuleBonusProcess() {
    // Each step shifts back by half the width-height gap and sets the height to the width: width
    // 20, height 10 moves x and y back 5 and makes the height 20.
    const float ecart = (iParticuleBonus->width - iParticuleBonus->height) * 0.5f;
    iParticuleBonus->position.x -= ecart;
    iParticuleBonus->position.y -= ecart;
    iParticuleBonus->height = iParticuleBonus->width;
}

void TfMain::aniParticuleBonusFinish() {
    iParticuleBonus->visible = false;
    // Once hidden, the sparkle goes back to the root until the next pickup moves it onto a plane.
    iParticuleBonus->setParent(&engine.root());
}
