// The bonus stage's collisions and its end: a cloud touched, the time up with too few gold items, or the
// run won with the zone's flag; the result box, its "Ok" button and the bonus layer itself.
#include <cmath>
#include "app/TfMain.h"
#include "engine/effects.h"

namespace {

// Strict comparisons mean boxes that only share an edge do not overlap: a at x 0 width 10 and b at
// x 10 give 10 < 10 false.
bool chevauche(float ax, float ay, float aw, float ah, float bx, float by, float bw, float bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// Adds an opacity fade as a child of the target and returns it so that callers can set its delay,
// type, loop and finish handler.
eng::FloatAnimation* fondu(eng::Node& cible, float de, float a, float duree) {
    auto* animation = cible.add<eng::FloatAnimation>();
    animation->propertyName = "Opacity";
    animation->startValue = de;
    animation->stopValue = a;
    animation->duration = duree;
    animation->interpolation = eng::Interpolation::Sinusoidal;
    return animation;
}

eng::Label* etiquette(eng::Node& parent, const char* nom, float taille) {
    auto* label = parent.add<eng::Label>();
    label->name = nom;
    label->fontSize = taille;
    label->color = eng::colors::White;
    label->textAlign = eng::TextAlign::Center;
    return label;
}

}  // namespace

void TfMain::construireCoucheBonus() {
    imgReady = layBonus->add<eng::Image>();
    imgReady->name = "imgReady";
    imgGo = layBonus->add<eng::Image>();
    imgGo->name = "imgGo";
    // Both titles share one size and are centred in the bonus layer.
    for (eng::Image* titre : {imgReady, imgGo}) {
        titre->setBitmap(imageOptionnelle(titre == imgReady ? "ready" : "go"));
        titre->width = 460;
        titre->height = 132;
        titre->align = eng::Align::Center;
        titre->hitTest = false;
    }
    // Go stays hidden until aniGo fades it in.
    imgGo->opacity = 0;
    // Ready waits 1 second, then fades out over 3; its finish handler starts aniGo.
    aniReady = fondu(*imgReady, 1, 0, 3);
    aniReady->delay = 1;
    aniReady->animationType = eng::AnimationType::Out;
    aniReady->onFinish = [this](eng::Animation&) { aniReadyFinish(); };
    // Go fades in over 1 second; aniGoFinish then hides it and starts the loop.
    aniGo = fondu(*imgGo, 0, 1, 1);
    aniGo->animationType = eng::AnimationType::InOut;
    aniGo->onFinish = [this](eng::Animation&) { aniGoFinish(); };

    lblMessageBonus = etiquette(*layBonus, "lblMessageBonus", 16);
    lblMessageBonus->align = eng::Align::Bottom;
    lblMessageBonus->height = 30;
    lblMessageBonus->text = texteMessageBonus;
    lblMessageBonus->add<eng::ShadowEffect>();
    // The message blinks from 1 to 0 over 2 seconds without end, until verifierFinBonus or
    // libererBonus stops it.
    aniLblMessageBonus = fondu(*lblMessageBonus, 1, 0, 2);
    aniLblMessageBonus->animationType = eng::AnimationType::InOut;
    aniLblMessageBonus->loop = true;

    rectangleBonusFin = layBonus->add<eng::Rectangle>();
    rectangleBonusFin->name = "rectangleBonusFin";
    rectangleBonusFin->width = 400;
    rectangleBonusFin->height = 250;
    rectangleBonusFin->align = eng::Align::Center;
    rectangleBonusFin->fill.color = 0xFF615F5F;
    rectangleBonusFin->opacity = 0.9f;
    // The result box stays hidden until terminerBonus fills it in and shows it.
    rectangleBonusFin->visible = false;
    lblFinBonus = etiquette(*rectangleBonusFin, "lblFinBonus", 14);
    lblFinBonus->position = {0, 10};
    lblFinBonus->width = 400;
    lblFinBonus->height = 60;
    lblFinBonus->wordWrap = true;
    imgFinBonus = rectangleBonusFin->add<eng::Image>();
    imgFinBonus->name = "imgFinBonus";
    // 168 is (400 - 64) / 2, so the 64-pixel image is centred across the 400-pixel box.
    imgFinBonus->position = {168, 80};
    imgFinBonus->width = imgFinBonus->height = 64;
    btnFinBonus = rectangleBonusFin->add<eng::Rectangle>();
    btnFinBonus->name = "btnFinBonus";
    // 150 is (400 - 100) / 2, which centres the button, and its bottom at 235 stays inside the
    // 250-pixel box.
    btnFinBonus->position = {150, 195};
    btnFinBonus->width = 100;
    btnFinBonus->height = 40;
    btnFinBonus->fill.color = 0xFF2CA5BE;
    btnFinBonus->xRadius = btnFinBonus->yRadius = 5;
    auto* ok = etiquette(*btnFinBonus, "lblOk", 16);
    ok->text = "Ok";
    ok->align = eng::Align::Client;
    // The label lets clicks through, so they reach btnFinBonus's onClick.
    ok->hitTest = false;
    btnFinBonus->onClick = [this](eng::Node&) { btnFinBonusClick(); };
    glowEffectJoypadBonus = btnFinBonus->add<eng::GlowEffect>();
    // terminerBonus turns the glow on only when the joypad is in use.
    glowEffectJoypadBonus->enabled = false;
}

std::string TfMain::testerCollisionsBonus() {
    // The hero's box is the hitbox offset from joueurBonus's position by the hitbox's left and
    // top.
    const float mx = joueurBonus->position.x + static_cast<float>(levelInfo.playerHitBox.left);
    const float my = joueurBonus->position.y + static_cast<float>(levelInfo.playerHitBox.top);
    const auto mw = static_cast<float>(levelInfo.playerHitBox.width), mh = static_cast<float>(levelInfo.playerHitBox.height);
    std::string resultat;
    for (const auto& [nuage, vitesse] : listeEnnemisBonus) {
        const eng::PointF p = nuage->position;
        // A cloud's box is shrunk by 10 pixels on each side and 15 above and below; a 100 by 60
        // cloud at (200, 50) is tested as 80 by 30 at (210, 65).
        if (chevauche(mx, my, mw, mh, p.x + 10, p.y + 15, nuage->width - 20, nuage->height - 30)) {
            resultat = "cloud";
            break;
        }
    }
    // Gold is tested even when a cloud was found, so that a catch can replace the cloud result.
    for (eng::Image* or_ : listeBonusOrBonus) {
        if (chevauche(mx, my, mw, mh, or_->position.x, or_->position.y, or_->width, or_->height)) {
            // A catch wins over a cloud met in the same frame.
            or_->position.x = layZoneJeu->width + 5 + static_cast<float>(aleaBonus.nextInt(500));
            or_->position.y =
                static_cast<float>(aleaBonus.nextInt(static_cast<int>(std::lround(layZoneJeu->height - 14))));
            // Only the first item overlapping is caught, so at most one gold counts per frame.
            return "gold";
        }
    }
    return resultat;
}

bool TfMain::verifierFinBonus() {
    // Time up is checked first; on that frame no collision is tested and the blinking message
    // freezes at its current opacity.
    if (chronoAZero) {
        aniLblMessageBonus->stopAtCurrent();
        return true;
    }
    const std::string touche = testerCollisionsBonus();
    // A cloud ends the run at once, while a gold catch only adds to the count and lets the run go
    // on.
    if (touche == "cloud") {
        if (progress.sons) jouerSon(mpJoueurMeurt, VOLUME_EFFET);
        return true;
    }
    if (touche == "gold") {
        if (progress.sons) jouerSon(MediaBonusDiamant, VOLUME_EFFET);
        nbBonusOr += 1;
    }
    return false;
}

void TfMain::terminerBonus() {
    // Removing each sheet freezes the gold on its current frame, and deplacerOrBonus then finds no
    // sheet to restart.
    for (eng::Image* or_ : listeBonusOrBonus) {
        if (auto* feuille = or_->firstChildOfType<eng::BitmapListAnimation>()) {
            feuille->stopAtCurrent();
            or_->removeChild(feuille);
        }
    }
    // With the loop stopped, boucleBonus no longer runs, so terminerBonus is reached once per run.
    tGameloop.setEnabled(false);
    tFPS.setEnabled(false);
    if (progress.musiques) MediaMusique.stop();
    imgFinBonus->visible = false;
    // The end came either from the time or from a cloud, so chronoAZero false means a cloud; time
    // up with gold still missing is a loss, otherwise a win.
    if (!chronoAZero) {
        lblFinBonus->text = "You touched a cloud.\r\nTry again...";
    } else if (orBonusManquant) {
        lblFinBonus->text = "Not enough gold diamond.\r\nTry again...";
    } else {
        if (progress.sons) jouerSon(mpGetConsole, VOLUME_EFFET);
        lblFinBonus->text = "You won the bonus !\r\nWell done !";
        // The lowered name is matched against six names; a name that matches none still shows the
        // win but sets no flag.
        const std::string bonus = eng::toLower(progress.nomNiveauBonus);
        if (bonus == "bonusnes") progress.aNesBonus = true;
        else if (bonus == "bonusms") progress.aMSBonus = true;
        else if (bonus == "bonuspc") progress.aPCBonus = true;
        else if (bonus == "bonusmd") progress.aMDBonus = true;
        else if (bonus == "bonussnes") progress.aSNESBonus = true;
        else if (bonus == "bonussupergraphx") progress.aSuperBonus = true;
        imgFinBonus->visible = true;
    }
    // setBitmap can change the size, so the 64-pixel size is set again just after.
    imgFinBonus->setBitmap(tileSet ? tileSet : imageOptionnelle(""));
    imgFinBonus->width = imgFinBonus->height = 64;
    rectangleBonusFin->visible = true;
    // The glow shows the joypad player which control the button is.
    glowEffectJoypadBonus->enabled = input.bindings.useJoypad;
}

void TfMain::btnFinBonusClick() {
    libererBonus();
    rectangleBonusFin->visible = false;
    // Back on the map: the stage's prize is saved now, not only at the end of the next zone, so a player who
    // stops here keeps it.
    sauvegarderPartie(progress.playerName);
    afficherStage(TStage::map);
}

void TfMain::libererBonus() {
    for (eng::Image* or_ : listeBonusOrBonus) layZoneJeu->removeChild(or_);
    listeBonusOrBonus.clear();
    for (auto& [nuage, vitesse] : listeEnnemisBonus) layZoneJeu->removeChild(nuage);
    listeEnnemisBonus.clear();
    // Each pointer is checked because libererBonus can run before construireCoucheBonus has built
    // the layer.
    if (aniReady) aniReady->stopAtCurrent();
    if (aniGo) aniGo->stopAtCurrent();
    if (aniLblMessageBonus) aniLblMessageBonus->stopAtCurrent();
    if (layBonus) layBonus->visible = false;
    if (rectangleBonusFin) rectangleBonusFin->visible = false;
    // The parallax strips are detached from their parents and the list is emptied, so the next
    // level must build its own.
    for (TScrolling* bande : listeScrollings) {
        if (eng::Node* parent = bande->parent()) parent->removeChild(bande);
    }
    listeScrollings.clear();
}
