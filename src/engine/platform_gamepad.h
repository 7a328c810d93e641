// SDL's game controllers as the game's pad events: attachment by device index, loss by instance id, the
// thirteen button numbers (triggers past half travel among them) and one direction from the d-pad or the stick.
#pragma once
#include <functional>
#include <map>
#include <string>
#include "input.h"
#include "pad_reading.h"
#include "sdl_handles.h"

namespace eng {

class SdlGamepads {
public:
    SdlGamepads() = default;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Handles a controller event of SDL's queue, reporting what it means to the game through `onPad`.
    // Returns false for any other event.
    bool handle(const SDL_Event& e, const std::function<void(const PadEvent&)>& onPad);

    // The game's button number for an SDL controller button, -1 for the d-pad and buttons the game has no use for.
    static int buttonNumber(int sdlButton);

private:
    struct Device {
        sdl::ControllerPtr controller;
        PadDirectionReader direction;
        TriggerReader leftTrigger, rightTrigger;
    };
    std::map<SDL_JoystickID, Device> devices_;   // opened controllers by instance id

    void attach(int deviceIndex, const std::function<void(const PadEvent&)>& onPad);
};

}  // namespace eng
