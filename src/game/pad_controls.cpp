// The direction pad during play: on the pause strip it moves the highlight; otherwise it holds the same
// flags as the arrow keys, one direction at a time (or a diagonal in a bonus stage's free flight).
#include "app/TfMain.h"

bool TfMain::dansMenuPause() const { return enPause && imgPause && imgPause->visible; }

void TfMain::directionJoypadJeu(const std::string& direction) {
    if (dansMenuPause()) naviguerMenuPause(direction);
    else if (levelInfo.niveauBonus) directionJoypadBonus(direction);
    else directionJoypadNormal(direction);
}

namespace {

// The held flag and press count of one side.
struct Cote {
    bool& touche;
    int& compte;
    bool droite;
};

}  // namespace

// A direction presses its own flag and releases those before it in the order right, left, up, down; the
// pad's release lets go of all four.
void TfMain::directionJoypadNormal(const std::string& direction) {
    for (const Cote cote : {Cote{hero.toucheDroite, hero.countRight, true}, Cote{hero.toucheGauche, hero.countLeft, false}}) {
        if (direction == (cote.droite ? "droite" : "gauche")) {
            if (!cote.touche) {
                ++cote.compte;
                cote.touche = true;
                hero.toucheHaut = false;
                verifierCourse();
            }
            return;
        }
        if (cote.touche) {
            cote.touche = false;
            stopperMouvement(cote.droite);
            relacherDirection();
        }
    }
    for (bool* touche : {&hero.toucheHaut, &hero.toucheBas}) {
        if (direction == (touche == &hero.toucheHaut ? "haut" : "bas")) {
            *touche = true;
            return;
        }
        if (*touche) {
            *touche = false;
            relacherHautBas();
            hero.toucheSauter = false;
        }
    }
}

void TfMain::directionJoypadBonus(const std::string& direction) {
    initialiserTouches(false);
    const bool haut = direction == "haut" || direction == "hautDroite" || direction == "hautGauche";
    const bool bas = direction == "bas" || direction == "basDroite" || direction == "basGauche";
    const bool droite = direction == "droite" || direction == "hautDroite" || direction == "basDroite";
    const bool gauche = direction == "gauche" || direction == "hautGauche" || direction == "basGauche";
    hero.toucheHaut = haut;
    hero.toucheBas = bas;
    hero.toucheDroite = droite;
    hero.toucheGauche = gauche;
}
