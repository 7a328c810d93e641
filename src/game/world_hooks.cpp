// The world's shared pieces built once with the window (the bubble's label, the enemy health bar, the
// explosion, the hurt glow, the teleport fade, the flying machine, the bonus layer) and their callbacks.
#include "app/TfMain.h"
#include "engine/effects.h"
#include "screens/TfStore.h"

namespace {

// Sets the node's name and returns the same pointer, so a freshly added child can be named inside
// the assignment that keeps it.
template <class T>
T* nomme(T* noeud, const char* nom) {
    noeud->name = nom;
    return noeud;
}

}  // namespace

// Builds the shared nodes and wires their callbacks; the last steps chain this module's cleanup
// onto the level-clear hook and register its state-dump sections.
void TfMain::creerInteractions() {
    lblInfoSpecial = nomme(recInfoSpecial->add<eng::Label>(), "lblInfoSpecial");
    lblInfoSpecial->color = eng::colors::White;
    lblInfoSpecial->textAlign = eng::TextAlign::Center;
    lblInfoSpecial->wordWrap = true;
    lblInfoSpecial->position = {10, 5};
    recInfoSpecial->width = 120;
    recInfoSpecial->height = 56;
    recInfoSpecial->opacity = 0.8f;
    // The night blue of the head-up display's plates: the white message reads over sky, snow and lava alike.
    recInfoSpecial->fill.color = 0xFF101828;
    recInfoSpecial->xRadius = recInfoSpecial->yRadius = 10;
    // The label sits 10 in from the left and 5 down, so it is 20 narrower and 10 shorter than its
    // plate: 100 by 46 for the 120 by 56 plate.
    lblInfoSpecial->width = recInfoSpecial->width - 20;
    lblInfoSpecial->height = recInfoSpecial->height - 10;

    // The values run downward, from 600 to 10 over 1.5 seconds with sinusoidal out easing.
    aniPixel->startValue = 600;
    aniPixel->stopValue = 10;
    aniPixel->duration = 1.5f;
    aniPixel->interpolation = eng::Interpolation::Sinusoidal;
    aniPixel->animationType = eng::AnimationType::Out;

    aniGoto = nomme(layZoneJeu->add<eng::FloatAnimation>(), "aniGoto");
    aniGoto->propertyName = "Opacity";
    aniGoto->duration = 0.3f;
    aniGoto->onFinish = [this](eng::Animation&) { aniGotoFinish(); };

    // The hurt glow lives on the hero image, which stays the same from level to level.
    auto* glow = nomme(joueur->add<eng::InnerGlowEffect>(), "effetTouche");
    glow->glowColor = eng::colors::White;
    glow->softness = 2;
    glow->opacity = 0.9f;
    // The glow starts disabled, and oublierNiveauInteractions disables it again, so a hit taken at
    // the end of one level shows no glow in the next.
    glow->enabled = false;
    effetTouche = glow;

    // The enemy health bar hangs from the root rather than from a level container, and is recorded
    // in noeudsFenetre_.
    recEnergieEnnemi = nomme(engine.root().add<eng::Rectangle>(), "recEnergieEnnemi");
    recEnergieEnnemi->width = 40;
    recEnergieEnnemi->height = 10;
    recEnergieEnnemi->xRadius = recEnergieEnnemi->yRadius = 2.5f;
    recEnergieEnnemi->visible = false;
    recEnergieEnnemi->hitTest = false;
    recMarqueurEnergieEnnemi = nomme(recEnergieEnnemi->add<eng::Rectangle>(), "recMarqueurEnergieEnnemi");
    recMarqueurEnergieEnnemi->fill.color = 0xFF2D5F9D;
    recMarqueurEnergieEnnemi->position = {2, 2};
    // The marker starts at half of the bar's 40 width, inset by 2; the state dump reports this
    // width as the bar's marker value.
    recMarqueurEnergieEnnemi->width = 20;
    recMarqueurEnergieEnnemi->height = 8;
    noeudsFenetre_.push_back(recEnergieEnnemi);

    aniExplosion = nomme(iExplosion->add<eng::BitmapListAnimation>(), "aniExplosion");
    aniExplosion->animationBitmap = imageOptionnelle("explosion");
    // Nine frames over 0.6 seconds is about 67 ms per frame.
    aniExplosion->animationCount = 9;
    aniExplosion->duration = 0.6f;
    aniExplosion->onFinish = [this](eng::Animation&) { aniExplosionFinish(); };
    iExplosion->hitTest = false;

    joueurBonus->width = 61;
    joueurBonus->height = 50;
    auto* helice = joueurBonus->add<eng::BitmapListAnimation>();
    helice->animationBitmap = imageOptionnelle("joueurbonus");
    helice->animationCount = 4;
    // Four propeller frames in 0.2 seconds, looping: 50 ms per frame.
    helice->duration = 0.2f;
    helice->loop = true;

    construireCoucheBonus();

    frmStore->onArticle = [this](const std::string& cle) { preparerAchat(cle); };
    frmStore->onBuy = [this] { frmStorebtnBuyClick(); };
    frmStore->onBack = [this] { frmStorebtnForgeBackClick(); };
    // Each shop tile's first image gets the bitmap named after that image node; tiles without an
    // image are skipped.
    for (eng::Rectangle* tuile : frmStore->layArticle) {
        if (auto* image = tuile->firstChildOfType<eng::Image>()) image->setBitmap(imageOptionnelle(image->name));
    }

    tEnnemiTouche.onTimer = [this] { tEnnemiToucheTimer(); };
    tEnnemiTouche.setInterval(progress.tEnnemiToucheDelais);
    onDeplacerEnnemiFinish = [this](eng::FloatAnimation& a) { DeplacerEnnemiFinish(a); };
    onFinChuteBaril = [this](eng::FloatAnimation& a) { finChuteBaril(a); };
    preparerNiveauBonus = [this] { preparerBonus(); };
    // The previous handler is captured by value and called first, so earlier cleanups still run;
    // assigning a plain lambda here would drop them.
    onNiveauEfface = [this, avant = onNiveauEfface] {
        if (avant) avant();
        oublierNiveauInteractions();
    };
    // Guarded by a static flag, so calling creerInteractions again builds nodes but never
    // registers the dump sections twice.
    enregistrerEtatInteractions();
}

// Whatever the old level left running goes: nothing of it may act in the next one.
void TfMain::oublierNiveauInteractions() {
    tEnnemiTouche.setEnabled(false);
    objetAArreter.reset();
    animationAArreter.clear();
    recEnergieEnnemi->visible = false;
    // The bar goes back under the root it was created under, leaving whatever node a level
    // attached it to.
    recEnergieEnnemi->setParent(&engine.root());
    BarilExplosionEnCours = false;
    // The explosion is stopped where it stands and its finish handler is called by hand, so
    // aniExplosionFinish still runs even though the animation never reached its end.
    aniExplosion->stopAtCurrent();
    aniExplosionFinish();
    recInfoSpecial->visible = false;
    recInfoSpecial->setParent(layZoneJeu);
    destinationBulle.clear();
    bulleDemandeConsole = false;
    lblInfoSpecial->text.clear();
    aniGoto->stopAtCurrent();
    joueur->opacity = 1;
    if (effetTouche) effetTouche->enabled = false;
    fermerBoutique();
    libererBonus();
}
