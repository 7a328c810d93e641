// The gameplay's screens and animations: the pause sign with its four option icons, the game-over screen,
// the plane cross-fades, the dust, the sparkle, and the wiring of timers, animation ends and keys.
#include "app/TfMain.h"
#include "screens/menu_widgets.h"

namespace {

// Builds an Opacity animation from `de` to `a` over `duree` seconds as a child of `cible` and
// returns it unstarted, so the caller keeps the pointer and starts it later.
eng::FloatAnimation* animationOpacite(eng::Node& cible, const char* nom, float de, float a, float duree) {
    auto* animation = cible.add<eng::FloatAnimation>();
    animation->name = nom;
    animation->propertyName = "Opacity";
    animation->startValue = de;
    animation->stopValue = a;
    animation->duration = duree;
    return animation;
}

// A gold glow that shows while the mouse is over the node.
void lueurAuSurvol(eng::Node& cible) {
    // The glow is created switched off and only the two mouse handlers toggle it; the lambdas keep
    // the effect's pointer, and assigning them replaces any onMouseEnter or onMouseLeave the node
    // already had.
    auto* lueur = cible.add<eng::GlowEffect>();
    lueur->glowColor = 0xFFFFD700;
    lueur->softness = 0.8f;
    lueur->opacity = 1;
    lueur->enabled = false;
    cible.onMouseEnter = [lueur](eng::Node&) { lueur->enabled = true; };
    cible.onMouseLeave = [lueur](eng::Node&) { lueur->enabled = false; };
}

}  // namespace

// The order matters: construirePause fills imgMusics, imgSound, imgJoypad and imgFPS, and
// brancherEvenementsJeu sets handlers on aniPoussiere, aniParticuleBonus and the plane fades,
// which only exist once construireAnimationsJeu has run.
void TfMain::creerInterfaceJeu() {
    construireHUD();
    construirePause();
    construireGameOver();
    construireAnimationsJeu();
    brancherEvenementsJeu();
}

void TfMain::construirePause() {
    imgPause->setBitmap(imageOptionnelle("pause"));
    imgPause->width = imgPause->height = 64;
    imgPause->align = eng::Align::Center;
    recMenuPause->width = 270;
    recMenuPause->height = 64;
    recMenuPause->position = {-103, 68};
    recMenuPause->fill.kind = eng::FillKind::Solid;
    recMenuPause->fill.color = 0xFF2CA5BE;
    recMenuPause->strokeColor = 0xFF03739E;
    recMenuPause->strokeThickness = 5;
    recMenuPause->xRadius = recMenuPause->yRadius = 5;
    // `image` is a reference to the TfMain member pointer, so assigning `icone.image` in the loop
    // fills imgMusics, imgSound, imgJoypad and imgFPS themselves.
    struct Icone { eng::Image*& image; const char* nom; void (TfMain::*clic)(); };
    const Icone icones[] = {{imgMusics, "pause_musique", &TfMain::imgMusicsClick},
                            {imgSound, "pause_son", &TfMain::imgSoundClick},
                            {imgJoypad, "pause_manette", &TfMain::imgJoypadClick},
                            {imgFPS, "pause_fps", &TfMain::imgFPSClick}};
    // Each icon is 60 wide and the step is 65: the icons start at x = 5, 70, 135 and 200, and the
    // last one ends at 260 inside the 270-wide strip.
    float x = 5;
    for (const Icone& icone : icones) {
        icone.image = recMenuPause->add<eng::Image>();
        icone.image->name = icone.nom;
        icone.image->setBitmap(imageOptionnelle(icone.nom));
        icone.image->position = {x, 5};
        icone.image->width = 60;
        icone.image->height = 54;
        lueurAuSurvol(*icone.image);
        // Added after the glow, this grey fill is the FillRGBEffect that griserIcone and
        // basculerGrisIcone find with firstChildOfType; it starts off, so every option first shows
        // as on.
        auto* gris = icone.image->add<eng::FillRGBEffect>();
        gris->color = 0xFF808080;
        gris->enabled = false;
        // The member-function pointer is copied out because `icone` refers into a local array that
        // is gone when the click fires.
        const auto clic = icone.clic;
        icone.image->onClick = [this, clic](eng::Node&) { (this->*clic)(); };
        x += 65;
    }
    imgJoypad->visible = true;
    // The gamepad highlight starts on the music icon; basculerPause moves it back there whenever
    // it was moved to another icon.
    glowEffectJoypad = menu::creerSurbrillanceManette(*imgMusics);
}

void TfMain::construireGameOver() {
    imgGameover = layGameOver->add<eng::Image>();
    imgGameover->name = "imgGameover";
    imgGameover->setBitmap(imageOptionnelle("gameover"));
    imgGameover->width = 514;
    imgGameover->height = 198;
    imgGameover->align = eng::Align::Center;
    // The strip hangs below the artwork: aligned to its bottom with a bottom margin of -80.
    auto* bande = imgGameover->add<eng::Layout>();
    bande->name = "layBtnBackToMenu";
    bande->height = 75;
    bande->align = eng::Align::Bottom;
    bande->margins.bottom = -80;
    btnBackToMenu = bande->add<eng::Rectangle>();
    btnBackToMenu->name = "btnBackToMenu";
    btnBackToMenu->width = 279;
    btnBackToMenu->height = 60;
    btnBackToMenu->align = eng::Align::Center;
    btnBackToMenu->margins.top = 5;
    btnBackToMenu->xRadius = btnBackToMenu->yRadius = 10;
    btnBackToMenu->fill.kind = eng::FillKind::LinearGradient;
    btnBackToMenu->fill.stops = {{0xFF2CA5BE, 0}, {0xFF03739E, 1}};
    btnBackToMenu->strokeColor = 0xFFFFFFFF;
    btnBackToMenu->strokeThickness = 2;
    lueurAuSurvol(*btnBackToMenu);
    auto* libelle = btnBackToMenu->add<eng::Label>();
    libelle->name = "lblBackToMenu";
    libelle->text = "Back to menu";
    libelle->fontSize = 22;
    libelle->color = eng::colors::White;
    libelle->align = eng::Align::Client;
    libelle->textAlign = eng::TextAlign::Center;
    // With hit testing off the label lets the mouse through to the rectangle, so the button's
    // click and hover glow work over the text too.
    libelle->hitTest = false;
    btnBackToMenu->onClick = [this](eng::Node&) { btnBackToMenuClick(); };
}

void TfMain::construireAnimationsJeu() {
    // The values are read from progress.opacity now; commencerFonduPlan rewrites aniBasculePlan2's
    // stop and aniBasculePlan1's start before each switch, so an opacity changed later still
    // applies to them.
    aniBasculePlan2 = animationOpacite(*layNiveau, "aniBasculePlan2", 1.0f, progress.opacity, 0.2f);
    aniBasculePlan1 = animationOpacite(*layNiveau, "aniBasculePlan1", progress.opacity, 1.0f, 0.2f);
    aniApercuPlan = animationOpacite(*layNiveau, "aniApercuPlan", 1.0f, progress.opacity, 0.2f);
    aniPoussiere = joueurPoussiere->add<eng::BitmapListAnimation>();
    aniPoussiere->name = "aniPoussiere";
    // The sparkle grows its width from 0 to 32 over 0.3 s, easing out on a sine curve, so it
    // widens fast and then slows.
    aniParticuleBonus = iParticuleBonus->add<eng::FloatAnimation>();
    aniParticuleBonus->name = "aniParticuleBonus";
    aniParticuleBonus->propertyName = "Width";
    aniParticuleBonus->startValue = 0;
    aniParticuleBonus->stopValue = 32;
    aniParticuleBonus->duration = 0.3f;
    aniParticuleBonus->interpolation = eng::Interpolation::Sinusoidal;
    aniParticuleBonus->animationType = eng::AnimationType::Out;
    iParticuleBonus->setBitmap(imageOptionnelle("particulebonus"));
}

void TfMain::brancherEvenementsJeu() {
    tGameloop.onTimer = [this] { tGameloopTimer(); };
    tInvincible.onTimer = [this] { tInvincibleTimer(); };
    tCourt.onTimer = [this] { tCourtTimer(); };
    tPeutCourir.onTimer = [this] { tPeutCourirTimer(); };
    aniPlayer->onFinish = [this](eng::Animation&) { aniPlayerFinish(); };
    aniPoussiere->onFinish = [this](eng::Animation&) { aniPoussiereFinish(); };
    aniParticuleBonus->onProcess = [this](eng::Animation&) { aniParticuleBonusProcess(); };
    aniParticuleBonus->onFinish = [this](eng::Animation&) { aniParticuleBonusFinish(); };
    // All three fades share one handler that copies layNiveau's opacity onto layDecorDevant each
    // frame, so the front decor fades with the front plane; only the two plane switches get finish
    // handlers.
    aniBasculePlan1->onProcess = [this](eng::Animation&) { aniBasculePlanProcess(); };
    aniBasculePlan2->onProcess = [this](eng::Animation&) { aniBasculePlanProcess(); };
    aniApercuPlan->onProcess = [this](eng::Animation&) { aniBasculePlanProcess(); };
    aniBasculePlan1->onFinish = [this](eng::Animation&) { aniBasculePlan1Finish(); };
    aniBasculePlan2->onFinish = [this](eng::Animation&) { aniBasculePlan2Finish(); };
    // A single key handler is split by the event's down flag.
    engine.onKey = [this](const eng::KeyEvent& e) {
        if (e.down) FormKeyDown(e);
        else FormKeyUp(e);
    };
    engine.onText = [this](const std::string& texte) { menuTexteTape(texte); };
    engine.onMouse = [this](const eng::MouseEvent& e) {
        // Only button presses skip the intro; moves and releases are ignored.
        if (e.kind == eng::MouseEvent::Down) passerIntro();
    };
}
