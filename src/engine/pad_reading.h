// A controller's direction and triggers as the game reads them: the d-pad's four buttons and the left stick
// become one of eight angles, with a dead zone and hysteresis so a stick resting near an edge never chatters.
#pragma once
#include <optional>
#include "input.h"

namespace eng {

enum class PadArrow { Up, Down, Left, Right };

class PadDirectionReader {
public:
    // Stick axes run from -32768 to 32767, y growing downwards. Engaging the stick takes 50 % of its travel,
    // letting it go back under 30 %; a diagonal or a side is kept until the stick is 32.5 degrees off it.
    static constexpr double ENGAGE = 0.5, RELEASE = 0.3, KEEP_DEGREES = 32.5;

    // Each returns the direction's new angle (or PAD_RELEASED) when it changed, nothing otherwise. A held
    // d-pad direction wins over the stick.
    std::optional<int> dpadButton(PadArrow arrow, bool down);
    std::optional<int> stickMoved(bool xAxis, int value);
    int angle() const { return reported_; }

private:
    unsigned dpad_ = 0;   // held arrows as bits
    int stickX_ = 0, stickY_ = 0;
    int stickAngle_ = PAD_RELEASED;
    int reported_ = PAD_RELEASED;
    int dpadAngle() const;
    void readStick();
    std::optional<int> report();
};

// A trigger is a button pressed past half its travel, released again under 40 %.
class TriggerReader {
public:
    static constexpr int PRESS = 16384, RELEASE = 13107;
    // The new state when it changed (true: pressed), nothing otherwise. Values run from 0 to 32767.
    std::optional<bool> moved(int value);
    bool pressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

}  // namespace eng
