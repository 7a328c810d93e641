// The barrel launcher: one barrel at a time falls from the launcher and explodes where it lands,
// which lets the next frame drop the next one.
#include "app/TfMain.h"

// Without a launcher or an enemy container no barrel is made and BarilExplosionEnCours is cleared,
// so declencherBaril tries again next frame; otherwise the flag stays set until tuerEnnemi sees
// this barrel explode.
void TfMain::lancerBaril(eng::Image* lanceur, int tuiles, float duree) {
    if (!lanceur || !recEnnemi) {
        BarilExplosionEnCours = false;
        return;
    }
    auto* baril = recEnnemi->add<TImageElement>();
    baril->opacity = lanceur->opacity;
    baril->name = "ennemiBaril" + lanceur->name + "_1";
    baril->hitTest = false;
    auto* feuille = baril->add<eng::BitmapListAnimation>();
    feuille->animationBitmap = imageOptionnelle("barilExplose");
    feuille->animationCount = 1;
    feuille->duration = 1.0f;
    feuille->loop = true;
    feuille->start();
    const int largeur = feuille->animationBitmap->width(), hauteur = feuille->animationBitmap->height();
    baril->element.genre = GenreElement::ennemi;
    baril->element.hitBox = IntRect{0, 0, largeur, hauteur};
    baril->width = static_cast<float>(largeur);
    baril->height = static_cast<float>(hauteur);
    lanceur->bringToFront();
    // pvCode::baril makes a touch cost degatsBaril in blesserJoueur, and it is the value
    // tuerEnnemi checks to let the next barrel fall.
    baril->element.pv = pvCode::baril;
    baril->position = {lanceur->position.x + 32, lanceur->position.y + 32};
    auto* chute = baril->add<eng::FloatAnimation>();
    chute->propertyName = "Position.Y";
    chute->startValue = baril->position.y;
    // It falls from 32 pixels below the launcher's top to `tuiles` tiles below it: with
    // declencherBaril's 6 tiles and a TileSize of 32, that is 192 pixels under the launcher.
    chute->stopValue = lanceur->position.y + static_cast<float>(tuiles * levelInfo.TileSize);
    chute->duration = duree;
    chute->interpolation = eng::Interpolation::Sinusoidal;
    chute->animationType = eng::AnimationType::In;
    chute->onFinish = [this](eng::Animation& fin) {
        // While effacementEnCours is set, the landing starts no explosion.
        if (!effacementEnCours) finChuteBaril(static_cast<eng::FloatAnimation&>(fin));
    };
    chute->start();
}

void TfMain::finChuteBaril(eng::FloatAnimation& chute) {
    auto* baril = dynamic_cast<TImageElement*>(chute.parent());
    if (!baril) return;
    // On landing the box grows to 48 x 48, and tuerEnnemi sizes the explosion from it before the
    // barrel is freed and removed.
    baril->width = 48;
    baril->height = 48;
    baril->element.hitBox = IntRect{0, 0, 48, 48};
    tuerEnnemi(baril, true);
}
