/*
 * Lets the bot think in keys whatever controls it plays with. The keyboard gets the key as it is;
 * for pad and touch a table gives the counterpart, and the state of the headless devices is set
 * directly. A control stays down until it is let go, so each press needs a matching release.
 */
#include "play/controls.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/constants.h"
#include "foundation/button.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

struct Counterpart {
    int key;
    PadButton pad;
    /// No touch button runs: there, the back button locks running on.
    std::optional<TouchKind> touch;
};
// Enter and space share a counterpart, so off the keyboard letting go of one lets go of the other.
constexpr Counterpart COUNTERPARTS[] = {
    {KEY_UP, PAD_UP, TOUCH_UP},
    {KEY_DOWN, PAD_DOWN, TOUCH_DOWN},
    {KEY_LEFT, PAD_LEFT, TOUCH_LEFT},
    {KEY_RIGHT, PAD_RIGHT, TOUCH_RIGHT},
    {KEY_ENTER, PAD_FACE_1, TOUCH_CONFIRM},
    {KEY_SPACE, PAD_FACE_1, TOUCH_CONFIRM},
    {KEY_BACKSPACE, PAD_FACE_2, TOUCH_BACK},
    {KEY_ESCAPE, PAD_START, TOUCH_MENU},
    {KEY_SHIFT, PAD_STICK_CLICK, std::nullopt},
};

constexpr double BUTTON_MIDDLE = 12;

/// The middle of that button, or of the picture on a screen that has none.
Point place_of(TouchKind kind) {
    for (const Button* button : all<Button>()) {
        // Buttons are placed in the room, but the pointer on the screen: a button at 500 with the
        // view at 400 is pressed at 112.
        const Point place{button->x - view().x + BUTTON_MIDDLE, button->y - view().y + BUTTON_MIDDLE};
        if (button->kind == kind && Box{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}.contains(place)) return place;
    }
    return {SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2};
}

}  // namespace

Controls controls_named(std::string_view name) {
    if (name == "keys") return Controls::KEYS;
    if (name == "pad") return Controls::PAD;
    if (name == "touch") return Controls::TOUCH;
    throw std::invalid_argument(std::string(name));
}

void work_control(HeadlessRun& run, Controls controls, int key, bool down) {
    if (controls == Controls::KEYS) return run.set_key(key, down);

    const Counterpart* same = std::ranges::find(COUNTERPARTS, key, &Counterpart::key);
    // Only pad and touch are limited to the table; the keyboard takes any key.
    if (same == std::end(COUNTERPARTS)) throw std::invalid_argument("a key that only the keyboard has");
    DeviceState& devices = run.platform.devices;
    if (controls == Controls::PAD) {
        devices.pads[0].connected = true;
        devices.pads[0].buttons.set(same->pad, down);
    } else if (same->touch) {
        const Point place = place_of(*same->touch);
        // Only a press moves the pointer. A release just lifts it, even if the button has left the
        // screen by then.
        if (down) run.point_at(place.x, place.y);
        devices.mouse_buttons.set(MOUSE_LEFT, down);
    }
}

}  // namespace vorlani
