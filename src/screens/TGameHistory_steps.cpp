// The story's steps, each started by the end of the one before: the consoles turn, the sky darkens, the thief
// falls, the consoles vanish, the thief flies off, and Zorlin asks the player to start.
#include "screens/TGameHistory.h"
#include "app/TfMain.h"

namespace {

constexpr float VOLEUR_X = 513;       // over the middle of the console circle
constexpr float VOLEUR_DEPART = -256;
constexpr float VOLEUR_SORTIE = -150;

}  // namespace

void TGameHistory::arreter() {
    const std::array<eng::Animation*, 7> animations = {aniConsoles, aniVol, aniGradient, aniJoueur, aniVoleur,
                                                       aniVoleurDescend, aniVoleurRemonte};
    for (eng::Animation* animation : animations) animation->stopAtCurrent();
}

void TGameHistory::initialiser() {
    arreter();
    habiller();
    const eng::PointF pivot = Layout1->position;
    CalloutRectangle1->position.y = pivot.y - 138;
    imgVoleur->visible = false;
    imgVoleur->position = {VOLEUR_X, VOLEUR_DEPART};
    aniVoleurDescend->startValue = VOLEUR_DEPART;
    aniVoleurDescend->stopValue = pivot.y - 20;
    aniVoleurRemonte->startValue = pivot.y - 20;
    aniVoleurRemonte->stopValue = VOLEUR_SORTIE;
    CalloutRectangle2->position = {VOLEUR_X + imgVoleur->width - CalloutRectangle2->width / 2,
                                   pivot.y - 20 - CalloutRectangle2->height - 8};
    Layout1->scale = {1, 1};
    Layout1->rotationAngle = 0;
    aniConsolesProcess();
    if (musiques) {
        mpMusique.setVolume(TfMain::VOLUME_MUSIQUE);
        mpMusique.play();
    }
    CalloutRectangle2->visible = false;
    Rectangle1->setFloatProperty("Gradient.Mix", 0);
    aniJoueur->start();
    aniConsoles->start();
    lblPlay->text = "Skip story";
    lblHistory->text = TEXTE_DEBUT;
}

// Each console turns back by the pivot's angle, so the circle turns while the consoles stay upright.
void TGameHistory::aniConsolesProcess() {
    for (eng::Image* console : consoles) console->rotationAngle = -Layout1->rotationAngle;
}

void TGameHistory::aniConsolesFinish() {
    aniGradient->start();
    lblHistory->text = TEXTE_INQUIET;
}

void TGameHistory::aniGradientFinish() {
    imgVoleur->visible = true;
    aniVoleur->start();
    aniVoleurDescend->start();
}

void TGameHistory::aniVoleurDescendFinish() {
    lblHistory->text = "...";
    CalloutRectangle2->visible = true;
    aniVol->start();
}

void TGameHistory::aniVolProcess() {
    Layout1->scale.y = Layout1->scale.x;
}

void TGameHistory::aniVolFinish() {
    CalloutRectangle2->visible = false;
    aniVoleurRemonte->start();
}

void TGameHistory::aniVoleurRemonteFinish() {
    lblHistory->text = TEXTE_FIN;
    lblPlay->text = "START";
    imgVoleur->visible = false;
    aniVoleur->stopAtCurrent();
}
