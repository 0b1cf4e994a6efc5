/*
 * Feeds the platform's device state into the runtime's `Devices` and answers the free input
 * functions from it. `Devices::advance` takes one `DeviceState` and moves every button set on by a
 * frame, so it must run once a frame, ahead of the queries. Those go to `runtime().devices()` each
 * time and keep nothing of their own. The clear functions and the dead zone setter change that
 * same state, so a clear shows in queries later in the same frame.
 */
#include "runtime/devices.h"

#include <cmath>

#include "runtime/device_tracker.h"
#include "runtime/draw.h"
#include "runtime/runtime.h"

namespace vorlani {
namespace {

using KeySet = std::bitset<KEY_COUNT>;

Devices& devices() { return runtime().devices(); }

// The shared number follows both sides: with both Shift keys down, letting go of the left one
// keeps KEY_SHIFT down and gives no release.
KeySet with_modifiers(KeySet keys) {
    if (keys[KEY_LEFT_SHIFT] || keys[KEY_RIGHT_SHIFT]) keys.set(KEY_SHIFT);
    if (keys[KEY_LEFT_CONTROL] || keys[KEY_RIGHT_CONTROL]) keys.set(KEY_CONTROL);
    if (keys[KEY_LEFT_ALT] || keys[KEY_RIGHT_ALT]) keys.set(KEY_ALT);
    return keys;
}

bool is_key(int key) { return key > KEY_ANY && key < KEY_COUNT; }

// The range test comes first because indexing a bitset does not check its bounds.
bool contains(const KeySet& keys, int key) { return key == KEY_ANY ? keys.any() : is_key(key) && keys[key]; }

bool is_slot(int slot) { return slot >= 0 && slot < PAD_SLOTS; }

const Devices::Pad& pad(int slot) {
    // Stands in for a slot out of range, so that callers need no check: not connected, no button
    // down, a dead zone of 0.
    static const Devices::Pad none;
    return is_slot(slot) ? devices().pads[slot] : none;
}

}  // namespace

void Devices::advance(const DeviceState& state) {
    keys.advance(with_modifiers(state.keys));
    // The platform's key counts only if it went down in this frame. Otherwise the lowest new
    // number is taken, so a left Shift found this way gives KEY_SHIFT (16), not 160. With no new
    // key, the last one stays.
    if (is_key(state.last_key_down) && keys.pressed()[state.last_key_down]) {
        last_key = state.last_key_down;
    } else if (keys.pressed().any()) {
        last_key = 0;
        while (!keys.pressed()[last_key]) ++last_key;
    }
    for (int slot = 0; slot < PAD_SLOTS; ++slot) {
        // An unplugged pad is read as a fresh one with nothing down, so buttons held until then
        // come out as released. Its dead zone is left alone and still holds when it is plugged in
        // again.
        const DeviceState::Pad now = state.pads[slot].connected ? state.pads[slot] : DeviceState::Pad{};
        pads[slot].connected = now.connected;
        pads[slot].buttons.advance(now.buttons);
        pads[slot].stick = now.stick;
    }
    mouse.advance(state.mouse_buttons);
    pointer = state.pointer;
    wheel = state.wheel;
}

bool key_pressed(int key) { return contains(devices().keys.pressed(), key); }
bool key_held(int key) { return contains(devices().keys.held(), key); }
bool key_released(int key) { return contains(devices().keys.released(), key); }
int last_key() { return devices().last_key; }

void key_clear(int key) {
    // KEY_ANY is no key to `is_key`, so just one of the two branches runs. Each number has its own
    // bit: clearing KEY_SHIFT leaves KEY_LEFT_SHIFT as it was.
    if (key == KEY_ANY) devices().keys.clear(KeySet().set());
    if (is_key(key)) devices().keys.clear(KeySet().set(key));
}

bool pad_connected(int slot) { return pad(slot).connected; }
bool pad_pressed(int slot, PadButton button) { return pad(slot).buttons.pressed()[button]; }
bool pad_held(int slot, PadButton button) { return pad(slot).buttons.held()[button]; }
bool pad_released(int slot, PadButton button) { return pad(slot).buttons.released()[button]; }

Point pad_stick(int slot) {
    const Devices::Pad& asked = pad(slot);
    // Each axis is judged alone and not rescaled: with a dead zone of 0.2, a stick at (0.5, 0.1)
    // reads (0.5, 0).
    const auto live = [&](double axis) { return std::abs(axis) < asked.dead_zone ? 0 : axis; };
    return {live(asked.stick.x), live(asked.stick.y)};
}

void set_pad_dead_zone(int slot, double size) {
    if (is_slot(slot)) devices().pads[slot].dead_zone = size;
}

bool mouse_pressed(MouseButton button) { return devices().mouse.pressed()[button]; }
bool mouse_held(MouseButton button) { return devices().mouse.held()[button]; }
bool mouse_released(MouseButton button) { return devices().mouse.released()[button]; }
void mouse_clear(MouseButton button) { devices().mouse.clear(1U << button); }
int mouse_wheel() { return devices().wheel; }

Point mouse_position() {
    const Rect area = picture_area();
    const Rect shown = view();
    // Without a picture area there is nothing to divide by, so the view's corner is given.
    if (area.width <= 0 || area.height <= 0) return {shown.x, shown.y};
    const Point pointer = devices().pointer;
    // With the picture 640 wide from 100 and a view 320 wide from 0, a pointer at 420 gives 160.
    // Nothing is clamped: beside the picture, the result lies outside the view.
    return {std::floor(shown.x + (pointer.x - area.x) * shown.width / area.width),
            std::floor(shown.y + (pointer.y - area.y) * shown.height / area.height)};
}

}  // namespace vorlani
