#pragma once

#include <array>
#include <bitset>

#include "runtime/devices.h"

namespace vorlani {

/// Each bundles keys, pad buttons, the stick and a touch button. The queries also take a raw Key, or 'E', '1'.
enum InputCode {
    INPUT_UP = 1000,
    INPUT_DOWN = 1001,
    INPUT_RIGHT = 1002,
    INPUT_LEFT = 1003,
    INPUT_CONFIRM = 1004,
    INPUT_BACK = 1005,
    INPUT_MENU = 1006,
    INPUT_DELETE = 1007,
    INPUT_RUN = 1008,
    INPUT_TAB = 1010,
    INPUT_PAD_TOGGLE = 1012,
    INPUT_KEY_UP = 2009,
    INPUT_KEY_DOWN = 2010,
    INPUT_KEY_RIGHT = 2011,
    INPUT_KEY_LEFT = 2012,
    INPUT_STICK_UP = 3013,
    INPUT_STICK_DOWN = 3014,
    INPUT_STICK_RIGHT = 3015,
    INPUT_STICK_LEFT = 3016,
    INPUT_ANY_DIRECTION = 5000,
};

struct InputState {
    /// The slot of the pad in use.
    int controller = 0;
    /// The last input came from the pad, so the touch buttons are hidden.
    bool USING_GAMEPAD = false;

    /// How far the stick must lean to count.
    double stk_act = 0.3;
    /// Frames between the presses of a held stick.
    int stk_dlay = 10;
    /// Frames until each direction may report again.
    int stk_u = 0, stk_d = 0, stk_l = 0, stk_r = 0;
    /// A stick press has been reported this frame.
    bool stk_pressed = false;
    double stk_prev_h = 0, stk_prev_v = 0;
    /// The pad buttons consumed this frame.
    std::bitset<PAD_BUTTON_COUNT> butt_clear;

    /// HOLD_STEP's clocks in milliseconds, from INPUT_UP on. A start below 0 is idle.
    struct HoldTimer {
        double start = -1, last_report = 0;
    };
    std::array<HoldTimer, 4> hold_timers{};
};
inline InputState input_state;

/// Went down this frame. A held stick presses again every few frames, and asking uses that press up.
bool press(int code);
bool held(int code);
/// Went up this frame; for directions and raw keys.
bool release(int code);
/// Consumes the input, so that no later reader sees the same press.
void clear(int code);

bool button_cleared(PadButton button);
bool stick_released(int code);
/// Repeats a held direction: at once, then from 400 ms on every 70 ms. All callers share the clocks.
bool HOLD_STEP(int direction);

/// A click, a tap or the pad's first face button.
bool mouse();
enum MouseMode { MOUSE_PRESSED = 4000, MOUSE_HELD, MOUSE_RELEASED, MOUSE_CLEAR };
bool mouse(MouseButton button, MouseMode mode = MOUSE_PRESSED);
/// A letter, Space, Delete, Insert or Print Screen.
bool press_any();

// The global controller runs these in its passes of the same names.
void input_begin_update();
void input_update();
void input_end_update();

}  // namespace vorlani
