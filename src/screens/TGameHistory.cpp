// The story screen's scenery: the sky, the circle of seven consoles around its pivot, Zorlin and his bubble,
// the thief with his own bubble, and the Play button; the steps of the story are in TGameHistory_steps.cpp.
#include "screens/TGameHistory.h"

namespace {

// Sets the node's name and hands the same pointer back, so a child can be created, named and
// stored in one expression; habiller later finds each bubble's pointer by the name given here.
template <class T>
T* nomme(T* noeud, const std::string& nom) {
    noeud->name = nom;
    return noeud;
}

// Creates a float animation as a child of `parent`, driving the property named by `propriete`;
// start and stop values are left to the caller, and the sense defaults to In.
eng::FloatAnimation* animation(eng::Node& parent, const char* nom, const char* propriete, float duree,
                               eng::Interpolation courbe, eng::AnimationType sens = eng::AnimationType::In) {
    auto* a = nomme(parent.add<eng::FloatAnimation>(), nom);
    a->propertyName = propriete;
    a->duration = duree;
    a->interpolation = courbe;
    a->animationType = sens;
    return a;
}

// A speech bubble: a light rounded panel with its pointer under the middle of its bottom edge.
eng::Rectangle* bulle(eng::Node& parent, const char* nom, float largeur, float hauteur) {
    auto* cadre = nomme(parent.add<eng::Rectangle>(), nom);
    cadre->width = largeur;
    cadre->height = hauteur;
    cadre->xRadius = cadre->yRadius = 14;
    cadre->fill.color = 0xFFF8F4E8;
    cadre->strokeVisible = false;
    cadre->hitTest = false;
    // Named "pointe" and left without a bitmap: habiller looks it up by that name in each bubble
    // and gives it its picture.
    auto* pointe = nomme(cadre->add<eng::Image>(), "pointe");
    pointe->width = 24;
    pointe->height = 12;
    // Centres the 24-wide pointer and hangs it just under the bottom edge; for Zorlin's 250 x 160
    // bubble it sits at (113, 160).
    pointe->position = {largeur / 2 - 12, hauteur};
    pointe->hitTest = false;
    return cadre;
}

// A looping sprite sheet on `image`.
eng::BitmapListAnimation* feuille(eng::Image& image, const char* nom, int images, float duree) {
    // Only the frame count and timing are set here; habiller assigns the sheet, and aniJoueur's
    // sheet being set is what tells habiller its work is already done.
    auto* a = nomme(image.add<eng::BitmapListAnimation>(), nom);
    a->animationCount = images;
    a->duration = duree;
    a->loop = true;
    return a;
}

// Where the consoles sit around the pivot.
constexpr eng::PointF PLACES_CONSOLES[7] = {{86, -70}, {30, -186}, {-95, -216}, {-197, -138}, {-201, -9}, {-102, 74},
                                            {24, 51}};

}  // namespace

TCielHistoire::TCielHistoire()
    : TFondMelange(eng::FillKind::LinearGradient, {{0xFF00008B, 0xFF000000}, {0xFF1E90FF, 0xFF191970}}) {
    name = "Rectangle1";
}

TGameHistory::TGameHistory() {
    name = "frmGameHistory";
    align = eng::Align::Client;
    visible = false;
    Rectangle1 = add<TCielHistoire>();
    // The sky goes from day (0) to night (1) in 3 s; its end drops the thief in.
    aniGradient = animation(*Rectangle1, "aniGradient", "Gradient.Mix", 3, eng::Interpolation::Linear);
    aniGradient->startValue = 0;
    aniGradient->stopValue = 1;
    aniGradient->onFinish = [this](eng::Animation&) { aniGradientFinish(); };
    Layout7 = nomme(add<eng::Layout>(), "Layout7");
    Layout7->width = 800;
    Layout7->height = 500;
    Layout7->align = eng::Align::Center;
    // Each builder adds its nodes to Layout7, so Layout7 must exist before any of them runs.
    construireConsoles();
    construireBulles();
    construireVoleur();
    // onPlay is tested first because calling an empty std::function would throw.
    btnPlay = menu::creerBouton(*Layout7, "btnPlay", "Skip story", {60, 440, 200, 50}, [this] {
        if (onPlay) onPlay();
    });
    // Kept so the story can change the label from "Skip story" to "START" when it ends.
    lblPlay = btnPlay.libelle;
    glowEffectJoypad = menu::creerSurbrillanceManette(*btnPlay.cadre);
}

void TGameHistory::construireConsoles() {
    // A 1 x 1 layout at (560, 250) serves as the pivot: the consoles sit at offsets from it, so
    // turning or scaling Layout1 moves the whole circle.
    Layout1 = nomme(Layout7->add<eng::Layout>(), "Layout1");
    Layout1->position = {560, 250};
    Layout1->width = Layout1->height = 1;
    for (size_t n = 0; n < consoles.size(); ++n) {
        // The seven nodes are named Image1 to Image7, and each takes its place from
        // PLACES_CONSOLES.
        consoles[n] = nomme(Layout1->add<eng::Image>(), "Image" + std::to_string(n + 1));
        consoles[n]->position = PLACES_CONSOLES[n];
        consoles[n]->width = 150;
        consoles[n]->height = 128;
        consoles[n]->hitTest = false;
    }
    // One full turn over 5 s after a 1 s wait, then back again because of autoReverse; every frame
    // re-straightens the consoles, and the end starts the darkening.
    aniConsoles = animation(*Layout1, "aniConsoles", "RotationAngle", 5, eng::Interpolation::Sinusoidal,
                            eng::AnimationType::InOut);
    aniConsoles->startValue = 0;
    aniConsoles->stopValue = 360;
    aniConsoles->delay = 1;
    aniConsoles->autoReverse = true;
    aniConsoles->onProcess = [this](eng::Animation&) { aniConsolesProcess(); };
    aniConsoles->onFinish = [this](eng::Animation&) { aniConsolesFinish(); };
    // The circle's X scale goes from 1 to 0 in 0.5 s after a 0.5 s wait; aniVolProcess copies X
    // into Y so the circle shrinks evenly, and initialiser puts the scale back to 1.
    aniVol = animation(*Layout1, "aniVol", "Scale.X", 0.5f, eng::Interpolation::Linear);
    aniVol->startValue = 1;
    aniVol->stopValue = 0;
    aniVol->delay = 0.5f;
    aniVol->onProcess = [this](eng::Animation&) { aniVolProcess(); };
    aniVol->onFinish = [this](eng::Animation&) { aniVolFinish(); };
}

void TGameHistory::construireBulles() {
    // Only x is fixed here; initialiser sets y from the pivot, 250 - 138 = 112 by design.
    CalloutRectangle1 = bulle(*Layout7, "CalloutRectangle1", 250, 160);
    CalloutRectangle1->position.x = 40;
    CalloutRectangle1->opacity = 0.9f;
    // The text keeps a 12 px side margin (12 + 226 + 12 = 250) and ends 10 px above the bubble's
    // bottom edge (10 + 140 = 150).
    lblHistory = menu::creerTexte(*CalloutRectangle1, "lblHistory", "", {12, 10, 226, 140}, 16, 0xFF202040,
                                  eng::TextAlign::Leading);
    lblHistory->verticalAlign = eng::TextAlign::Leading;
    lblHistory->wordWrap = true;
    // Zorlin, drawn at twice his size under his bubble.
    Image8 = nomme(Layout7->add<eng::Image>(), "Image8");
    Image8->position = {65, 290};
    Image8->width = 100;
    Image8->height = 48;
    Image8->scale = {2, 2};
    Image8->hitTest = false;
    // An 8-frame loop lasting 0.8 s.
    aniJoueur = feuille(*Image8, "aniJoueur", 8, 0.8f);
}

void TGameHistory::construireVoleur() {
    imgVoleur = nomme(Layout7->add<eng::Image>(), "imgVoleur");
    // The 64 x 64 thief is drawn at 128 x 128; his position is reset on every entry by
    // initialiser.
    imgVoleur->width = imgVoleur->height = 64;
    imgVoleur->scale = {2, 2};
    imgVoleur->hitTest = false;
    aniVoleur = feuille(*imgVoleur, "aniVoleur", 6, 0.7f);
    // The drop's start and stop heights depend on the pivot, so initialiser sets them; its end
    // shows the thief's bubble and shrinks the circle.
    aniVoleurDescend = animation(*imgVoleur, "aniVoleurDescend", "Position.Y", 2, eng::Interpolation::Bounce,
                                 eng::AnimationType::Out);
    aniVoleurDescend->onFinish = [this](eng::Animation&) { aniVoleurDescendFinish(); };
    aniVoleurRemonte = animation(*imgVoleur, "aniVoleurRemonte", "Position.Y", 1, eng::Interpolation::Sinusoidal);
    aniVoleurRemonte->onFinish = [this](eng::Animation&) { aniVoleurRemonteFinish(); };
    // Its position is computed in initialiser, above the spot where the thief lands.
    CalloutRectangle2 = bulle(*Layout7, "CalloutRectangle2", 200, 75);
    menu::creerTexte(*CalloutRectangle2, "lblVoleur", "AH AH AH !!!", {0, 0, 200, 66}, 20, 0xFFB01818)->bold = true;
}

void TGameHistory::habiller() {
    // Runs once: a sheet already set on aniJoueur means the pictures are loaded, and with no
    // chargerImage it waits for a later entry.
    if (aniJoueur->animationBitmap || !chargerImage) return;
    // The pictures are looked up as "console1" to "console7", in the same order as the nodes.
    for (size_t n = 0; n < consoles.size(); ++n) consoles[n]->setBitmap(chargerImage("console" + std::to_string(n + 1)));
    aniJoueur->animationBitmap = chargerImage("idle");
    aniVoleur->animationBitmap = chargerImage("voleur");
    const eng::BitmapPtr pointe = chargerImage("bulle_pointe");
    // Both bubbles share one pointer picture; the cast holds because bulle adds "pointe" as an
    // Image.
    for (eng::Rectangle* cadre : {CalloutRectangle1, CalloutRectangle2})
        static_cast<eng::Image*>(cadre->findChild("pointe"))->setBitmap(pointe);
}
