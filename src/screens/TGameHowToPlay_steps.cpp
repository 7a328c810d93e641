// The tutorial's twelve steps: each plays a sheet on the hero, names the control, lights and presses its touch
// button(s) and moves the hero; the 2000 ms timer goes from one step to the next, then shows the last caption.
#include <array>
#include "screens/TGameHowToPlay.h"

namespace {

// The movement a step gives the hero; arret only stops a run still in progress.
enum class Geste { aucun, arret, marcheGauche, marcheDroite, saut, sautArriere, sautAvant, courseGauche, courseDroite };

struct Etape {
    const char* feuille;   // the hero's sheet (picture name)
    int images;
    float duree;
    bool boucle;
    const char* legende;   // nullptr: no caption
    // bouton1 is lit by the first highlight and pressed by aniZoom, bouton2 by the second and
    // aniZoom2; aucun leaves that slot unused.
    BoutonTactile bouton1, bouton2;
    Geste geste;
};

using B = BoutonTactile;
// "jump_back", "jump_front" and "attaque1" are the hero's sheets seen from behind, from the front, slashing.
constexpr std::array<Etape, 12> ETAPES = {{
    {"idle", 8, 0.8f, true, nullptr, B::aucun, B::aucun, Geste::aucun},
    {"walkgauche", 8, 0.8f, true, "Move left", B::gauche, B::aucun, Geste::marcheGauche},
    {"walk", 8, 0.8f, true, "Move right", B::droite, B::aucun, Geste::marcheDroite},
    {"jump_back", 1, 0.8f, true, "See background", B::haut, B::aucun, Geste::arret},
    {"crouch", 6, 0.8f, true, "Crouch", B::bas, B::aucun, Geste::arret},
    {"jump", 3, 0.4f, false, "Jump", B::saut, B::aucun, Geste::saut},
    {"idle", 8, 0.8f, true, "Performs the action mentioned on the panel", B::action, B::aucun, Geste::aucun},
    {"attaque1", 5, 0.5f, true, "Attack when you have a sword", B::action, B::aucun, Geste::aucun},
    {"jump_back", 1, 0.4f, false, "Go on the back", B::saut, B::haut, Geste::sautArriere},
    {"jump_front", 1, 0.4f, false, "Go on the front", B::saut, B::haut, Geste::sautAvant},
    {"rungauche", 8, 0.5f, true, "Run when you have a super boots", B::gauche, B::aucun, Geste::courseGauche},
    {"run", 8, 0.5f, true, "Run when you have a super boots", B::droite, B::aucun, Geste::courseDroite},
}};

}  // namespace

// aucun has no picture and gives nullptr, so callers test for it first, as afficherAction does, or
// pass only real buttons, as remettreAZero does.
eng::Image* TGameHowToPlay::imageBouton(BoutonTactile bouton) const {
    switch (bouton) {
    case B::gauche: return Image5;
    case B::haut: return Image8;
    case B::bas: return Image9;
    case B::droite: return Image6;
    case B::saut: return Image2;
    case B::action: return Image4;
    case B::aucun: break;
    }
    return nullptr;
}

// The resting widths used in construireCommandes: 55 for the sides, 50 for up and down, 90 for the
// round buttons. presser shrinks them by 10.
float TGameHowToPlay::largeurBouton(BoutonTactile bouton) {
    switch (bouton) {
    case B::gauche: case B::droite: return 55;
    case B::haut: case B::bas: return 50;
    case B::saut: case B::action: return 90;
    case B::aucun: break;
    }
    return 0;
}

void TGameHowToPlay::tChangementActionTimer() {
    // The TAction order is the ETAPES order, so adding 1 picks the next row. Once termine is set
    // the step no longer advances, so the index never goes past runRight (11).
    if (!termine) action = static_cast<TAction>(static_cast<int>(action) + 1);
    afficherAction();
}

// Stopping a press leaves its picture at some in-between width, so every picture is put back to
// its resting width before the next step.
void TGameHowToPlay::remettreAZero() {
    for (eng::Rectangle* lumiere : surbrillance) lumiere->visible = false;
    repeterZoom = false;
    aniZoom->stopAtCurrent();
    aniZoom2->stopAtCurrent();
    for (B bouton : {B::gauche, B::haut, B::bas, B::droite, B::saut, B::action})
        imageBouton(bouton)->width = largeurBouton(bouton);
    recInfoSpecial->visible = false;
    lblMessage->visible = false;
}

void TGameHowToPlay::afficherAction() {
    remettreAZero();
    if (termine) {
        tChangementAction.setEnabled(false);
        lblPlay->text = "Start";
        lblMessage->text = "You are ready to play !";
        lblMessage->visible = true;
        return;
    }
    const Etape& etape = ETAPES[static_cast<size_t>(action)];
    jouerFeuille(etape.feuille, etape.images, etape.duree, etape.boucle);
    if (etape.legende) {
        lblMessage->text = etape.legende;
        lblMessage->visible = true;
    }
    if (etape.bouton1 != B::aucun) {
        allumer(0, etape.bouton1);
        presser(*aniZoom, etape.bouton1);
    }
    if (etape.bouton2 != B::aucun) {
        allumer(1, etape.bouton2);
        presser(*aniZoom2, etape.bouton2);
    }
    // With the 2000 ms timer a walk covers 220 px in 2 s and a run covers it in 1 s.
    const float intervalle = static_cast<float>(tChangementAction.interval());
    switch (etape.geste) {
    case Geste::aucun: break;
    case Geste::arret:
        // A walk that lasts the whole step may still be moving when the next tick arrives; the up
        // and down steps stop it where it is.
        if (mouvement_ == Mouvement::course) aniDeplacement->stopAtCurrent();
        break;
    case Geste::marcheGauche: marcher(-DEPLACEMENT, intervalle / 1000, ""); break;
    case Geste::marcheDroite: marcher(DEPLACEMENT, intervalle / 1000, ""); break;
    case Geste::courseGauche: marcher(-DEPLACEMENT, intervalle / 2000, "idlegauche"); break;
    case Geste::courseDroite: marcher(DEPLACEMENT, intervalle / 2000, "idle"); break;
    case Geste::saut: sauter(0); break;
    case Geste::sautArriere: sauter(-DECALAGE_PLAN); break;
    case Geste::sautAvant: sauter(DECALAGE_PLAN); break;
    }
    if (action == TAction::action) {
        // The bubble is centred over the 250-wide hero (offset 35) and overlaps his top by 8 px.
        recInfoSpecial->position = {imgJoueur->position.x + (imgJoueur->width - recInfoSpecial->width) / 2,
                                    imgJoueur->position.y - recInfoSpecial->height + 8};
        recInfoSpecial->visible = true;
    }
    // Set after the press has started, so aniZoomFinish presses the button once more during a run.
    if (etape.geste == Geste::courseGauche || etape.geste == Geste::courseDroite) repeterZoom = true;
    // runRight is the last row; the next tick shows "You are ready to play !" instead.
    if (action == TAction::runRight) termine = true;
}

void TGameHowToPlay::jouerFeuille(const std::string& nom, int images, float duree, bool boucle) {
    // The sheet changes only when a loader is set; otherwise the previous one plays with the new
    // settings.
    if (chargerImage) playerIdle = chargerImage(nom);
    // Stopped first so the new sheet, frame count and loop flag take effect when it starts again.
    aniPlayer->stopAtCurrent();
    aniPlayer->animationBitmap = playerIdle;
    aniPlayer->animationCount = images;
    aniPlayer->duration = duree;
    aniPlayer->loop = boucle;
    aniPlayer->start();
}

void TGameHowToPlay::allumer(size_t numero, BoutonTactile bouton) {
    eng::Rectangle& lumiere = *surbrillance[numero];
    // The highlight becomes a child of the button's picture; the round 90-wide buttons get a
    // radius of 45 so it matches their circle, and the others get 8.
    lumiere.setParent(imageBouton(bouton));
    lumiere.xRadius = lumiere.yRadius = bouton == B::saut || bouton == B::action ? 45 : 8;
    lumiere.visible = true;
}

void TGameHowToPlay::presser(eng::FloatAnimation& zoom, BoutonTactile bouton) {
    eng::Image* picture = imageBouton(bouton);
    // The animation is moved only when it is not already on this picture, so aniZoomProcess can
    // reach the button through it.
    if (zoom.parent() != picture) zoom.setParent(picture);
    // A press shrinks the picture by 10 px, for example a round button from 90 to 80.
    zoom.startValue = largeurBouton(bouton);
    zoom.stopValue = largeurBouton(bouton) - 10;
    zoom.start();
}

// Walks and runs go from where the hero is; a run ends on the standing sheet of its direction.
void TGameHowToPlay::marcher(float dx, float duree, const std::string& feuilleFinale) {
    mouvement_ = Mouvement::course;
    feuilleApresCourse_ = feuilleFinale;
    aniDeplacement->propertyName = "Position.X";
    aniDeplacement->interpolation = eng::Interpolation::Linear;
    aniDeplacement->animationType = eng::AnimationType::In;
    // Moves start from the current x. From the centre (131), left goes to -89 and right comes back
    // to 131, and the two runs repeat this path if no step cuts them short.
    aniDeplacement->startValue = imgJoueur->position.x;
    aniDeplacement->stopValue = imgJoueur->position.x + dx;
    aniDeplacement->duration = duree;
    aniDeplacement->start();
}

// The rise, easing out; aniDeplacementFinish then starts the fall to the landing height.
void TGameHowToPlay::sauter(float decalageAtterrissage) {
    mouvement_ = Mouvement::saut;
    const float y = imgJoueur->position.y;
    // (2000 - 100) / 2000 = 0.95 s for the rise and the same for the fall, so a jump ends within
    // its 2 s step.
    const float duree = (static_cast<float>(tChangementAction.interval()) - 100) / 2000;
    // A jump to the back lands 32 px higher (-18 becomes -50), and the jump to the front lands 32
    // px lower, back on the ground.
    yAtterrissage_ = y + decalageAtterrissage;
    aniDeplacement->propertyName = "Position.Y";
    aniDeplacement->interpolation = eng::Interpolation::Sinusoidal;
    aniDeplacement->animationType = eng::AnimationType::Out;
    aniDeplacement->startValue = y;
    aniDeplacement->stopValue = y - HAUTEUR_SAUT;
    aniDeplacement->duration = duree;
    aniDeplacement->start();
    aniDeplacement2->duration = duree;
}

void TGameHowToPlay::aniDeplacementFinish() {
    // mouvement_ is cleared before acting, so a later finish (such as the fall's) does not repeat
    // the jump or the run's ending.
    const Mouvement fini = mouvement_;
    mouvement_ = Mouvement::aucun;
    if (fini == Mouvement::saut) {
        aniDeplacement2->startValue = imgJoueur->position.y;
        aniDeplacement2->stopValue = yAtterrissage_;
        aniDeplacement2->start();
    } else if (fini == Mouvement::course && !feuilleApresCourse_.empty()) {
        jouerFeuille(feuilleApresCourse_, 8, 0.8f, true);
    }
}

void TGameHowToPlay::aniZoomFinish() {
    if (!repeterZoom) return;
    repeterZoom = false;
    // The fixed 55 to 45 is a side button's press, the only buttons the run steps use; repeterZoom
    // is cleared so this second press happens only once.
    aniZoom->startValue = 55;
    aniZoom->stopValue = 45;
    aniZoom->start();
}

// The pressed picture stays centred on its button while its width changes.
void TGameHowToPlay::aniZoomProcess() {
    for (const eng::FloatAnimation* zoom : {aniZoom, aniZoom2})
        if (zoom->running() && zoom->parent() && zoom->parent()->parent()) zoom->parent()->parent()->realign();
}
