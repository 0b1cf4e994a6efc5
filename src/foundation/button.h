#pragma once

#include "runtime/entity.h"

namespace vorlani {

/// Also the frames of the buttons' sprite.
enum TouchKind {
    TOUCH_UP,
    TOUCH_DOWN,
    TOUCH_LEFT,
    TOUCH_RIGHT,
    TOUCH_CONFIRM,
    TOUCH_BACK,
    TOUCH_MENU,
    TOUCH_PAD_TOGGLE,
};

/// An on-screen touch button. It only places and draws itself; the input queries test the pointer against it.
class Button : public Entity {
public:
    TouchKind kind = TOUCH_UP;
    /// Cleared by the toggle. A hidden button still answers to taps.
    bool shown = true;
    /// A hit lights it up to 1, and it settles back.
    double my_alph = 0.8;
    /// In the next frame a tap anywhere counts as confirm.
    bool full_screen_enter = false;

    void draw() override {}
    using DrawsNothing = Button;
    void draw_gui_late() override;

private:
    bool wanted_on_screen();
};

inline constexpr double TOUCH_DEPTH_IN_FRONT = -100;

/// Where a button is drawn in the 256 x 144 picture.
Box touch_button_area(TouchKind kind);

/// The touch buttons lie over the lower corners, so whatever is drawn there had better make way while they show.
bool touch_buttons_shown();
/// Whether up, down and confirm are drawn over the dialogue box: while it waits for an answer. On its other pages a tap
/// anywhere goes on, and no button is drawn.
bool touch_buttons_over_dialogue();

/// On the mobile edition, when there are no buttons, makes the kinds up to `last`; else puts those there at `depth`.
void ensure_touch_buttons(double depth, TouchKind last = TOUCH_PAD_TOGGLE);

}  // namespace vorlani
