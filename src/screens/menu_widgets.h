// The pieces the menu's panels are made of: buttons with a gold hover glow, framed panels that fade in,
// option rows with previous and next arrows, and the edit box of the name entry.
#pragma once
#include <functional>
#include <string>
#include "engine/animation.h"
#include "engine/controls.h"
#include "engine/effects.h"

namespace menu {

// Where a piece sits in its parent: left, top, width, height.
struct Place {
    float x = 0, y = 0, w = 0, h = 0;
};

// A rounded button with its label; its gold glow (softness 0.8) lights while the pointer is over it.
struct Bouton {
    eng::Rectangle* cadre = nullptr;
    eng::Label* libelle = nullptr;
    eng::GlowEffect* survol = nullptr;
};
Bouton creerBouton(eng::Node& parent, const std::string& nom, const std::string& texte, Place place,
                   std::function<void()> clic);

// The gamepad's highlight on a screen: a gold glow (softness 0.8), off until the gamepad is the input.
eng::GlowEffect* creerSurbrillanceManette(eng::Node& parent);

// A label with the menu's look (white, centred unless told otherwise, not hit-testable).
eng::Label* creerTexte(eng::Node& parent, const std::string& nom, const std::string& texte, Place place,
                       float taille = 16, eng::AlphaColor couleur = 0xFFFFFFFF,
                       eng::TextAlign alignement = eng::TextAlign::Center);

// A panel: a dark rounded frame with a white border, centred in its parent, hidden at first with opacity 0,
// its title at the top and its opening animation (opacity 0 to 0.98 over 0.4 s, sinusoidal, easing out).
struct Panneau {
    eng::Rectangle* cadre = nullptr;
    eng::FloatAnimation* apparition = nullptr;
};
Panneau creerPanneau(eng::Node& parent, const std::string& nom, const std::string& titre, float largeur,
                     float hauteur, const std::string& nomAnimation);
void ouvrirPanneau(const Panneau& panneau);   // shown at opacity 0, then fades in
void fermerPanneau(const Panneau& panneau);   // hidden at once, opacity 0

// An option row: its caption, a previous arrow, the value label and a next arrow.
struct LigneOption {
    eng::Layout* ligne = nullptr;
    Bouton precedent, suivant;
    eng::Label* valeur = nullptr;
};
LigneOption creerLigneOption(eng::Node& parent, const std::string& nom, const std::string& legende, Place place,
                             float largeurLegende, std::function<void()> precedent, std::function<void()> suivant);

// The name entry's box: a white field whose text the menu types into, with a caret and a red glow that
// lights when a name is refused.
struct BoiteSaisie {
    eng::Rectangle* cadre = nullptr;
    eng::Label* texte = nullptr;
    eng::GlowEffect* refus = nullptr;
};
BoiteSaisie creerBoiteSaisie(eng::Node& parent, const std::string& nom, Place place);

}  // namespace menu
