// Controllers through SDL itself: a virtual controller plugged in, pressed, pushed and pulled out, read by the
// same code that reads a real one (attachment by index, loss by instance id, triggers, d-pad and stick).
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "engine/platform_gamepad.h"

namespace {

// Each test gets fresh game-controller and event subsystems and a new SdlGamepads, and every
// PadEvent it emits is collected in recus in order, so a test reads one fixed, ordered list of
// what the game would have seen.
class SdlGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy video driver lets the suite run without a display; the hint has to be set
        // before the subsystem starts to take effect.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // ASSERT in SetUp stops the test here if SDL fails to start, since every later call would
        // otherwise work on an uninitialised subsystem.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
        gamepads = std::make_unique<eng::SdlGamepads>();
        lire();   // whatever SDL queued at start
        // Whatever the startup drain delivered is thrown away, so each test counts only the events
        // its own steps cause.
        recus.clear();
    }
    void TearDown() override {
        gamepads.reset();   // the controllers close before their subsystem
        // The subsystem is shut down only after the reset above, matching the order given in the
        // comment there.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    }
    // Plugs in a virtual controller; its device index.
    int brancher() {
        // The descriptor declares as many axes and buttons as the game-controller API defines, so
        // SDL treats the virtual device as a full controller and every SDL_CONTROLLER_* index used
        // below exists on it.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Zorlin test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value; a failed attach still returns the negative index to the caller.
        EXPECT_GE(index, 0) << SDL_GetError();
        // Draining right away turns the attach into its Added event before the caller looks at
        // recus.
        lire();
        return index;
    }
    // Finds the SDL joystick already open for that instance id; the helpers below use it to set
    // virtual buttons and axes on the controller the test was given.
    SDL_Joystick* joystick(int instance) { return SDL_JoystickFromInstanceID(instance); }
    void lire() {
        // SDL_JoystickUpdate makes SDL pick up the new virtual button or axis values and queue
        // them as events, so the poll loop below sees them at once. Every event is passed to
        // handle, whose callback appends each PadEvent it emits to recus.
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) gamepads->handle(e, [this](const eng::PadEvent& p) { recus.push_back(p); });
    }
    // Sets one virtual button down or up and drains the events at once, so each call adds only
    // what that change caused.
    void bouton(int instance, int sdlButton, bool bas) {
        SDL_JoystickSetVirtualButton(joystick(instance), sdlButton, bas ? 1 : 0);
        lire();
    }
    // The value is narrowed to Sint16, SDL's axis range, before being set on the virtual axis; the
    // events are drained right away.
    void axe(int instance, int sdlAxis, int valeur) {
        SDL_JoystickSetVirtualAxis(joystick(instance), sdlAxis, static_cast<Sint16>(valeur));
        lire();
    }

    // Held by pointer so TearDown can destroy it before the subsystem shuts down.
    std::unique_ptr<eng::SdlGamepads> gamepads;
    // Every PadEvent the handler emits, in the order it emitted them.
    std::vector<eng::PadEvent> recus;
};

using K = eng::PadEvent;

TEST_F(SdlGamepadTest, AVirtualControllerGivesTheGamesEventsFromPlugToLoss) {
    const int index = brancher();
    ASSERT_EQ(recus.size(), 1u);
    ASSERT_EQ(recus[0].kind, K::Added);
    // The id carried by the Added event is the joystick instance id, not the device index, as the
    // next check compares; later presses and the loss are all matched on this id.
    const int id = recus[0].gamepadId;
    EXPECT_EQ(id, SDL_JoystickGetDeviceInstanceID(index));
    recus.clear();

    bouton(id, SDL_CONTROLLER_BUTTON_A, true);
    bouton(id, SDL_CONTROLLER_BUTTON_A, false);
    bouton(id, SDL_CONTROLLER_BUTTON_START, true);
    // 12000 is under half of the Sint16 range (about 16384) and gives no event; 30000 is past it
    // and gives the single ButtonDown 12 in the expected list.
    axe(id, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000);   // under half travel: nothing
    axe(id, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    // The d-pad is reported as one Direction angle rather than as buttons. Up gives 0, adding
    // right gives 45, releasing up leaves right at 90, and releasing right as well gives
    // PAD_RELEASED.
    bouton(id, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    bouton(id, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    bouton(id, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    bouton(id, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    // Pushing the left stick's Y axis to 30000 (down) reads as direction 180, and returning it to
    // 0 reads as released.
    axe(id, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    axe(id, SDL_CONTROLLER_AXIS_LEFTY, 0);
    // Each entry is kind, controller id and number, in the exact order the eleven inputs above
    // produced them; the first trigger move adds nothing.
    const std::vector<K> attendus = {{K::ButtonDown, id, 0},   {K::ButtonUp, id, 0},     {K::ButtonDown, id, 7},
                                     {K::ButtonDown, id, 12},  {K::Direction, id, 0},    {K::Direction, id, 45},
                                     {K::Direction, id, 90},   {K::Direction, id, eng::PAD_RELEASED},
                                     {K::Direction, id, 180},  {K::Direction, id, eng::PAD_RELEASED}};
    EXPECT_EQ(recus, attendus);
    recus.clear();

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    lire();
    // Only the last event is checked to be the Lost for the first id, so this check still passes
    // if other events arrive before it when the device goes.
    ASSERT_FALSE(recus.empty());
    EXPECT_EQ(recus.back(), (K{K::Lost, id, 0}));
}

// A controller plugged back in is a new device with a new id; the first one's loss names the first id.
TEST_F(SdlGamepadTest, TwoControllersKeepTheirOwnIds) {
    brancher();
    brancher();
    ASSERT_EQ(recus.size(), 2u);
    // The two Added events come in attach order, so recus[0] is the first controller and recus[1]
    // the second.
    const int premier = recus[0].gamepadId, second = recus[1].gamepadId;
    EXPECT_NE(premier, second);
    recus.clear();
    bouton(second, SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(recus, (std::vector<K>{{K::ButtonDown, second, 3}}));
    recus.clear();
    // With no other controllers attached, the first virtual device is at index 0. Detaching it
    // must report Lost with its own id, not the second one's.
    ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0);   // the first one's index
    lire();
    EXPECT_EQ(recus, (std::vector<K>{{K::Lost, premier, 0}}));
    // After the first detach, the second controller has moved down to index 0, so this removes it
    // too.
    SDL_JoystickDetachVirtual(0);
}

TEST(SdlGamepadButtons, EveryButtonOfTheGameHasItsNumber) {
    // Pairs of an SDL button and the game's number for it; -1 marks buttons that have no number,
    // such as the d-pad (which is reported as directions) and MISC1.
    const std::pair<int, int> table[] = {
        {SDL_CONTROLLER_BUTTON_A, 0},         {SDL_CONTROLLER_BUTTON_B, 1},          {SDL_CONTROLLER_BUTTON_X, 2},
        {SDL_CONTROLLER_BUTTON_Y, 3},         {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
        {SDL_CONTROLLER_BUTTON_BACK, 6},      {SDL_CONTROLLER_BUTTON_START, 7},      {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9}, {SDL_CONTROLLER_BUTTON_GUIDE, 10},    {SDL_CONTROLLER_BUTTON_DPAD_UP, -1},
        {SDL_CONTROLLER_BUTTON_MISC1, -1},
    };
    for (const auto& [sdl, numero] : table) EXPECT_EQ(eng::SdlGamepads::buttonNumber(sdl), numero) << sdl;
}

}  // namespace
