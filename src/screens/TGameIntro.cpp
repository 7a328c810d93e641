// The intro screen: a black frame, the maker's logo under a translucent black mask whose dotted sides close
// in towards the middle, then "presents" fading in; the main window shows the menu when the fade ends.
#include "screens/TGameIntro.h"
#include "app/TfMain.h"
#include "screens/menu_widgets.h"

namespace {

constexpr float PAS_POINTILLE = 12;   // one dot of the mask's sides, then the same gap

}  // namespace

TGameIntro::TGameIntro() {
    name = "frmGameIntro";
    align = eng::Align::Client;
    visible = false;
    auto* fond = add<eng::Rectangle>();
    fond->name = "recFond";
    fond->align = eng::Align::Client;
    fond->fill.color = eng::colors::Black;
    fond->strokeVisible = false;

    recPemtrax = add<eng::Image>();
    recPemtrax->name = "recPemtrax";
    recPemtrax->width = 500;
    recPemtrax->height = 250;
    recPemtrax->hitTest = false;

    layLibelle = add<eng::Layout>();
    layLibelle->name = "layLibelle";
    layLibelle->width = 200;
    layLibelle->height = 50;
    lblPresents = menu::creerTexte(*layLibelle, "lblPresents", "presents", {0, 0, 200, 50}, 28);
    lblPresents->opacity = 0;
    aniLibelle = lblPresents->add<eng::FloatAnimation>();
    aniLibelle->name = "aniLibelle";
    aniLibelle->propertyName = "Opacity";
    aniLibelle->startValue = 0;
    aniLibelle->stopValue = 1;
    aniLibelle->duration = 6;
    aniLibelle->interpolation = eng::Interpolation::Sinusoidal;
    aniLibelle->animationType = eng::AnimationType::InOut;

    recMasqueNoir = add<eng::Rectangle>();
    recMasqueNoir->name = "recMasqueNoir";
    recMasqueNoir->fill.color = eng::colors::Black;
    recMasqueNoir->strokeVisible = false;
    recMasqueNoir->opacity = 0.8f;
    recMasqueNoir->height = HAUTEUR_MASQUE;
    recMasqueNoir->hitTest = false;
    bordMasque(eng::Align::Left);
    bordMasque(eng::Align::Right);
    aniScroll = recMasqueNoir->add<eng::FloatAnimation>();
    aniScroll->name = "aniScroll";
    aniScroll->propertyName = "Width";
    aniScroll->duration = 4;
    aniScroll->delay = 1.5f;
    aniScroll->interpolation = eng::Interpolation::Sinusoidal;
    aniScroll->animationType = eng::AnimationType::InOut;
    aniScroll->onProcess = [this](eng::Animation&) { aniScrollProcess(); };
    aniScroll->onFinish = [this](eng::Animation&) { aniScrollFinish(); };
}

// One dotted side of the mask: light dots down its whole height, docked to the mask's left or right side.
void TGameIntro::bordMasque(eng::Align cote) {
    auto* bord = recMasqueNoir->add<eng::Layout>();
    bord->name = "bordMasque";
    bord->align = cote;
    bord->width = LARGEUR_BORD;
    bord->height = HAUTEUR_MASQUE;
    for (float y = 0; y < HAUTEUR_MASQUE; y += PAS_POINTILLE) {
        auto* point = bord->add<eng::Rectangle>();
        point->position = {0, y};
        point->width = LARGEUR_BORD;
        point->height = PAS_POINTILLE / 2;
        point->fill.color = 0xFFD8D8D8;
        point->strokeVisible = false;
    }
}

void TGameIntro::ResizeIntro() {
    // The frame fills the window at its zoom: its own units are the window's divided by its scale.
    if (const eng::Node* fenetre = parent()) {
        width = fenetre->width / scale.x;
        height = fenetre->height / scale.y;
    }
    recPemtrax->position = {(width - recPemtrax->width) / 2, (height - recPemtrax->height) / 2};
    layLibelle->position = {(width - layLibelle->width) / 2, recPemtrax->position.y + ECART_LIBELLE};
    recMasqueNoir->width = recPemtrax->width + 2 * LARGEUR_BORD;
    recMasqueNoir->height = HAUTEUR_MASQUE;
    recMasqueNoir->position.y = recPemtrax->position.y + (recPemtrax->height - HAUTEUR_MASQUE) / 2;
    aniScroll->startValue = recPemtrax->width;
    aniScrollProcess();
}

void TGameIntro::Initialiser() {
    ResizeIntro();
    TfMain::chargerSon(MediaPlayerMusique, "Intro_Theme");
    MediaPlayerMusique.setVolume(TfMain::VOLUME_MUSIQUE);
    MediaPlayerMusique.play();
    lblPresents->opacity = 0;
    recMasqueNoir->visible = true;
    aniScroll->stopValue = 0;
    aniScroll->start();
}

void TGameIntro::arreter() {
    aniScroll->stopAtCurrent();
    aniLibelle->stopAtCurrent();
    MediaPlayerMusique.stop();
}

void TGameIntro::aniScrollProcess() {
    recMasqueNoir->position.x = recPemtrax->position.x + (recPemtrax->width - recMasqueNoir->width) / 2;
    recMasqueNoir->realign();
}

void TGameIntro::aniScrollFinish() {
    recMasqueNoir->visible = false;
    aniLibelle->start();
}
