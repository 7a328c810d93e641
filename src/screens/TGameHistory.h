// The story screen: Zorlin shows his consoles circling in the sky, the sky darkens, a thief drops in, takes them
// and flies off, and Zorlin asks for help; its Play button ("Skip story", then "START") leads to the map.
#pragma once
#include <array>
#include <functional>
#include <string>
#include "engine/animation.h"
#include "engine/controls.h"
#include "engine/effects.h"
#include "engine/media.h"
#include "screens/menu_decoration.h"
#include "screens/menu_widgets.h"

// The story's sky: a vertical gradient whose "Gradient.Mix" goes from the day's colours, 0xFF00008B at the top
// to 0xFF1E90FF at the bottom (0), to the night's, 0xFF000000 to 0xFF191970 (1).
class TCielHistoire : public TFondMelange {
public:
    TCielHistoire();
};

class TGameHistory : public eng::Layout {
public:
    TGameHistory();

    static constexpr const char* TEXTE_DEBUT =
        "Hello !\r\nI'm Zorlin and I'm a retrogaming fan. I'm proud to show you my collection of video game consoles.";
    static constexpr const char* TEXTE_INQUIET = "Hey ? What's happening ?";
    static constexpr const char* TEXTE_FIN =
        "Oh no !!!\r\nI need you to find my game consoles !\r\nPress the START button to begin the adventure.";

    eng::MediaPlayer mpMusique;   // "WackyWaiting"
    eng::MediaPlayer mpClic;      // "click1"
    bool musiques = true;
    bool sons = true;
    // Finds a picture by name (the main window's resources); an empty picture when it is missing.
    std::function<eng::BitmapPtr(const std::string&)> chargerImage;
    std::function<void()> onPlay;   // btnPlay's click

    TCielHistoire* Rectangle1 = nullptr;
    eng::FloatAnimation* aniGradient = nullptr;   // the sky darkens, 3 s
    eng::Layout* Layout7 = nullptr;               // the content, 800 x 500 by design
    eng::Layout* Layout1 = nullptr;               // pivot of the console circle
    std::array<eng::Image*, 7> consoles{};        // Image1 ... Image7
    eng::FloatAnimation* aniConsoles = nullptr;   // the circle's turn, there and back
    eng::FloatAnimation* aniVol = nullptr;        // the circle shrinks to nothing
    eng::Rectangle* CalloutRectangle1 = nullptr;  // Zorlin's bubble
    eng::Label* lblHistory = nullptr;
    eng::Image* Image8 = nullptr;                 // Zorlin
    eng::BitmapListAnimation* aniJoueur = nullptr;
    eng::Image* imgVoleur = nullptr;
    eng::BitmapListAnimation* aniVoleur = nullptr;
    eng::FloatAnimation* aniVoleurDescend = nullptr;
    eng::FloatAnimation* aniVoleurRemonte = nullptr;
    eng::Rectangle* CalloutRectangle2 = nullptr;  // the thief's "AH AH AH !!!"
    menu::Bouton btnPlay;
    eng::Label* lblPlay = nullptr;
    eng::GlowEffect* glowEffectJoypad = nullptr;  // the gamepad's highlight on btnPlay

    // Sets the story up on every entry and starts the consoles' turn.
    void initialiser();
    // Halts every step where it is, without running what follows (the screen is left).
    void arreter();
    void aniConsolesProcess();
    void aniConsolesFinish();
    void aniGradientFinish();
    void aniVoleurDescendFinish();
    void aniVolProcess();
    void aniVolFinish();
    void aniVoleurRemonteFinish();

private:
    void construireConsoles();
    void construireBulles();
    void construireVoleur();
    void habiller();
};
