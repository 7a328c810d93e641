// The input mapper: key events against the bindings (by key code or by typed character), the arrows the
// bonus stage steers with, the pause key, and the keyboard silenced by the gamepad on presses only.
#include <gtest/gtest.h>
#include "input/input_mapper.h"

namespace {

constexpr unsigned D = 1, G = 2, H = 4, B = 8, S = 16, A = 32;

InputBindings premierDemarrage() {
    InputBindings b;
    b.codeToucheDroite = eng::keys::Right;
    b.codeToucheGauche = eng::keys::Left;
    b.codeToucheHaut = eng::keys::Up;
    b.codeToucheBas = eng::keys::Down;
    b.codeToucheSaut = eng::keys::Space;
    b.codeToucheAction = 'a';
    return b;
}

TEST(InputMapper, KeysBecomeTheHerosCommands) {
    struct Cas { const char* touche; bool appui; bool joypad; unsigned liees; unsigned fleches; bool pause; };
    const Cas cas[] = {
        {"Right", true, false, D, D, false},
        {"Left", false, false, G, G, false},
        {"Up", true, false, H, H, false},
        {"Down", true, false, B, B, false},
        {"Space", true, false, S, 0, false},
        {"A", true, false, A, 0, false},        // bound by its character 'a'
        {"Z", true, false, 0, 0, false},        // bound to nothing
        {"Escape", true, false, 0, 0, true},
        {"Escape", false, false, 0, 0, false},  // only the press pauses
        {"Right", true, true, 0, D, false},     // the gamepad is the input: a key press moves nothing...
        {"Right", false, true, D, D, false},    // ...but its release still settles what the key held
        {"Escape", true, true, 0, 0, true},     // and Escape still pauses
    };
    InputMapper mapper;
    for (const Cas& c : cas) {
        mapper.bindings = premierDemarrage();
        mapper.bindings.useJoypad = c.joypad;
        const CommandeJoueur commande = mapper.traduire(eng::keyEventFromName(c.touche, c.appui));
        const std::string quoi = std::string(c.touche) + (c.appui ? " down" : " up") + (c.joypad ? " (pad)" : "");
        EXPECT_EQ(commande.appui, c.appui) << quoi;
        EXPECT_EQ(commande.liees, c.liees) << quoi;
        EXPECT_EQ(commande.fleches, c.fleches) << quoi;
        EXPECT_EQ(commande.pause, c.pause) << quoi;
    }
}

TEST(InputMapper, OneKeyBoundTwiceFiresBothAndUnboundCodesMatchNothing) {
    InputMapper mapper;
    mapper.bindings.codeToucheSaut = eng::keys::Up;
    mapper.bindings.codeToucheHaut = eng::keys::Up;
    const CommandeJoueur haut = mapper.traduire(eng::keyEventFromName("Up", true));
    EXPECT_TRUE(haut.lie(Commande::haut));
    EXPECT_TRUE(haut.lie(Commande::saut));
    EXPECT_FALSE(haut.lie(Commande::droite));
    // Code 0 binds nothing, even for a key that types no character.
    EXPECT_EQ(mapper.traduire(eng::keyEventFromName("Left Shift", true)).liees, 0u);
}

}  // namespace
