// Controllers on SDL's game-controller API. An added device comes as an index into SDL's device list, which
// shifts as devices come and go; once opened it is named by its instance id, the id the game keeps.
#include "platform_gamepad.h"
#include <optional>

namespace eng {
namespace {

// Maps the four d-pad buttons to the arrows PadDirectionReader combines; any other button gets
// nullopt and goes to buttonNumber instead.
std::optional<PadArrow> arrow(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadArrow::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadArrow::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadArrow::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadArrow::Right;
        default: return std::nullopt;
    }
}

}  // namespace

// Gives the numbers 0 to 10; the triggers arrive as axes in handle and take 11 and 12.
int SdlGamepads::buttonNumber(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A: return 0;
        case SDL_CONTROLLER_BUTTON_B: return 1;
        case SDL_CONTROLLER_BUTTON_X: return 2;
        case SDL_CONTROLLER_BUTTON_Y: return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
        case SDL_CONTROLLER_BUTTON_BACK: return 6;    // "Opt"
        case SDL_CONTROLLER_BUTTON_START: return 7;   // "Menu"
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE: return 10;
        default: return -1;
    }
}

// deviceIndex is a position in SDL's current device list. The opened controller is keyed by its
// instance id, which its later button, axis and removal events carry, and nothing is reported if
// the open fails.
void SdlGamepads::attach(int deviceIndex, const std::function<void(const PadEvent&)>& onPad) {
    sdl::ControllerPtr controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) return;   // gone again, or not a controller SDL has a mapping for
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    if (devices_.count(id)) return;   // SDL reports a controller present at start-up once more
    devices_[id].controller = std::move(controller);
    onPad({PadEvent::Added, id, 0});
}

// Every controller event returns true, even one dropped for an unknown device, so pollEvents skips
// its own dispatch for it.
bool SdlGamepads::handle(const SDL_Event& e, const std::function<void(const PadEvent&)>& onPad) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            attach(e.cdevice.which, onPad);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Removal events carry the instance id. erase returns 0 for a controller never opened
            // here, so Lost only follows an Added.
            if (devices_.erase(e.cdevice.which)) onPad({PadEvent::Lost, e.cdevice.which, 0});
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto device = devices_.find(e.cbutton.which);
            if (device == devices_.end()) return true;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // D-pad buttons never give ButtonDown or ButtonUp. They update the held arrows and
            // report a Direction only when the combined angle changes: pressing Right while Up is
            // held turns 0 into 45.
            if (const auto pressed = arrow(e.cbutton.button)) {
                if (const auto angle = device->second.direction.dpadButton(*pressed, down))
                    onPad({PadEvent::Direction, e.cbutton.which, *angle});
            } else if (const int number = buttonNumber(e.cbutton.button); number >= 0) {
                onPad({down ? PadEvent::ButtonDown : PadEvent::ButtonUp, e.cbutton.which, number});
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto device = devices_.find(e.caxis.which);
            if (device == devices_.end()) return true;
            Device& d = device->second;
            const int axis = e.caxis.axis, value = e.caxis.value;
            if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // Each axis event updates one coordinate and re-reads the stick. For example, x at
                // 20000 with y at 0 is about 61 % of travel, past the 50 % needed to engage, and
                // points at 90 degrees; the right stick is ignored.
                if (const auto angle = d.direction.stickMoved(axis == SDL_CONTROLLER_AXIS_LEFTX, value))
                    onPad({PadEvent::Direction, e.caxis.which, *angle});
            } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
                // Each trigger keeps its own TriggerReader, so a press fires once past 16384 and a
                // release only under 13107. A value of 14000 after a press changes nothing.
                if (const auto pressed = (left ? d.leftTrigger : d.rightTrigger).moved(value))
                    onPad({*pressed ? PadEvent::ButtonDown : PadEvent::ButtonUp, e.caxis.which, left ? 11 : 12});
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace eng
