// The menu's turning decoration: nine balls, one at the centre and eight around it, seen in perspective
// while the whole group turns about two axes and each ball spins on its own.
#pragma once
#include <array>
#include <vector>
#include "engine/animation.h"
#include "engine/controls.h"

class TDecorationBoules : public eng::Layout {
public:
    TDecorationBoules();

    std::array<eng::Image*, 9> boules{};                  // the centre ball first
    std::array<eng::FloatAnimation*, 9> rotationsBoules{}; // each ball's own spin ("RotationAngle", 2 to 4 s)
    eng::FloatAnimation* rotationX = nullptr;              // the group about X over 5 s, looping
    eng::FloatAnimation* rotationZ = nullptr;              // the group about Z over 8 s, back and forth

    // "RotationAngle.X" and "RotationAngle.Z" turn the group; the balls are placed again at once.
    bool setFloatProperty(std::string_view prop, float value) override;
    std::optional<float> floatProperty(std::string_view prop) const override;

    void habiller(const eng::BitmapPtr& image);   // the picture every ball shows
    void disposer();   // projects the balls for the current angles and the node's size, far ones behind

private:
    float angleX_ = 0, angleZ_ = 0;
};

// Each channel of `de` moved towards `vers` by t (0 to 1).
eng::AlphaColor melangerCouleurs(eng::AlphaColor de, eng::AlphaColor vers, float t);

// A gradient filling its parent whose "Gradient.Mix" (0 to 1) moves each stop's colour from its first colour
// to its second; the stops are evenly spread.
class TFondMelange : public eng::Rectangle {
public:
    struct Teinte {
        eng::AlphaColor de, vers;
    };
    TFondMelange(eng::FillKind genre, std::vector<Teinte> teintes);
    bool setFloatProperty(std::string_view prop, float value) override;
    std::optional<float> floatProperty(std::string_view prop) const override;

private:
    std::vector<Teinte> teintes_;
    float melange_ = 0;
};

// The menu's background: a radial gradient whose colours move between black and night blue.
// "Gradient.Mix" 0 is black to black, 1 is 0xFF0A2A4B at the centre to 0xFF266D98 at the rim.
class TFondMenu : public TFondMelange {
public:
    TFondMenu();
};
