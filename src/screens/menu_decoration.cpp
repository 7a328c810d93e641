// The turning balls behind the menu title: each ball's place in space is turned by the group's two angles,
// then projected with a simple perspective so near balls are larger and drawn over far ones.
#include "screens/menu_decoration.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Point3 {
    float x, y, z;
};

// The centre ball, then eight around it at 3.5 units on the X and Z axes and their diagonals.
constexpr std::array<Point3, 9> PLACES = {{{0, 0, 0},
                                           {3.5f, 0, 0}, {-3.5f, 0, 0}, {0, 0, 3.5f}, {0, 0, -3.5f},
                                           {3.5f, 0, 3.5f}, {-3.5f, 0, 3.5f}, {3.5f, 0, -3.5f}, {-3.5f, 0, -3.5f}}};
// The ball's side before perspective: 3 units, so at the centre's depth a ball is 3/14 of the
// node's height.
constexpr float TAILLE_BOULE = 3;      // in the decoration's units
constexpr float DISTANCE_VUE = 16;     // the eye's distance from the group's centre
constexpr float UNITES_VISIBLES = 14;  // units across the node's height at the centre's depth

// Turns about X first (mixing y and z), then about Z (mixing x and y). With no X angle and Z at
// 90°, the ball at (3.5, 0, 0) goes to about (0, 3.5, 0).
Point3 tourner(Point3 p, float degresX, float degresZ) {
    const float ax = degresX * std::numbers::pi_v<float> / 180, az = degresZ * std::numbers::pi_v<float> / 180;
    const Point3 q{p.x, p.y * std::cos(ax) - p.z * std::sin(ax), p.y * std::sin(ax) + p.z * std::cos(ax)};
    return {q.x * std::cos(az) - q.y * std::sin(az), q.x * std::sin(az) + q.y * std::cos(az), q.z};
}

// Builds a looping 0 to 360 animation on the named property with sinusoidal easing at both ends;
// with `allerRetour` it runs back down instead of jumping to 0.
eng::FloatAnimation* rotation(eng::Node& cible, const char* propriete, float duree, bool allerRetour) {
    auto* a = cible.add<eng::FloatAnimation>();
    a->propertyName = propriete;
    a->startValue = 0;
    a->stopValue = 360;
    a->duration = duree;
    a->loop = true;
    a->autoReverse = allerRetour;
    a->interpolation = eng::Interpolation::Sinusoidal;
    a->animationType = eng::AnimationType::InOut;
    return a;
}

}  // namespace

// The node starts at opacity 0. Ball spins cycle through 2, 3 and 4 s by `i % 3`, so balls 1, 4
// and 7 take 2 s.
TDecorationBoules::TDecorationBoules() {
    name = "Viewport3D1";
    hitTest = false;
    opacity = 0;
    const float durees[] = {2, 3, 4};
    for (size_t i = 0; i < boules.size(); ++i) {
        boules[i] = add<eng::Image>();
        boules[i]->name = "Sphere" + std::to_string(i + 1);
        boules[i]->hitTest = false;
        boules[i]->rotationCenter = {0.5f, 0.5f};
        rotationsBoules[i] = rotation(*boules[i], "RotationAngle", durees[i % 3], true);
        rotationsBoules[i]->name = "FloatAnimation" + std::to_string(i + 1);
    }
    rotationX = rotation(*this, "RotationAngle.X", 5, false);
    rotationX->name = "aniMenu1";
    rotationZ = rotation(*this, "RotationAngle.Z", 8, true);
    rotationZ->name = "aniMenu2";
}

void TDecorationBoules::habiller(const eng::BitmapPtr& image) {
    for (eng::Image* boule : boules) boule->setBitmap(image);
}

// Only the two group angles lead to the balls being placed again; every other property goes to the
// base layout unchanged.
bool TDecorationBoules::setFloatProperty(std::string_view prop, float value) {
    if (prop == "RotationAngle.X") angleX_ = value;
    else if (prop == "RotationAngle.Z") angleZ_ = value;
    else return eng::Layout::setFloatProperty(prop, value);
    disposer();
    return true;
}

std::optional<float> TDecorationBoules::floatProperty(std::string_view prop) const {
    if (prop == "RotationAngle.X") return angleX_;
    if (prop == "RotationAngle.Z") return angleZ_;
    return eng::Layout::floatProperty(prop);
}

// Perspective is 16 / (16 - z): a ball at z 3.5 is scaled by 1.28, one at z -3.5 by about 0.82.
// Turning keeps each ball's distance from the centre, at most 3.5·√2 ≈ 4.95, so the divisor stays
// positive. Screen y grows downward, hence the minus on p.y.
void TDecorationBoules::disposer() {
    const float pixelsParUnite = height / UNITES_VISIBLES;
    std::array<std::pair<float, eng::Image*>, 9> parProfondeur;
    for (size_t i = 0; i < boules.size(); ++i) {
        const Point3 p = tourner(PLACES[i], angleX_, angleZ_);
        const float perspective = DISTANCE_VUE / (DISTANCE_VUE - p.z);
        const float cote = TAILLE_BOULE * pixelsParUnite * perspective;
        eng::Image& boule = *boules[i];
        boule.width = boule.height = cote;
        boule.position = {width * 0.5f + p.x * pixelsParUnite * perspective - cote * 0.5f,
                          height * 0.5f - p.y * pixelsParUnite * perspective - cote * 0.5f};
        parProfondeur[i] = {p.z, &boule};
    }
    // Sorted by ascending z, then each is brought to the front in turn, so the ball with the
    // largest z ends up in front of all the others.
    std::sort(parProfondeur.begin(), parProfondeur.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [profondeur, boule] : parProfondeur) boule->bringToFront();
}

// Works on each of the four bytes, alpha included: a channel going from 0 to 0x4B at t 0.5 gives
// 37.5, rounded to 38. A t outside 0 to 1 extrapolates, but the clamp keeps each channel within 0
// to 255.
eng::AlphaColor melangerCouleurs(eng::AlphaColor de, eng::AlphaColor vers, float t) {
    eng::AlphaColor resultat = 0;
    for (int decalage = 0; decalage < 32; decalage += 8) {
        const float a = static_cast<float>((de >> decalage) & 0xFF), b = static_cast<float>((vers >> decalage) & 0xFF);
        const float canal = std::clamp(a + (b - a) * t, 0.f, 255.f);
        resultat |= static_cast<eng::AlphaColor>(std::lround(canal)) << decalage;
    }
    return resultat;
}

TFondMelange::TFondMelange(eng::FillKind genre, std::vector<Teinte> teintes) : teintes_(std::move(teintes)) {
    align = eng::Align::Client;
    hitTest = false;
    strokeVisible = false;
    fill.kind = genre;
    // Setting the mix once here builds the stops at their first colours, so the fill is complete
    // before any animation runs.
    setFloatProperty("Gradient.Mix", 0);
}

bool TFondMelange::setFloatProperty(std::string_view prop, float value) {
    if (prop != "Gradient.Mix") return eng::Rectangle::setFloatProperty(prop, value);
    melange_ = value;
    fill.stops.clear();
    // Offsets spread evenly from 0 to 1: two colours sit at 0 and 1, three at 0, 0.5 and 1; a
    // single colour sits at 0.
    const float pas = teintes_.size() > 1 ? 1.f / static_cast<float>(teintes_.size() - 1) : 1.f;
    for (size_t n = 0; n < teintes_.size(); ++n)
        fill.stops.push_back({melangerCouleurs(teintes_[n].de, teintes_[n].vers, value), static_cast<float>(n) * pas});
    return true;
}

std::optional<float> TFondMelange::floatProperty(std::string_view prop) const {
    if (prop == "Gradient.Mix") return melange_;
    return eng::Rectangle::floatProperty(prop);
}

TFondMenu::TFondMenu()
    : TFondMelange(eng::FillKind::RadialGradient, {{eng::colors::Black, 0xFF0A2A4B}, {eng::colors::Black, 0xFF266D98}}) {
    name = "recFond";
}
