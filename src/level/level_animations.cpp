// Building the movements the level files describe: property animations of platforms and enemies, and the
// two rotations of a turning platform. Enemy animations end in the enemy code's turnaround or barrel landing.
#include <cmath>
#include "app/TfMain.h"
#include "level/animation_description.h"

// Each call adds one FloatAnimation; an "xy" description recurses once for its vertical twin,
// which leaves two sibling animations on the same image.
void TfMain::CreerAnimation(const std::string& animation, eng::Image& parent, bool ennemi, bool aleatoire,
                            bool exploseFin) {
    const auto d = parseAnimationDescription(animation);
    if (!d || d->property == AnimatedProperty::unknown) return;   // "none", malformed, or no property to move
    auto* a = parent.add<eng::FloatAnimation>();
    // Only the image's first child animation sets the element's movement, so the twin added for
    // "xy" leaves it horizontal.
    if (ElementJeu* element = elementDe(parent); element && parent.child(0) == a) {
        element->mouvement = d->property == AnimatedProperty::x || d->property == AnimatedProperty::xy
                                 ? MouvementElement::horizontal
                             : d->property == AnimatedProperty::y ? MouvementElement::vertical
                                                                  : MouvementElement::autre;
    }
    a->loop = d->loop;
    a->autoReverse = d->autoReverse;
    a->interpolation = d->interpolation;
    a->animationType = d->easing;
    a->duration = static_cast<float>(d->duration);
    // When the description has an eighth field, its delay replaces the random one.
    if (aleatoire) a->delay = static_cast<float>(engine.random().range(0, 5));
    if (d->delay) a->delay = static_cast<float>(*d->delay);
    const float tile = static_cast<float>(levelInfo.TileSize);
    switch (d->property) {
    case AnimatedProperty::x:
    case AnimatedProperty::xy:
        a->propertyName = "Position.X";
        a->startValue = parent.position.x;
        // The amount counts tiles: with a TileSize of 32 and an amount of -5, x runs from the
        // placed position to 160 pixels left of it.
        a->stopValue = a->startValue + d->amount * tile;
        break;
    case AnimatedProperty::y:
        a->propertyName = "Position.Y";
        a->startValue = parent.position.y;
        a->stopValue = a->startValue + d->amount * tile;
        break;
    case AnimatedProperty::opacity:
    case AnimatedProperty::rotation:
        a->propertyName = d->property == AnimatedProperty::opacity ? "Opacity" : "RotationAngle";
        a->startValue = 0;
        a->stopValue = static_cast<float>(d->amount);
        // Opacity and rotation overwrite both delays set above with a random multiple of 0.5 drawn
        // from range(0, 4).
        a->delay = 0.5f * static_cast<float>(engine.random().range(0, 4));
        if (d->property == AnimatedProperty::rotation) ennemi = false;   // a spinning enemy never turns round
        break;
    case AnimatedProperty::unknown:
        break;
    }
    // The twin is built with aleatoire false, and its description carries no delay.
    if (d->property == AnimatedProperty::xy) CreerAnimation(d->verticalTwin, parent, ennemi, false, exploseFin);
    if (ennemi) {
        const ElementJeu* element = elementDe(parent);
        // Hit points are rounded before they are compared with the pvCode values, so barrels and
        // rising water are told apart from ordinary enemies.
        const int pv = element ? static_cast<int>(std::lround(element->pv)) : 0;
        if (pv == pvCode::baril) {
            // Calls go through the stored function objects and are skipped while effacementEnCours
            // is set, so an animation that ends during a level clear does nothing.
            a->onFinish = [this](eng::Animation& fin) {
                if (!effacementEnCours && onFinChuteBaril) onFinChuteBaril(static_cast<eng::FloatAnimation&>(fin));
            };
        } else if (pv != pvCode::eauMontante) {
            a->onFinish = [this](eng::Animation& fin) {
                if (!effacementEnCours && onDeplacerEnnemiFinish)
                    onDeplacerEnnemiFinish(static_cast<eng::FloatAnimation&>(fin));
            };
        }
    }
    a->start();
}

// The image is put inside a new pivot layout placed where the image was, and then moved to its
// offset scaled by SCALE_REFERENCE: an offset of 10 becomes 25 whatever the display's SCALE is.
void TfMain::CreerAnimationTournante(const std::string& animation, eng::Image& image) {
    const auto d = parseTurningDescription(animation);
    // With no parent there is nowhere to add the pivot, so the description is ignored.
    if (!d || !image.parent()) return;
    auto* pivot = image.parent()->add<eng::Layout>();
    pivot->hitTest = false;
    pivot->position = image.position;
    image.setParent(pivot);
    image.position = {static_cast<float>(d->offsetX * SCALE_REFERENCE),
                      static_cast<float>(d->offsetY * SCALE_REFERENCE)};
    auto rotation = [&](eng::Node& target, float from, float to) {
        auto* a = target.add<eng::FloatAnimation>();
        a->propertyName = "RotationAngle";
        a->loop = d->loop;
        a->autoReverse = d->autoReverse;
        a->interpolation = d->interpolation;
        a->animationType = d->easing;
        a->duration = static_cast<float>(d->duration);
        a->delay = static_cast<float>(d->delay);
        a->startValue = from;
        a->stopValue = to;
        return a;
    };
    // The platform circles the pivot while its own counter-rotation keeps the picture level.
    auto* autourDuPivot = rotation(*pivot, static_cast<float>(d->startAngle), static_cast<float>(d->stopAngle));
    // The angles are equal and opposite: the pivot turning from 0 to 90 turns the image from 0 to
    // -90, so its net angle stays 0 as it travels around.
    auto* surPlace = rotation(image, -static_cast<float>(d->startAngle), -static_cast<float>(d->stopAngle));
    autourDuPivot->start();
    surPlace->start();
}
