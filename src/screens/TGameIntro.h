// The intro screen: the maker's logo uncovered by a closing black mask with dotted edges, then "presents"
// fading in over the intro music. The main window listens to aniLibelle's end to switch to the menu.
#pragma once
#include "engine/animation.h"
#include "engine/controls.h"
#include "engine/media.h"

class TGameIntro : public eng::Layout {
public:
    TGameIntro();

    static constexpr float LARGEUR_BORD = 6;      // the mask's dotted sides
    static constexpr float HAUTEUR_MASQUE = 300;
    static constexpr float ECART_LIBELLE = 200;   // from the logo's top to the "presents" strip

    eng::MediaPlayer MediaPlayerMusique;
    eng::Image* recPemtrax = nullptr;           // the maker's logo, 500 x 250, centred
    eng::Layout* layLibelle = nullptr;          // 200 x 50, centred under the logo's top
    eng::Label* lblPresents = nullptr;          // "presents", faded in by aniLibelle
    eng::FloatAnimation* aniLibelle = nullptr;
    eng::Rectangle* recMasqueNoir = nullptr;    // closes in from both sides over the logo
    eng::FloatAnimation* aniScroll = nullptr;   // the mask's width down to 0

    // Centres the logo and the "presents" strip in the frame and puts the mask back over the logo.
    void ResizeIntro();
    // Starts the screen: the mask at the logo, the intro music, then the mask's closing.
    void Initialiser();
    // Halts the reveal and the fade and stops the music: the intro is left, however early.
    void arreter();
    void aniScrollProcess();   // keeps the closing mask centred on the logo
    void aniScrollFinish();    // the logo is uncovered: "presents" fades in

private:
    void bordMasque(eng::Align cote);
};
