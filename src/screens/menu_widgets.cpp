// The menu's building pieces: glowing buttons, fading panels, option rows and the name box.
// Colours follow the menu's night-blue background: teal buttons, dark translucent panels with a white rim.
#include "screens/menu_widgets.h"

namespace menu {

namespace {

constexpr eng::AlphaColor OR_SURVOL = 0xFFFFD700;
constexpr eng::AlphaColor FOND_BOUTON = 0xFF2CA5BE;
constexpr eng::AlphaColor BORD_BOUTON = 0xFF03739E;
// Alpha 0xF5 of 0xFF; the opening animation also stops at opacity 0.98.
constexpr eng::AlphaColor FOND_PANNEAU = 0xF5102438;   // all but opaque: the menu must not show through

void placer(eng::Node& node, Place place) {
    node.position = {place.x, place.y};
    node.width = place.w;
    node.height = place.h;
}

}  // namespace

// The label covers the whole button at size 16. The enter and leave handlers capture this button's
// glow pointer, so each button lights only its own glow; an empty `clic` makes the click do
// nothing.
Bouton creerBouton(eng::Node& parent, const std::string& nom, const std::string& texte, Place place,
                   std::function<void()> clic) {
    Bouton b;
    b.cadre = parent.add<eng::Rectangle>();
    b.cadre->name = nom;
    placer(*b.cadre, place);
    b.cadre->fill.color = FOND_BOUTON;
    b.cadre->strokeColor = BORD_BOUTON;
    b.cadre->strokeThickness = 2;
    b.cadre->xRadius = b.cadre->yRadius = 6;
    b.libelle = creerTexte(*b.cadre, nom + "Libelle", texte, {0, 0, place.w, place.h}, 16);
    b.survol = b.cadre->add<eng::GlowEffect>();
    b.survol->glowColor = OR_SURVOL;
    b.survol->softness = 0.8f;
    b.survol->enabled = false;
    eng::GlowEffect* const glow = b.survol;
    b.cadre->onMouseEnter = [glow](eng::Node&) { glow->enabled = true; };
    b.cadre->onMouseLeave = [glow](eng::Node&) { glow->enabled = false; };
    b.cadre->onClick = [clic = std::move(clic)](eng::Node&) { if (clic) clic(); };
    return b;
}

// Built off, with the same gold and softness as a button's hover glow.
eng::GlowEffect* creerSurbrillanceManette(eng::Node& parent) {
    auto* glow = parent.add<eng::GlowEffect>();
    glow->name = "glowEffectJoypad";
    glow->glowColor = OR_SURVOL;
    glow->softness = 0.8f;
    glow->enabled = false;
    return glow;
}

// Hit-testing is turned off, so the pointer reaches whatever lies beneath the label, such as the
// button it labels.
eng::Label* creerTexte(eng::Node& parent, const std::string& nom, const std::string& texte, Place place,
                       float taille, eng::AlphaColor couleur, eng::TextAlign alignement) {
    auto* label = parent.add<eng::Label>();
    label->name = nom;
    label->text = texte;
    placer(*label, place);
    label->fontSize = taille;
    label->color = couleur;
    label->textAlign = alignement;
    label->hitTest = false;
    return label;
}

// The title is 40 high at 8 from the top; the animation does not loop and stops at 0.98 opacity.
Panneau creerPanneau(eng::Node& parent, const std::string& nom, const std::string& titre, float largeur,
                     float hauteur, const std::string& nomAnimation) {
    Panneau p;
    p.cadre = parent.add<eng::Rectangle>();
    p.cadre->name = nom;
    p.cadre->width = largeur;
    p.cadre->height = hauteur;
    p.cadre->align = eng::Align::Center;
    p.cadre->fill.color = FOND_PANNEAU;
    p.cadre->strokeColor = eng::colors::White;
    p.cadre->strokeThickness = 2;
    p.cadre->xRadius = p.cadre->yRadius = 12;
    p.cadre->visible = false;
    p.cadre->opacity = 0;
    creerTexte(*p.cadre, nom + "Titre", titre, {0, 8, largeur, 40}, 26);
    p.apparition = p.cadre->add<eng::FloatAnimation>();
    p.apparition->name = nomAnimation;
    p.apparition->propertyName = "Opacity";
    p.apparition->startValue = 0;
    p.apparition->stopValue = 0.98f;
    p.apparition->duration = 0.4f;
    p.apparition->interpolation = eng::Interpolation::Sinusoidal;
    p.apparition->animationType = eng::AnimationType::Out;
    return p;
}

// Opacity goes back to 0 before the start, so a panel opened again fades in from nothing; bringing
// it to the front puts it over sibling panels.
void ouvrirPanneau(const Panneau& panneau) {
    panneau.cadre->opacity = 0;
    panneau.cadre->visible = true;
    panneau.cadre->bringToFront();
    panneau.apparition->start();
}

void fermerPanneau(const Panneau& panneau) {
    // A fade still running is stopped where it is, so it cannot keep raising the opacity of a
    // hidden panel; the reset to 0 readies the next opening.
    if (panneau.apparition->running()) panneau.apparition->stopAtCurrent();
    panneau.cadre->visible = false;
    panneau.cadre->opacity = 0;
}

LigneOption creerLigneOption(eng::Node& parent, const std::string& nom, const std::string& legende, Place place,
                             float largeurLegende, std::function<void()> precedent, std::function<void()> suivant) {
    LigneOption l;
    l.ligne = parent.add<eng::Layout>();
    l.ligne->name = nom;
    placer(*l.ligne, place);
    creerTexte(*l.ligne, nom + "Legende", legende, {0, 0, largeurLegende, place.h}, 15, eng::colors::White,
               eng::TextAlign::Leading);
    // The arrows are squares as wide as the row is high, and the value takes what remains. For
    // width 300, caption 120 and height 30: previous at 120 to 150, value at 150 with width 120,
    // next at 270 to 300.
    const float fleche = place.h, reste = place.w - largeurLegende;
    l.precedent = creerBouton(*l.ligne, nom + "Prec", "<", {largeurLegende, 0, fleche, place.h}, std::move(precedent));
    l.valeur = creerTexte(*l.ligne, nom + "Valeur", "", {largeurLegende + fleche, 0, reste - 2 * fleche, place.h}, 15,
                          0xFFFFE680);
    l.suivant = creerBouton(*l.ligne, nom + "Suiv", ">", {place.w - fleche, 0, fleche, place.h}, std::move(suivant));
    return l;
}

BoiteSaisie creerBoiteSaisie(eng::Node& parent, const std::string& nom, Place place) {
    BoiteSaisie b;
    b.cadre = parent.add<eng::Rectangle>();
    b.cadre->name = nom;
    placer(*b.cadre, place);
    b.cadre->fill.color = 0xFFF4F8FC;
    b.cadre->strokeColor = BORD_BOUTON;
    b.cadre->strokeThickness = 2;
    b.cadre->xRadius = b.cadre->yRadius = 4;
    // The text is inset 8 on each side, hence the width less 16.
    b.texte = creerTexte(*b.cadre, nom + "Texte", "", {8, 0, place.w - 16, place.h}, 18, 0xFF102438,
                         eng::TextAlign::Leading);
    b.refus = b.cadre->add<eng::GlowEffect>();
    b.refus->glowColor = 0xFFFF2020;
    b.refus->softness = 0.4f;
    b.refus->opacity = 0.9f;
    // Off until a refusal turns it on.
    b.refus->enabled = false;
    return b;
}

}  // namespace menu
