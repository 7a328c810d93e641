// The input mapper: turns key events into the hero's commands from the configured bindings, so that
// gameplay never reads a key code. The gamepad's events will reach the same commands.
#pragma once
#include <string>
#include "engine/input.h"

// The hero's commands a key can be bound to; a set of them is a mask of these bits.
enum class Commande : unsigned { droite = 1, gauche = 2, haut = 4, bas = 8, saut = 16, action = 32 };

// The keys and gamepad buttons the player chose. A key code may name the key's virtual code or the
// character it types (arrows by code, letters by character); 0 binds nothing.
struct InputBindings {
    bool useJoypad = false;
    int codeToucheDroite = 0, codeToucheGauche = 0, codeToucheHaut = 0, codeToucheBas = 0, codeToucheSaut = 0,
        codeToucheAction = 0;
    std::string bAction, bSaut, bPause;   // gamepad button numbers as decimal text
    bool operator==(const InputBindings&) const = default;
};

// What one input event means to the hero: a press or a release of some commands.
struct CommandeJoueur {
    bool appui = false;      // a press (true) or a release
    bool pause = false;      // the pause key, whatever the bindings
    unsigned liees = 0;      // the bound commands it matches (several keys may share one); a press matches
                             // none while the gamepad is the input
    unsigned fleches = 0;    // the direction of an arrow key: the bonus stage steers with the arrows alone
    bool lie(Commande c) const { return (liees & static_cast<unsigned>(c)) != 0; }
    bool fleche(Commande c) const { return (fleches & static_cast<unsigned>(c)) != 0; }
};

// The gamepad's buttons when the options hold none (or something that is no button number): jump on A,
// action on X, pause on Menu, where players look for them first.
inline constexpr const char* BOUTON_ACTION_DEFAUT = "2";
inline constexpr const char* BOUTON_SAUT_DEFAUT = "0";
inline constexpr const char* BOUTON_PAUSE_DEFAUT = "7";
// `texte` when it is a button number (0 to 12 in decimal), `defaut` otherwise.
std::string boutonOuDefaut(const std::string& texte, const char* defaut);

class InputMapper {
public:
    InputBindings bindings;
    CommandeJoueur traduire(const eng::KeyEvent& e) const;
};
