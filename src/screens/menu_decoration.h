// The menu's turning decoration: nine balls, one at the centre and eight around it, seen in perspective
// while the whole group turns about two axes and each ball spins on its own.
#pragma once
#include <array>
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

// The menu's background: a radial gradient whose colours move between black and night blue.
// "Gradient.Mix" 0 is black to black, 1 is 0xFF0A2A4B at the centre to 0xFF266D98 at the rim.
class TFondMenu : public eng::Rectangle {
public:
    TFondMenu();
    bool setFloatProperty(std::string_view prop, float value) override;
    std::optional<float> floatProperty(std::string_view prop) const override;

private:
    float melange_ = 0;
};
