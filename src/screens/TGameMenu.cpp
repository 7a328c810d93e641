// The main menu frame's scenery and its title sequence: the moving background, the turning balls, the title
// that fades in, rises, turns and ripples, the runner that crosses the bottom, and the five buttons.
#include "screens/TGameMenu.h"
#include <ctime>
#include "app/TfMain.h"

namespace {

// Adds a FloatAnimation as a child of cible with its property path, range, duration, curve and
// direction, and returns it unstarted so the caller can add looping, reversing or handlers.
eng::FloatAnimation* animation(eng::Node& cible, const char* nom, const char* propriete, float de, float vers,
                               float duree, eng::Interpolation courbe, eng::AnimationType sens) {
    auto* a = cible.add<eng::FloatAnimation>();
    a->name = nom;
    a->propertyName = propriete;
    a->startValue = de;
    a->stopValue = vers;
    a->duration = duree;
    a->interpolation = courbe;
    a->animationType = sens;
    return a;
}

// tm_year counts years since 1900, so 1900 is added back to get the calendar year; localtime_r
// fills the local tm instead of shared static storage. The year is read once, when the "Pemtrax"
// label is built.
std::string anneeCourante() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm date{};
    localtime_r(&maintenant, &date);
    return std::to_string(date.tm_year + 1900);
}

}  // namespace

// options is bound by reference, so every panel edits the caller's Settings directly and that
// object must outlive this frame. The scenery is built before the buttons and the panels.
TGameMenu::TGameMenu(Settings& optionsFenetre) : options(optionsFenetre) {
    name = "frmGameMenu";
    align = eng::Align::Contents;
    visible = false;
    construireFond();
    construireMenu();
    construirePanneauJouer();
    construireCredits();
    construireHallOfFame();
    construireOptions();
}

void TGameMenu::construireFond() {
    recFond = add<TFondMenu>();
    // Runs the gradient mix from 0 to 1 over 5 s and back, endlessly; initialiser starts it.
    aniFond = animation(*recFond, "aniFond", "Gradient.Mix", 0, 1, 5, eng::Interpolation::Linear, eng::AnimationType::In);
    aniFond->autoReverse = true;
    aniFond->loop = true;

    Viewport3D1 = add<TDecorationBoules>();
    Viewport3D1->width = 560;
    Viewport3D1->height = 330;
    Viewport3D1->align = eng::Align::Center;
    Viewport3D1->margins.bottom = 120;
    // These alias the decoration's own animations, so starting or stopping them here drives the
    // balls.
    aniMenu1 = Viewport3D1->rotationX;
    aniMenu2 = Viewport3D1->rotationZ;
    FloatAnimation = Viewport3D1->rotationsBoules;

    imgTitre = add<eng::Image>();
    imgTitre->name = "imgTitre";
    imgTitre->hitTest = false;
    imgTitre->rotationCenter = {0.5f, 0.5f};
    // The ripple stays off until the title has finished rising; aniRemonteeTitreFinish turns it
    // on.
    rippleTitre = imgTitre->add<eng::RippleEffect>();
    rippleTitre->enabled = false;
    aniTransparenceTitre = animation(*imgTitre, "aniTransparenceTitre", "Opacity", 0, 1, 1, eng::Interpolation::Linear,
                                     eng::AnimationType::In);
    // The title sequence chains through these handlers: a 1 s fade-in, then the rise and the full
    // turn together, then the menu fade, the runner and the ripple.
    aniTransparenceTitre->onProcess = [this](eng::Animation&) { aniTransparenceTitreProcess(); };
    aniTransparenceTitre->onFinish = [this](eng::Animation&) { aniTransparenceTitreFinish(); };
    // With startFromCurrent the rise begins wherever centring left the title, not at 0, and ends
    // at Y = 10.
    aniRemonteeTitre = animation(*imgTitre, "aniRemonteeTitre", "Position.Y", 0, 10, 1, eng::Interpolation::Sinusoidal,
                                 eng::AnimationType::InOut);
    aniRemonteeTitre->startFromCurrent = true;
    aniRemonteeTitre->onFinish = [this](eng::Animation&) { aniRemonteeTitreFinish(); };
    // One full turn, 0 to 360 degrees, in the same second as the rise.
    aniRotationTitre = animation(*imgTitre, "aniRotationTitre", "RotationAngle", 0, 360, 1,
                                 eng::Interpolation::Sinusoidal, eng::AnimationType::InOut);
    aniRippleTitre = animation(*rippleTitre, "aniRippleTitre", "Frequency", 0, 8, 1, eng::Interpolation::Sinusoidal,
                               eng::AnimationType::In);
    // The frequency swings 0 to 8 and back forever; its per-frame callback also serves as the
    // menu's music watchdog.
    aniRippleTitre->autoReverse = true;
    aniRippleTitre->loop = true;
    aniRippleTitre->onProcess = [this](eng::Animation&) { aniRippleTitreProcess(); };

    layBas = recFond->add<eng::Layout>();   // docked inside the background, which keeps the whole frame
    layBas->name = "layBas";
    layBas->align = eng::Align::Bottom;
    layBas->height = 110;
    layBas->hitTest = false;
    joueur = layBas->add<eng::Image>();
    joueur->name = "joueur";
    joueur->hitTest = false;
    joueur->width = 200;
    joueur->height = 96;
    aniSpriteJoueur = joueur->add<eng::BitmapListAnimation>();
    // Eight frames in 0.6 s, looped, so the sheet cycles while the runner moves.
    aniSpriteJoueur->animationCount = 8;
    aniSpriteJoueur->duration = 0.6f;
    aniSpriteJoueur->loop = true;
    // The -96 to 0 range is only a default: aniRemonteeTitreFinish sets both ends before starting
    // it. The Out curve slows the runner as it arrives.
    aniDeplacementJoueur = animation(*joueur, "aniDeplacementJoueur", "Position.X", -96, 0, 3,
                                     eng::Interpolation::Sinusoidal, eng::AnimationType::Out);
    aniDeplacementJoueur->onFinish = [this](eng::Animation&) { aniDeplacementJoueurFinish(); };
    // The rectangle passed here is then overridden by the right dock, the 200 px width and the
    // margins.
    Label13 = menu::creerTexte(*layBas, "Label13", "Pemtrax " + anneeCourante(), {0, 76, 0, 28}, 14, 0xFFB8D8F0,
                               eng::TextAlign::Trailing);
    Label13->align = eng::Align::Right;
    Label13->width = 200;
    Label13->margins.right = 16;
    Label13->margins.top = 76;
}

void TGameMenu::construireMenu() {
    layMenu = add<eng::Layout>();
    layMenu->name = "layMenu";
    layMenu->width = 420;
    layMenu->height = 210;
    layMenu->align = eng::Align::Center;
    layMenu->margins.top = 100;   // centred, then 50 lower
    // The menu fades only to 0.9 opacity, in 0.2 s.
    aniApparitionMenu = animation(*layMenu, "aniApparitionMenu", "Opacity", 0, 0.9f, 0.2f, eng::Interpolation::Linear,
                                  eng::AnimationType::In);
    // No handlers are passed here, so these buttons do nothing until handlers are attached to
    // them.
    btnPlay = menu::creerBouton(*layMenu, "btnPlay", "Play", {0, 0, 420, 60}, nullptr);
    btnCredit = menu::creerBouton(*layMenu, "btnCredit", "Credits", {0, 75, 130, 55}, nullptr);
    btnHighScore = menu::creerBouton(*layMenu, "btnHighScore", "High scores", {145, 75, 130, 55}, nullptr);
    btnOptions = menu::creerBouton(*layMenu, "btnOptions", "Options", {290, 75, 130, 55}, nullptr);
    btnQuitter = menu::creerBouton(*layMenu, "btnQuitter", "Quit", {0, 145, 420, 55}, nullptr);
    btnPlay.libelle->fontSize = 24;
    glowEffectJoypad = btnPlay.cadre->add<eng::GlowEffect>();
    glowEffectJoypad->name = "glowEffectJoypad";
    glowEffectJoypad->softness = 0.8f;
    glowEffectJoypad->enabled = false;
}

void TGameMenu::jouerClic() {
    // Plays mpClic only when the sounds option is on.
    if (options.sounds) TfMain::jouerSon(mpClic, TfMain::VOLUME_EFFET);
}

// Undoes the previous visit first: panels closed, runner back on its walk sheet. The runner sits
// at x = -96, y = 110 - 96 = 14, which rests it on the bottom of the 110 px strip.
void TGameMenu::initialiser(eng::Random& hasard) {
    fermerPanneaux();
    joueur->setBitmap(imageMarche);
    aniSpriteJoueur->animationBitmap = imageMarche;
    joueur->position = {-96, 110 - joueur->height};
    joueur->visible = false;   // until it walks: standing still, the whole walk sheet would show squeezed at the edge
    aniSpriteJoueur->stopAtCurrent();
    aniDeplacementJoueur->stopAtCurrent();
    rippleTitre->enabled = false;
    aniRippleTitre->stopAtCurrent();

    // Each ball gets its own starting angle from hasard.nextInt(360), so the decoration differs on
    // each visit. disposer then lays the balls out again.
    for (eng::Image* boule : Viewport3D1->boules) boule->rotationAngle = static_cast<float>(hasard.nextInt(360));
    Viewport3D1->disposer();

    layMenu->opacity = 0;
    // The title is re-centred with the Center dock because aniTransparenceTitreFinish leaves it
    // undocked. realign applies the dock before the fade starts.
    imgTitre->width = 545;
    imgTitre->height = 166;
    imgTitre->align = eng::Align::Center;
    imgTitre->margins.bottom = 120;
    imgTitre->opacity = 0;
    imgTitre->rotationAngle = 0;
    realign();

    majLibellesOptions();
    mpMusique.setVolume(TfMain::VOLUME_MUSIQUE);
    // The music plays only when the musics option is on; the fade below starts the whole title
    // chain.
    if (options.musics) mpMusique.play();
    aniFond->start();
    aniTransparenceTitre->start();
}

void TGameMenu::aniTransparenceTitreProcess() {
    // The decoration trails the title by 0.3 of opacity. At a title opacity of 0.5 it shows at
    // 0.2, and it ends at 0.7. It stays at 0 through the first 30 % of the fade.
    Viewport3D1->opacity = std::max(0.f, imgTitre->opacity - 0.3f);
}

void TGameMenu::aniTransparenceTitreFinish() {
    // Applied once more so that the decoration lands on its final 0.7 even if the last progress
    // tick fell short of the end.
    aniTransparenceTitreProcess();
    imgTitre->align = eng::Align::None;   // the title keeps its place and rises from there
    aniRemonteeTitre->start();
    aniRotationTitre->start();
}

void TGameMenu::aniRemonteeTitreFinish() {
    aniApparitionMenu->start();
    aniSpriteJoueur->start();
    joueur->visible = true;
    // The walk runs from where the runner stands to 10 px left of the menu. With the menu at x =
    // 300, it stops at 300 - 200 - 10 = 90.
    aniDeplacementJoueur->startValue = joueur->position.x;
    aniDeplacementJoueur->stopValue = layMenu->position.x - joueur->width - 10;
    aniDeplacementJoueur->start();
    rippleTitre->enabled = true;
    aniRippleTitre->start();
}

// The ripple runs as long as the menu is shown: it restarts the music when it ended and stops it when
// the player switched music off.
void TGameMenu::aniRippleTitreProcess() {
    // Checked on every ripple tick, so switching music off in the options silences it within a
    // frame.
    if (!options.musics) {
        if (mpMusique.state() == eng::MediaState::Playing) mpMusique.stop();
        return;
    }
    // Only a loaded track is restarted. Once it stops or ends, it begins again from 0 at the music
    // volume.
    if (mpMusique.hasMedia() && mpMusique.state() != eng::MediaState::Playing) {
        mpMusique.setCurrentTime(0);
        mpMusique.setVolume(TfMain::VOLUME_MUSIQUE);
        mpMusique.play();
    }
}

void TGameMenu::aniDeplacementJoueurFinish() {
    // On arrival both the shown bitmap and the sprite sheet switch to the idle sheet, so the
    // still-running frame animation now plays the idle frames.
    aniSpriteJoueur->animationBitmap = imageRepos;
    joueur->setBitmap(imageRepos);
}
