/*
 * Feeds SdlInput through SDL itself, with pushed key events and virtual joysticks in place of real
 * devices. Each poll() returns the state for one frame, so the tests change something, poll and
 * compare. SDL's devices are shared by the whole process, so each virtual one is detached again.
 */
#include "runtime/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vorlani {
namespace {

void push_key(Uint32 type, SDL_Scancode place, SDL_Keycode meaning) {
    SDL_Event event{.key = {.type = type, .keysym = {.scancode = place, .sym = meaning}}};
    SDL_PushEvent(&event);
}

// Both events are queued before a single poll, which must still report the key down. A Latin
// letter goes by its meaning, so the Q place typing a gives 'A'; for ц or minus the place decides,
// giving 'W' and '6'.
TEST(SdlInput, ATapShorterThanAFrameIsDownForOneOnAnyLayout) {
    SdlInput input;
    const struct {
        SDL_Scancode place;
        SDL_Keycode meaning;
        int key;
    } cases[] = {{SDL_SCANCODE_Q, SDLK_a, 'A'},
                 {SDL_SCANCODE_W, U'ц', 'W'},
                 {SDL_SCANCODE_6, SDLK_MINUS, '6'},
                 {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KEY_ENTER}};
    for (const auto& [place, meaning, key] : cases) {
        push_key(SDL_KEYDOWN, place, meaning);
        push_key(SDL_KEYUP, place, meaning);
        EXPECT_EQ(input.poll().keys, std::bitset<KEY_COUNT>().set(key)) << key;
        EXPECT_TRUE(input.poll().keys.none());
    }
}

TEST(SdlInput, APadCanBePluggedInAndPulledOut) {
    SdlInput input;
    const auto pads = input.poll().pads;
    // Real pads may hold slots already, so the virtual one is expected in the first free slot.
    const auto slot = std::ranges::find(pads, false, &DeviceState::Pad::connected) - pads.begin();

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    // This poll must precede the lookup below: SDL finds a joystick by instance only once it is
    // open.
    ASSERT_TRUE(input.poll().pads[slot].connected);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    const DeviceState::Pad pad = input.poll().pads[slot];
    EXPECT_TRUE(pad.buttons[PAD_FACE_2] && pad.buttons[PAD_TRIGGER_RIGHT]);
    EXPECT_EQ(pad.stick, (Point{0, -1}));

    SDL_JoystickDetachVirtual(device);
    EXPECT_FALSE(input.poll().pads[slot].connected);
}

// Reading a pad that is not in use costs SDL two system calls a frame; it is looked for a few times a second.
TEST(SdlInput, WithNoPadInUseSdlLooksForOneAFewTimesASecond) {
    SdlInput input;
    // A stick that is not a pad, which SDL updates along with the pads but the game does not use.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 0, 1, 0);
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    input.poll();
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    int polls = 1;
    // A virtual press shows only after SDL updates its joysticks, so `polls` ends as the number of
    // polls that took.
    for (input.poll(); !SDL_JoystickGetButton(stick, 0) && polls < FRAMES_PER_SECOND; input.poll()) ++polls;
    EXPECT_GT(polls, 5);
    EXPECT_LE(polls, FRAMES_PER_SECOND / 4);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
}

}  // namespace
}  // namespace vorlani
