/*
 * Answers whether an action is pressed, held or released, whichever of keyboard, pad, stick or
 * touch it comes from. A table binds each action code to its keys, pad button and touch button,
 * and the queries test these sources in turn. They share `input_state`, which the three update
 * functions maintain: the first picks the pad and drops the marks of the last update, the second
 * runs down the stick delays, and the last remembers the stick for release tests. Some queries
 * change state too: a stick press is used up by the query that reports it, and a touch hit lights
 * its button.
 */
#include "foundation/input.h"

#include <algorithm>
#include <optional>

#include "foundation/button.h"
#include "foundation/neighbours.h"
#include "foundation/utilities.h"
#include "runtime/entities.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

// Milliseconds before a held direction starts to repeat, and below it the gap between repeats.
constexpr double HOLD_DELAY_MS = 400;
constexpr double HOLD_INTERVAL_MS = 70;

/// In the order in which a diagonal stick is reported.
constexpr InputCode DIRECTIONS[] = {INPUT_UP, INPUT_DOWN, INPUT_LEFT, INPUT_RIGHT};

// What triggers one action. A source that is left out never fires, so rows may stop early.
struct Binding {
    int code = 0;
    /// Unused places hold 0, which is no key.
    std::array<int, 3> keys{};
    std::optional<PadButton> pad;
    std::optional<TouchKind> touch;
    /// From the touch button's position. An empty area is never hit.
    Box press_area, held_area;
};

// clang-format off
constexpr Binding BINDINGS[] = {
    {INPUT_UP,         {KEY_UP, 'W'},               PAD_UP,          TOUCH_UP,         {2, -12, 23, 20},  {2, -12, 23, 20}},
    {INPUT_DOWN,       {KEY_DOWN, 'S'},             PAD_DOWN,        TOUCH_DOWN,       {2, 4, 23, 36},    {2, 4, 23, 36}},
    {INPUT_RIGHT,      {KEY_RIGHT, 'D'},            PAD_RIGHT,       TOUCH_RIGHT,      {4, -15, 28, 29},  {4, -15, 24, 29}},
    {INPUT_LEFT,       {KEY_LEFT, 'A'},             PAD_LEFT,        TOUCH_LEFT,       {-4, -15, 20, 29}, {-4, -15, 20, 29}},
    {INPUT_CONFIRM,    {KEY_ENTER, KEY_SPACE, 'E'}, PAD_FACE_1,      TOUCH_CONFIRM,    {2, 0, 24, 25},    {2, 0, 24, 25}},
    {INPUT_BACK,       {KEY_BACKSPACE, 'Q', 'Z'},   PAD_FACE_2,      TOUCH_BACK,       {4, 2, 24, 25},    {4, 2, 24, 25}},
    {INPUT_MENU,       {KEY_ESCAPE},                PAD_START,       TOUCH_MENU,       {0, 0, 19, 26}},
    {INPUT_PAD_TOGGLE, {},                          std::nullopt,    TOUCH_PAD_TOGGLE, {4, 12, 22, 26}},
    {INPUT_DELETE,     {KEY_DELETE},                PAD_SELECT},
    {INPUT_RUN,        {KEY_SHIFT},                 PAD_STICK_CLICK},
    {INPUT_TAB,        {KEY_TAB},                   PAD_SELECT},
    {INPUT_KEY_UP,     {KEY_UP, 'W'}},
    {INPUT_KEY_DOWN,   {KEY_DOWN, 'S'}},
    {INPUT_KEY_RIGHT,  {KEY_RIGHT, 'D'}},
    {INPUT_KEY_LEFT,   {KEY_LEFT, 'A'}},
};
// clang-format on

constexpr Box ANY_DIRECTION_AREA{0, 0, 17, 17};

/// A code without a row is a raw key.
Binding binding_of(int code) {
    const Binding* row = std::ranges::find(BINDINGS, code, &Binding::code);
    // The raw key gets neither pad nor touch button, so only the keyboard can trigger it.
    return row != std::end(BINDINGS) ? *row : Binding{code, {code}};
}

// Relies on the four direction codes lying together, from INPUT_UP to INPUT_LEFT.
bool is_direction(int code) { return code >= INPUT_UP && code <= INPUT_LEFT; }

bool any_key(const Binding& binding, bool (*test)(int)) {
    return std::ranges::any_of(binding.keys, [test](int key) { return key != 0 && test(key); });
}

bool pad_button(const Binding& binding, bool (*test)(int, PadButton)) {
    return binding.pad && test(input_state.controller, *binding.pad);
}

// Up is negative y. Codes other than the four directions give false, so callers can pass any
// action without checking it first.
bool leans(Point stick, int direction) {
    switch (direction) {
        case INPUT_UP: return stick.y < -input_state.stk_act;
        case INPUT_DOWN: return stick.y > input_state.stk_act;
        case INPUT_RIGHT: return stick.x > input_state.stk_act;
        case INPUT_LEFT: return stick.x < -input_state.stk_act;
        default: return false;
    }
}

bool stick_leans(int direction) { return leans(pad_stick(input_state.controller), direction); }

// Anything but up, down and right lands on the left counter, so callers must pass a real
// direction.
int& stick_countdown(int direction) {
    switch (direction) {
        case INPUT_UP: return input_state.stk_u;
        case INPUT_DOWN: return input_state.stk_d;
        case INPUT_RIGHT: return input_state.stk_r;
        default: return input_state.stk_l;
    }
}

// Reports at most one stick press per update, over all directions together. A stick kept over
// presses again once its countdown has run out. Letting go does not reset the countdown, so a
// quick second push the same way has to wait as well.
bool take_stick_press(int direction) {
    if (!stick_leans(direction) || stick_countdown(direction) > 0 || input_state.stk_pressed) return false;
    stick_countdown(direction) = input_state.stk_dlay;
    input_state.stk_pressed = true;
    return true;
}

// When no slot passes the test, the current pad stays.
template <class Test>
void adopt_first_pad(Test&& test) {
    for (int slot = 0; slot < PAD_SLOTS; ++slot) {
        if (!test(slot)) continue;
        input_state.controller = slot;
        return;
    }
}

/// The button of those kinds that the pointer is on, if any.
Button* touched_button(TouchKind first_kind, TouchKind last_kind, const Box& area) {
    for (Button* button : all<Button>()) {
        const bool wanted = button->kind >= first_kind && button->kind <= last_kind;
        // The area is relative to the button's room position. Neither `shown` nor whether the
        // button was drawn is checked here.
        if (wanted && area.moved(button->x, button->y).contains(mouse_position())) return button;
    }
    return nullptr;
}

Button* touched_button(const Binding& binding, const Box& area) {
    return binding.touch ? touched_button(*binding.touch, *binding.touch, area) : nullptr;
}

// Takes null for no hit, so a lookup can be passed straight in and its result used as the answer.
bool light_up(Button* button) {
    if (button) button->my_alph = 1;
    return button != nullptr;
}

// True while a scene waits for input without offering a choice, or when a button has given way to
// a conversation.
bool whole_screen_confirms() {
    if (scene_input_waiting() && !scene_offers_choice()) return true;
    return std::ranges::any_of(all<Button>(), &Button::full_screen_enter);
}

bool key_or_pad_pressed(int code) {
    const Binding binding = binding_of(code);
    // A cleared pad button is masked here, for presses only; holding and releasing ignore the
    // mark.
    return any_key(binding, key_pressed) || (pad_button(binding, pad_pressed) && !button_cleared(*binding.pad));
}

bool key_pad_or_stick_held(int code) {
    const Binding binding = binding_of(code);
    return any_key(binding, key_held) || pad_button(binding, pad_held) || stick_leans(code);
}

// Keys and pad buttons go first, so that a stick press isn't used up when one of them already
// answers.
bool any_direction_pressed() {
    if (std::ranges::any_of(DIRECTIONS, key_or_pad_pressed)) return true;
    for (int direction : DIRECTIONS) {
        if (take_stick_press(direction)) return true;
    }
    return mouse_pressed() && light_up(touched_button(TOUCH_UP, TOUCH_RIGHT, ANY_DIRECTION_AREA));
}

bool pad_in_play(int slot) {
    for (int button = 0; button < PAD_BUTTON_COUNT; ++button) {
        // Clicking the stick alone doesn't count as playing with the pad.
        if (button != PAD_STICK_CLICK && pad_pressed(slot, static_cast<PadButton>(button))) return true;
    }
    return std::ranges::any_of(DIRECTIONS, stick_leans);
}

}  // namespace

bool press(int code) {
    if (code == INPUT_ANY_DIRECTION) return any_direction_pressed();
    // Pushing right is how a player hands the game over to another pad.
    if (code == INPUT_RIGHT) adopt_first_pad([](int slot) { return leans(pad_stick(slot), INPUT_RIGHT); });

    // The stick comes last in this test because asking it uses up the press. The pointer is looked
    // at only when keys, pad and stick have nothing to report.
    if (key_or_pad_pressed(code) || take_stick_press(code)) return true;
    if (!mouse_pressed()) return false;
    const Binding binding = binding_of(code);
    // The confirm button itself is tried first, so that it lights up when hit; only then may a tap
    // elsewhere count.
    return light_up(touched_button(binding, binding.press_area)) || (code == INPUT_CONFIRM && whole_screen_confirms());
}

bool held(int code) {
    if (code == INPUT_ANY_DIRECTION) return std::ranges::any_of(DIRECTIONS, key_pad_or_stick_held);
    // Shifts a stick code to the direction at the same distance from INPUT_UP, so both groups of
    // codes must keep the same order. These codes ignore keys, pad buttons and touch.
    if (code >= INPUT_STICK_UP && code <= INPUT_STICK_LEFT) return stick_leans(code - INPUT_STICK_UP + INPUT_UP);
    if (code == INPUT_DELETE) return false;

    if (key_pad_or_stick_held(code) || (code == INPUT_BACK && key_held(KEY_ESCAPE))) return true;
    if (!mouse_held()) return false;
    const Binding binding = binding_of(code);
    Button* button = touched_button(binding, binding.held_area);
    // During a battle, holding the pointer anywhere counts as holding confirm. Unlike the other
    // actions, confirm doesn't light its button here.
    return code == INPUT_CONFIRM ? battle_exists() || button != nullptr : light_up(button);
}

// Lifting a finger from a touch button is not reported; only keys, pad buttons and the stick
// count.
bool release(int code) {
    if (code == INPUT_ANY_DIRECTION) return std::ranges::any_of(DIRECTIONS, release);
    const Binding binding = binding_of(code);
    return stick_released(code) || any_key(binding, key_released) || pad_button(binding, pad_released);
}

// Silences an action's press for later queries. Sources are shared between rows, so others can
// fall silent with it: clearing INPUT_DELETE marks PAD_SELECT, which INPUT_TAB uses too.
void clear(int code) {
    const Binding binding = binding_of(code);
    for (int key : binding.keys) {
        if (key != 0) key_clear(key);
    }
    // Taps can confirm anywhere on the screen, so the pointer is cleared along with the keys.
    if (code == INPUT_CONFIRM) mouse_clear();
    if (code == INPUT_BACK) key_clear(KEY_ESCAPE);
    // Pad directions and run are left unmarked and go on reporting presses.
    if (binding.pad && !is_direction(code) && code != INPUT_RUN) input_state.butt_clear.set(*binding.pad);
}

bool button_cleared(PadButton button) { return input_state.butt_clear.test(button); }

bool stick_released(int code) {
    if (code == INPUT_ANY_DIRECTION) return std::ranges::any_of(DIRECTIONS, stick_released);
    // True in the update where the stick goes from leaning that way to not leaning, measured
    // against the position kept by `input_end_update()`.
    return leans({input_state.stk_prev_h, input_state.stk_prev_v}, code) && !stick_leans(code);
}

// Turns holding a direction into steps. Asked steadily from 1000 ms on, it reports at 1000, then
// at 1400 after the delay, and then at 1470 and 1540. Letting go resets the timer, so the next
// push reports at once.
bool HOLD_STEP(int direction) {
    if (!is_direction(direction)) return false;
    InputState::HoldTimer& timer = input_state.hold_timers[direction - INPUT_UP];
    if (!held(direction)) {
        timer = {};
        return false;
    }
    const double now = clock_milliseconds();
    // A negative start marks a timer that isn't running.
    if (timer.start < 0) {
        timer.start = now;
    } else if (now - timer.start < HOLD_DELAY_MS || now - timer.last_report < HOLD_INTERVAL_MS) {
        return false;
    }
    timer.last_report = now;
    return true;
}

bool mouse() { return mouse_pressed() || pad_pressed(input_state.controller, PAD_FACE_1); }

bool mouse(MouseButton button, MouseMode mode) {
    switch (mode) {
        case MOUSE_PRESSED: return mouse_pressed(button);
        case MOUSE_HELD: return mouse_held(button);
        case MOUSE_RELEASED: return mouse_released(button);
        // Clearing is an action and not a question, so it falls through to false.
        case MOUSE_CLEAR: mouse_clear(button); break;
    }
    return false;
}

// Covers letters and the four listed keys only; digits, arrows, pad buttons and taps don't count.
bool press_any() {
    const int key = last_key();
    const bool letter = key >= 'A' && key <= 'Z';
    return (letter || exists_in_list(key, KEY_SPACE, KEY_DELETE, KEY_INSERT, KEY_PRINT_SCREEN)) && key_pressed(key);
}

void input_begin_update() {
    // A connected pad is kept even if others are plugged in; a search starts only when it is gone.
    if (!pad_connected(input_state.controller)) adopt_first_pad(pad_connected);
    // A tap or a missing pad ends gamepad mode, and using the pad starts it. With neither, the
    // mode stays as it was, so the touch buttons don't flicker back while the pad rests.
    if (!pad_connected(input_state.controller) || mouse_pressed()) {
        input_state.USING_GAMEPAD = false;
    } else if (pad_in_play(input_state.controller)) {
        input_state.USING_GAMEPAD = true;
    }
    input_state.stk_pressed = false;
    input_state.butt_clear.reset();
}

void input_update() {
    for (int direction : DIRECTIONS) {
        // Counts updates, not time: a delay of 10 allows the next press after ten calls.
        if (int& countdown = stick_countdown(direction); countdown > 0) --countdown;
    }
}

// Has to run after the update's queries. Earlier, `stick_released()` would compare the stick with
// itself and never see a release.
void input_end_update() {
    const Point stick = pad_stick(input_state.controller);
    input_state.stk_prev_h = stick.x;
    input_state.stk_prev_v = stick.y;
}

}  // namespace vorlani
