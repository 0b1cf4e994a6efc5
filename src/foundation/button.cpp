/*
 * Makes, places and draws the touch buttons and decides on which screens they appear. Each button
 * refreshes its own position, brightness and `full_screen_enter` flag while drawing, and the input
 * queries read these afterwards to match taps. Positions are therefore as old as the last draw.
 * The place table is in picture pixels and is converted twice: to room coordinates for hit tests
 * and to GUI coordinates for drawing.
 */
#include "foundation/button.h"

#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/neighbours.h"
#include "foundation/rooms.h"
#include "foundation/utilities.h"
#include "runtime/draw.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr Sprite spr_touch_buttons{"spr_touch_buttons"};

/// In the 256 x 144 picture, by kind.
constexpr Point PLACES[] = {{20, 70}, {20, 102}, {2, 86}, {38, 86}, {204, 84}, {224, 100}, {2, 116}, {228, 116}};
constexpr double OUT_OF_REACH = -9999;
constexpr double PICTURE_SCALE = 1.45;
constexpr double RESTING_ALPHA = 0.6;
// A button lit to 1 takes about 80 frames to settle at 0.6.
constexpr double FADE_STEP = 0.005;

bool awaits_answer() { return scene_running() ? scene_offers_choice() : conversation_asks_yes_no(); }

bool answers_choices(TouchKind kind) { return exists_in_list(kind, TOUCH_UP, TOUCH_DOWN, TOUCH_CONFIRM); }

// On the world map, the comparison relies on the order of TouchKind: it keeps the directions,
// confirm and back, and drops the menu and toggle buttons.
bool serves_menu_screen(TouchKind kind) {
    switch (touch_screen()) {
        case TouchScreen::SPECIES_DETAIL: return exists_in_list(kind, TOUCH_UP, TOUCH_DOWN, TOUCH_BACK);
        case TouchScreen::WORLD_MAP: return kind <= TOUCH_BACK;
        case TouchScreen::ID_CARD: return exists_in_list(kind, TOUCH_CONFIRM, TOUCH_BACK);
        case TouchScreen::OTHER: break;
    }
    return true;
}

}  // namespace

void Button::draw_gui_late() {
    // A tap or the pad's first face button brings a hidden set back. Until then the return below
    // leaves the position as it was last set.
    if (!shown && mouse()) shown = true;
    if (!shown) return;

    const Point place = PLACES[kind];
    constexpr Point middle{SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2};
    const Point center = camera_center().value_or(middle);
    // Keeps the button fixed to the picture while the camera moves. In a 256 x 144 picture
    // centered on (500, 300), the up button at (20, 70) lands on (392, 298).
    x = center.x - middle.x + place.x;
    y = center.y - middle.y + place.y;
    // Cleared before every early return below, so that only `wanted_on_screen()` can set it again
    // for this frame.
    full_screen_enter = false;
    if (my_alph > RESTING_ALPHA) my_alph -= FADE_STEP;

    if (input_state.USING_GAMEPAD) {
        // With a pad in use the button is not only left undrawn but also moved away, so that no
        // tap can hit it.
        x = y = OUT_OF_REACH;
        return;
    }
    if (press(INPUT_PAD_TOGGLE)) shown = !shown;
    if (!wanted_on_screen()) return;

    const double across = gui_width() / SCREEN_WIDTH;
    const double down = gui_height() / SCREEN_HEIGHT;
    draw_sprite(spr_touch_buttons, kind, place.x * across, place.y * down,
                {.xscale = PICTURE_SCALE * across, .yscale = PICTURE_SCALE * down, .alpha = my_alph});
}

/// Where the buttons make way for a plain conversation, the whole screen takes over as the confirm button.
bool Button::wanted_on_screen() {
    // The order of these tests matters: a battle is settled first, so the conversation rules don't
    // reach it. A conversation that asks something keeps only up, down and confirm.
    const Room room = current_room();
    if (room == rm_battle || battle_exists()) return kind != TOUCH_MENU && !battle_hides_touch_buttons();
    if (room == rm_splash || room == rm_title) return false;
    if (room == rm_prologue && !prologue_needs_touch_buttons()) return false;

    if (in_conversation()) {
        full_screen_enter = !awaits_answer();
        if (full_screen_enter || !answers_choices(kind)) return false;
    }
    if (!serves_menu_screen(kind)) return false;
    return !scene_running() || (scene_offers_choice() && answers_choices(kind));
}

// In picture pixels, like the place table, and not in the room coordinates of a button's x and y.
Box touch_button_area(TouchKind kind) {
    const SpriteInfo& sprite = sprite_info(spr_touch_buttons);
    const Point place = PLACES[kind];
    return {place.x, place.y, place.x + sprite.width * PICTURE_SCALE, place.y + sprite.height * PICTURE_SCALE};
}

bool touch_buttons_shown() {
    // One button can speak for the set, because the toggle is tested by each button in its own
    // draw.
    const Button* button = first<Button>();
    return button && button->shown && !input_state.USING_GAMEPAD;
}

bool touch_buttons_over_dialogue() { return touch_buttons_shown() && awaits_answer(); }

void ensure_touch_buttons(double depth, TouchKind last) {
    if (!edition.MOBILE) return;
    if (exists<Button>()) {
        // Nothing is made or removed meanwhile, so the kind's own list will do, without a copy.
        for (Entity* button : detail::members<Button>()) button->depth = depth;
        return;
    }
    for (int kind = TOUCH_UP; kind <= last; ++kind) {
        // New buttons start out of reach and can't be tapped until their first draw places them.
        create_with<Button>(OUT_OF_REACH, OUT_OF_REACH, [&](Button& button) {
            button.kind = static_cast<TouchKind>(kind);
            button.depth = depth;
            // A whole set goes along from room to room, so that one hidden stays hidden. A set without the
            // toggle stays behind, and the next room makes a whole one.
            button.persistent = last == TOUCH_PAD_TOGGLE;
        });
    }
}

}  // namespace vorlani
