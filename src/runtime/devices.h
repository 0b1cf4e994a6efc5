#pragma once

#include "runtime/geometry.h"

namespace vorlani {

/// Keys go by their Windows virtual-key numbers; letters and digits by their capital ASCII codes ('E', '1').
enum Key {
    KEY_ANY = 1,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    /// Shift, Control and Alt are down while either of their two keys is.
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_ALT = 18,
    KEY_CAPS_LOCK = 20,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_PRINT_SCREEN = 44,
    KEY_INSERT = 45,
    KEY_DELETE = 46,
    KEY_NUMPAD_0 = 96,
    KEY_F1 = 112,
    KEY_LEFT_SHIFT = 160,
    KEY_RIGHT_SHIFT = 161,
    KEY_LEFT_CONTROL = 162,
    KEY_RIGHT_CONTROL = 163,
    KEY_LEFT_ALT = 164,
    KEY_RIGHT_ALT = 165,
    KEY_COUNT = 256,
};

enum PadButton {
    PAD_FACE_1,
    PAD_FACE_2,
    PAD_FACE_3,
    PAD_FACE_4,
    PAD_SHOULDER_LEFT,
    PAD_SHOULDER_RIGHT,
    PAD_TRIGGER_LEFT,
    PAD_TRIGGER_RIGHT,
    PAD_SELECT,
    PAD_START,
    PAD_STICK_CLICK,
    PAD_UP,
    PAD_DOWN,
    PAD_LEFT,
    PAD_RIGHT,
    PAD_BUTTON_COUNT,
};
inline constexpr int PAD_SLOTS = 12;

/// A touch is the left button.
enum MouseButton { MOUSE_LEFT = 1, MOUSE_RIGHT, MOUSE_MIDDLE };

// "Pressed" and "released" mean during this frame. A number that names no key or slot answers false.
bool key_pressed(int key);
bool key_held(int key);
bool key_released(int key);
/// The key counts as untouched until it goes down again.
void key_clear(int key);
/// The key that went down last.
int last_key();

bool pad_connected(int slot);
bool pad_pressed(int slot, PadButton button);
bool pad_held(int slot, PadButton button);
bool pad_released(int slot, PadButton button);
/// The left stick, -1 to 1, right and down positive; an axis inside the dead zone reads 0.
Point pad_stick(int slot);
void set_pad_dead_zone(int slot, double size);

bool mouse_pressed(MouseButton button = MOUSE_LEFT);
bool mouse_held(MouseButton button = MOUSE_LEFT);
bool mouse_released(MouseButton button = MOUSE_LEFT);
void mouse_clear(MouseButton button = MOUSE_LEFT);
/// Notches turned this frame, down positive.
int mouse_wheel();
/// In room coordinates.
Point mouse_position();

}  // namespace vorlani
