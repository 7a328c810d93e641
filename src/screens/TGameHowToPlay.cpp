// The tutorial screen's scenery: the title, the stage with its ground strip, the hero, the bubble and the
// caption, the touch controls with their highlights and press animations, the Play button and the step timer.
#include "screens/TGameHowToPlay.h"
#include "app/TfMain.h"

namespace {

// The colour of the two highlights, drawn at 0.6 opacity over a pressed button.
constexpr eng::AlphaColor AMBRE = 0xFFE1AA01;

template <class T>
T* nomme(T* noeud, const char* nom) {
    noeud->name = nom;
    return noeud;
}

// Sets position and size together, the form most nodes here are laid out with.
void placer(eng::Node& noeud, float x, float y, float largeur, float hauteur) {
    noeud.position = {x, y};
    noeud.width = largeur;
    noeud.height = hauteur;
}

// A 0.2 s width animation with sinusoidal easing in and out; presser moves it onto the button's
// picture and sets its start and stop widths before each press.
eng::FloatAnimation* animationLargeur(eng::Node& parent, const char* nom) {
    auto* zoom = nomme(parent.add<eng::FloatAnimation>(), nom);
    zoom->propertyName = "Width";
    zoom->duration = 0.2f;
    zoom->interpolation = eng::Interpolation::Sinusoidal;
    zoom->animationType = eng::AnimationType::InOut;
    return zoom;
}

}  // namespace

// The step timer runs on the engine's scheduler at 2000 ms; afficherAction reads this interval to
// time the walks, runs and jumps, so changing it changes their speed too.
TGameHowToPlay::TGameHowToPlay(eng::Engine& engine) : tChangementAction(engine.scheduler(), 2000) {
    name = "frmGameHowToPlay";
    align = eng::Align::Client;
    visible = false;
    // A gradient from 0xFF06182C (stop 0) to 0xFF1B4E78 (stop 1), filling the whole screen.
    auto* fond = nomme(add<eng::Rectangle>(), "recFond");   // the menu's night blue, darker at the top
    fond->align = eng::Align::Client;
    fond->strokeVisible = false;
    fond->hitTest = false;
    fond->fill.kind = eng::FillKind::LinearGradient;
    fond->fill.stops = {{0xFF06182C, 0}, {0xFF1B4E78, 1}};
    Layout5 = nomme(add<eng::Layout>(), "Layout5");
    Layout5->width = 800;
    Layout5->height = 500;
    Layout5->align = eng::Align::Center;
    imgTitre = nomme(Layout5->add<eng::Image>(), "imgTitre");
    placer(*imgTitre, 180, 0, 440, 70);
    construireScene();
    construireCommandes();
    // Each tick moves on to the next step.
    tChangementAction.onTimer = [this] { tChangementActionTimer(); };
}

void TGameHowToPlay::construireScene() {
    layHowToPlay = nomme(Layout5->add<eng::Layout>(), "layHowToPlay");
    // 144 + 512 + 144 = 800, so the stage is centred across the 800-wide content.
    placer(*layHowToPlay, 144, 250, 512, 128);
    imgSol = nomme(layHowToPlay->add<eng::Image>(), "imgSol");
    placer(*imgSol, 0, 96, 512, 32);
    // The hero's frames are 100 x 48 with the feet on the last row, shown at the game's zoom.
    yRepos_ = imgSol->position.y + 6 - 120;
    imgJoueur = nomme(layHowToPlay->add<eng::Image>(), "imgJoueur");
    placer(*imgJoueur, 0, yRepos_, 250, 120);
    aniPlayer = nomme(imgJoueur->add<eng::BitmapListAnimation>(), "aniPlayer");
    // aniDeplacement is set up again by marcher or sauter for each move; aniDeplacement2 only ever
    // plays the fall of a jump, and its heights come from aniDeplacementFinish.
    aniDeplacement = nomme(imgJoueur->add<eng::FloatAnimation>(), "aniDeplacement");
    aniDeplacement2 = nomme(imgJoueur->add<eng::FloatAnimation>(), "aniDeplacement2");
    aniDeplacement->onFinish = [this](eng::Animation&) { aniDeplacementFinish(); };
    aniDeplacement2->propertyName = "Position.Y";
    aniDeplacement2->interpolation = eng::Interpolation::Sinusoidal;
    aniDeplacement2->animationType = eng::AnimationType::In;

    // Hidden until the action step, when afficherAction places it above the hero.
    recInfoSpecial = nomme(layHowToPlay->add<eng::Rectangle>(), "recInfoSpecial");
    placer(*recInfoSpecial, 0, 0, 180, 44);
    recInfoSpecial->fill.color = eng::colors::Black;
    recInfoSpecial->strokeColor = eng::colors::White;
    recInfoSpecial->opacity = 0.8f;
    recInfoSpecial->xRadius = recInfoSpecial->yRadius = 10;
    recInfoSpecial->visible = false;
    menu::creerTexte(*recInfoSpecial, "lblInfoSpecial", "Execute this action", {0, 0, 180, 44}, 14);

    // The step's caption, under the ground strip: large enough to read at the smallest window.
    lblMessage = menu::creerTexte(*layHowToPlay, "lblMessage", "", {0, 132, 512, 28}, 19);
    // Shown only by steps that have a caption, and by the last message.
    lblMessage->visible = false;
}

// One touch button: a layout of the picture's size holding the picture, centred so a press shrinks it
// towards its middle.
eng::Image* TGameHowToPlay::creerBoutonTactile(eng::Layout*& bouton, const char* nom, const char* image, float x,
                                               float y, float largeur, float hauteur) {
    // The layout pointer is written through the reference so the member is set. layIHMMobile must
    // already exist, so construireCommandes creates it first.
    bouton = nomme(layIHMMobile->add<eng::Layout>(), nom);
    placer(*bouton, x, y, largeur, hauteur);
    auto* picture = nomme(bouton->add<eng::Image>(), image);
    picture->width = largeur;
    picture->height = hauteur;
    picture->align = eng::Align::Center;
    return picture;
}

void TGameHowToPlay::construireCommandes() {
    layIHMMobile = nomme(Layout5->add<eng::Layout>(), "layIHMMobile");
    // The strip runs from y 405 to 500, the bottom edge of the content.
    placer(*layIHMMobile, 0, 405, 800, 95);
    Image5 = creerBoutonTactile(LeftBTN, "LeftBTN", "Image5", 30, 20, 55, 55);
    Image8 = creerBoutonTactile(UpBTN, "UpBTN", "Image8", 95, 22, 50, 50);
    Image9 = creerBoutonTactile(DownBTN, "DownBTN", "Image9", 155, 22, 50, 50);
    Image6 = creerBoutonTactile(RightBTN, "RightBTN", "Image6", 215, 20, 55, 55);
    Image2 = creerBoutonTactile(JumpBTN, "JumpBTN", "Image2", 590, 2, 90, 90);
    Image4 = creerBoutonTactile(ActionBTN, "ActionBTN", "Image4", 690, 2, 90, 90);
    lblBoutonB = menu::creerTexte(*JumpBTN, "lblBoutonB", "B", {0, 0, 90, 90}, 28);
    lblBoutonA = menu::creerTexte(*ActionBTN, "lblBoutonA", "A", {0, 0, 90, 90}, 28);
    lblBoutonA->bold = lblBoutonB->bold = true;
    // Both highlights start on Layout5; allumer moves each one onto a button's picture, where the
    // Client alignment makes it cover that picture.
    const char* const noms[] = {"FillRGBEffect1", "FillRGBEffect2"};
    for (size_t n = 0; n < surbrillance.size(); ++n) {
        surbrillance[n] = nomme(Layout5->add<eng::Rectangle>(), noms[n]);
        surbrillance[n]->fill.color = AMBRE;
        surbrillance[n]->strokeVisible = false;
        surbrillance[n]->opacity = 0.6f;
        surbrillance[n]->align = eng::Align::Client;
        surbrillance[n]->hitTest = false;
        surbrillance[n]->visible = false;
    }
    // These start on the left and up pictures, but presser moves them to whichever buttons a step
    // uses. Both re-centre their button on each frame; only aniZoom can press a second time, when
    // it finishes.
    aniZoom = animationLargeur(*Image5, "aniZoom");
    aniZoom2 = animationLargeur(*Image8, "aniZoom2");
    aniZoom->onFinish = [this](eng::Animation&) { aniZoomFinish(); };
    aniZoom->onProcess = [this](eng::Animation&) { aniZoomProcess(); };
    aniZoom2->onProcess = [this](eng::Animation&) { aniZoomProcess(); };

    btnPlay = menu::creerBouton(*Layout5, "btnPlay", "Skip how to play", {290, 427, 220, 50}, [this] {
        if (onPlay) onPlay();
    });
    lblPlay = btnPlay.libelle;
    glowEffectJoypad = menu::creerSurbrillanceManette(*btnPlay.cadre);
}

void TGameHowToPlay::Initialiser() {
    // An empty title bitmap means the pictures have not been loaded yet. Both round buttons use
    // the same "tuto_bouton" picture.
    if (!imgTitre->bitmap && chargerImage) {
        imgTitre->setBitmap(chargerImage("tuto_titre"));
        imgSol->setBitmap(chargerImage("tuto_sol"));
        const std::pair<eng::Image*, const char*> touches[] = {{Image5, "tuto_gauche"}, {Image8, "tuto_haut"},
            {Image9, "tuto_bas"}, {Image6, "tuto_droite"}, {Image2, "tuto_bouton"}, {Image4, "tuto_bouton"}};
        for (const auto& [image, nom] : touches) image->setBitmap(chargerImage(nom));
    }
    // Everything is halted before the hero is repositioned, so no move left over from an earlier
    // visit carries on after the reset.
    arreter();
    termine = false;
    lblPlay->text = "Skip how to play";
    mouvement_ = Mouvement::aucun;
    // Centred on the stage: (512 - 250) / 2 = 131.
    imgJoueur->position = {(layHowToPlay->width - imgJoueur->width) / 2, yRepos_};
    if (musiques) {
        mpMusique.setVolume(TfMain::VOLUME_MUSIQUE);
        mpMusique.play();
    }
    // The first step shows at once; the first timer tick moves on to "left".
    action = TAction::idle;
    tChangementAction.setEnabled(true);
    afficherAction();
}

void TGameHowToPlay::arreter() {
    tChangementAction.setEnabled(false);
    for (eng::Animation* animation : {aniDeplacement, aniDeplacement2, aniZoom, aniZoom2})
        animation->stopAtCurrent();
    aniPlayer->stopAtCurrent();
}
