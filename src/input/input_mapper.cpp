// The input mapper: a key event against the bindings, the arrows and the pause key.
// Matching is by key code or by character, so a binding can name either.
#include "input/input_mapper.h"

namespace {

bool correspond(int code, const eng::KeyEvent& e) {
    return code != 0 && (code == e.keyCode || static_cast<char32_t>(code) == e.keyChar);
}

unsigned commandesLiees(const InputBindings& b, const eng::KeyEvent& e) {
    const std::pair<int, Commande> liaisons[] = {
        {b.codeToucheDroite, Commande::droite}, {b.codeToucheGauche, Commande::gauche},
        {b.codeToucheHaut, Commande::haut},     {b.codeToucheBas, Commande::bas},
        {b.codeToucheSaut, Commande::saut},     {b.codeToucheAction, Commande::action},
    };
    unsigned liees = 0;
    for (const auto& [code, commande] : liaisons)
        if (correspond(code, e)) liees |= static_cast<unsigned>(commande);
    return liees;
}

unsigned fleche(int keyCode) {
    switch (keyCode) {
        case eng::keys::Right: return static_cast<unsigned>(Commande::droite);
        case eng::keys::Left: return static_cast<unsigned>(Commande::gauche);
        case eng::keys::Up: return static_cast<unsigned>(Commande::haut);
        case eng::keys::Down: return static_cast<unsigned>(Commande::bas);
        default: return 0;
    }
}

}  // namespace

CommandeJoueur InputMapper::traduire(const eng::KeyEvent& e) const {
    CommandeJoueur commande;
    commande.appui = e.down;
    commande.pause = e.down && e.keyCode == eng::keys::Escape;
    // With the gamepad as the input the keyboard moves nothing; a release still settles what a key held.
    if (!(e.down && bindings.useJoypad)) commande.liees = commandesLiees(bindings, e);
    commande.fleches = fleche(e.keyCode);
    return commande;
}

std::string boutonOuDefaut(const std::string& texte, const char* defaut) {
    if (texte.empty() || texte.size() > 2) return defaut;
    int numero = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9') return defaut;
        numero = numero * 10 + (c - '0');
    }
    return numero < eng::PAD_BUTTONS ? texte : std::string(defaut);
}
