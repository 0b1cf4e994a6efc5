/*
 * Turns one stream of dice rolls into device state, a frame at a time. A gesture is pressed, held
 * for some frames, let go, and followed by a pause before the next. After a number of gestures the
 * mood changes, which picks the device and how often a direction is pressed instead of a button.
 * An added or dropped roll alters the input that follows.
 */
#include "monkey/hands.h"

#include "foundation/edition.h"
#include "runtime/draw.h"

namespace vorlani::monkey {

struct Hands::Control {
    int key;
    PadButton pad;
    Point touch;
    Point stick;
};

void Hands::move() {
    // The frame that starts a gesture counts as its first: with frames_down_ at 2, the next call
    // holds it and the one after lets go.
    if (frames_down_ > 0 && --frames_down_ > 0) return;
    let_go();
    // At 0 the next gesture starts in the frame of the release; at 1 one frame stays empty.
    if (frames_up_-- <= 0) start_gesture();
}

void Hands::change_mood() {
    constexpr int RESTLESSNESS[] = {15, 50, 50, 85};
    // The handheld has no touch buttons, and only a slip touches its screen.
    device_ = static_cast<Device>(roll(edition.MOBILE ? DEVICE_COUNT : TOUCH));
    restlessness_ = RESTLESSNESS[roll(std::size(RESTLESSNESS))];
    gestures_left_ = 10 + roll(100);
    run_.platform.devices.pads[0].connected = device_ == PAD;
}

void Hands::start_gesture() {
    static constexpr Control DIRECTIONS[] = {{KEY_UP, PAD_UP, {31, 76}, {0, -1}},
                                             {KEY_DOWN, PAD_DOWN, {31, 120}, {0, 1}},
                                             {KEY_LEFT, PAD_LEFT, {10, 96}, {-1, 0}},
                                             {KEY_RIGHT, PAD_RIGHT, {54, 96}, {1, 0}}};
    static constexpr Control CONFIRM{KEY_ENTER, PAD_FACE_1, {214, 94}}, BACK{KEY_BACKSPACE, PAD_FACE_2, {238, 110}},
        MENU{KEY_ESCAPE, PAD_START, {8, 130}};

    // The count starts at 0, so the first gesture already picks a mood.
    if (gestures_left_-- <= 0) change_mood();
    frames_down_ = 1 + roll(2);
    frames_up_ = roll(4);
    if (roll(100) < restlessness_) {
        push(DIRECTIONS[roll(std::size(DIRECTIONS))]);
        // One direction in three is a long stride: at a restlessness of 85 it lasts 8 to 92
        // frames.
        if (roll(3) == 0) frames_down_ = 8 + roll(restlessness_);
        run_.set_key(KEY_LEFT_SHIFT, device_ == KEYBOARD && roll(2) == 0);
    } else {
        const int choice = roll(40);
        push(choice == 0 ? MENU : choice < 9 ? BACK : CONFIRM);
    }
    // A key or button pressed by the slip goes down with the gesture and is let go with it.
    if (!calm_ && roll(10) == 0) slip();
}

void Hands::push(const Control& control) {
    DeviceState& devices = run_.platform.devices;
    if (device_ == KEYBOARD) {
        run_.set_key(control.key, true);
    } else if (device_ == TOUCH) {
        run_.point_at(control.touch.x, control.touch.y);
        devices.mouse_buttons.set(MOUSE_LEFT);
    } else if ((control.stick.x != 0 || control.stick.y != 0) && roll(2) == 0) {
        devices.pads[0].stick = control.stick;
    } else {
        devices.pads[0].buttons.set(control.pad);
    }
}

void Hands::slip() {
    constexpr int KEYS[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_ENTER, KEY_BACKSPACE, KEY_ESCAPE, KEY_TAB, 'M'};
    DeviceState& devices = run_.platform.devices;
    switch (roll(5)) {
        case 0: return run_.set_key(KEYS[roll(std::size(KEYS))], true);
        case 1:
            run_.set_key(KEY_LEFT_CONTROL, roll(8) == 0);
            return run_.set_key(roll(2) == 0 ? 'A' + roll(26) : KEY_BACKSPACE + roll(KEY_RIGHT_ALT), true);
        case 2: devices.pads[0].buttons.set(roll(PAD_BUTTON_COUNT)); return;
        case 3: devices.wheel = roll(5) - 2; return;
        default:
            // The point may lie up to ten pixels outside the screen on any side.
            run_.point_at(roll(SCREEN_WIDTH + 20) - 10, roll(SCREEN_HEIGHT + 20) - 10);
            devices.mouse_buttons.set(roll(8) == 0 ? MOUSE_RIGHT : MOUSE_LEFT);
    }
}

void Hands::let_go() {
    DeviceState& devices = run_.platform.devices;
    devices.keys.reset();
    devices.mouse_buttons.reset();
    devices.pads[0].buttons.reset();
    devices.pads[0].stick = {};
}

}  // namespace vorlani::monkey
