// The d-pad and stick to eight angles, and triggers to presses: plain arithmetic on the raw values, so the
// edges (dead zone, hysteresis, opposite arrows) are tested without a device.
#include "pad_reading.h"
#include <cmath>

namespace eng {
namespace {

constexpr unsigned bit(PadArrow arrow) { return 1u << static_cast<unsigned>(arrow); }

// Degrees between two angles, 0 to 180.
double ecart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

}  // namespace

int PadDirectionReader::dpadAngle() const {
    // Opposite arrows cancel; what is left is one of the eight directions or none.
    const int vertical = ((dpad_ & bit(PadArrow::Down)) ? 1 : 0) - ((dpad_ & bit(PadArrow::Up)) ? 1 : 0);
    const int horizontal = ((dpad_ & bit(PadArrow::Right)) ? 1 : 0) - ((dpad_ & bit(PadArrow::Left)) ? 1 : 0);
    static constexpr int angles[3][3] = {{315, 0, 45}, {270, PAD_RELEASED, 90}, {225, 180, 135}};
    return angles[vertical + 1][horizontal + 1];
}

void PadDirectionReader::readStick() {
    const double x = stickX_ / 32767.0, y = stickY_ / 32767.0;
    const double travel = std::hypot(x, y);
    if (stickAngle_ == PAD_RELEASED ? travel < ENGAGE : travel < RELEASE) {
        stickAngle_ = PAD_RELEASED;
        return;
    }
    double degrees = std::atan2(x, -y) * 180.0 / M_PI;
    if (degrees < 0) degrees += 360;
    if (stickAngle_ != PAD_RELEASED && ecart(degrees, stickAngle_) <= KEEP_DEGREES) return;
    stickAngle_ = static_cast<int>(std::lround(degrees / 45.0) % 8) * 45;
}

std::optional<int> PadDirectionReader::report() {
    const int held = dpadAngle();
    const int now = held != PAD_RELEASED ? held : stickAngle_;
    if (now == reported_) return std::nullopt;
    reported_ = now;
    return now;
}

std::optional<int> PadDirectionReader::dpadButton(PadArrow arrow, bool down) {
    if (down) dpad_ |= bit(arrow);
    else dpad_ &= ~bit(arrow);
    return report();
}

std::optional<int> PadDirectionReader::stickMoved(bool xAxis, int value) {
    (xAxis ? stickX_ : stickY_) = value;
    readStick();
    return report();
}

std::optional<bool> TriggerReader::moved(int value) {
    const bool now = pressed_ ? value >= RELEASE : value > PRESS;
    if (now == pressed_) return std::nullopt;
    pressed_ = now;
    return now;
}

}  // namespace eng
