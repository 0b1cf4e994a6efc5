/*
 * Lets the player pick a starter, then carries the screen through a fade into the world. Until the
 * pick, each draw in rm_choosestarter ends by reading input; after it, draw shrinks the other
 * starters, raises alph and finally goes to game.curr_rm. The object is persistent, so it lives on
 * in that room, where draw does nothing and draw_gui_late runs alph back down and destroys it.
 */
#include "frontend/starter_choice.h"

#include "data/colors.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "frontend/fades.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr int STARTERS = STARTER_SPECIES.size();
constexpr int STARTER_LEVEL = 5;
constexpr int UI_FIRST_DESCRIPTION = 260;

constexpr int SPARKLE_DELAY = 45;
constexpr double SHRINK_STEP = 0.025;
// alph climbs from -1 to past 1.3, about 230 draws, and is below zero for roughly the first
// hundred. Bringing it back to 0 in the next room takes a little over 50 frames.
constexpr double FADE_START = -1, FADE_OUT_STEP = 0.01, FADE_END = 1.3, FADE_IN_STEP = 0.025;

}  // namespace

void ChooseAMon::on_create() {
    persistent = true;
    // Rolled once, so the colouring shown is the one the player receives.
    for (int& variant : _unique) variant = roll_variant();
    alarm[TIMER_SPARKLE] = SPARKLE_DELAY;
}

Point ChooseAMon::place_of(int slot) const { return {56.0 + 66 * slot, slot == sel ? 40.0 : 56.0}; }

/// The hand's top-left corner lies 8 pixels left of the starter's middle and 4 below the top, whatever its origin.
Point ChooseAMon::hand_place() const {
    const Point origin = sprite_info(spr_pc_cursor).origin;
    return {place_of(sel).x - 8 + origin.x, 4 + origin.y};
}

void ChooseAMon::on_alarm(int) {
    // Places are read when the alarm fires, so the selected starter's sparkle appears at its
    // raised position.
    for (int slot = 0; slot < STARTERS; ++slot) {
        if (_unique[slot] != VARIANT_NORMAL) create<UniqueReveal>(place_of(slot).x, place_of(slot).y, depth - 1);
    }
}

void ChooseAMon::draw() {
    if (current_room() != rm_choosestarter) return;
    fill_screen(1, col[RAMP_BLUE][2]);
    paint(0, -20, spr_monsters_showcase_3);
    draw_starters();
    paint(hand_place().x, hand_place().y, spr_pc_cursor);
    paint(SCREEN_WIDTH / 2, SCREEN_HEIGHT, spr_textbox);
    format(col[RAMP_RED][3], 1, FONT_MAIN, ALIGN_CENTER, ALIGN_MIDDLE);
    text(SCREEN_WIDTH / 2, 116, ui_text(UI_FIRST_DESCRIPTION + sel), 210);
    valign(ALIGN_TOP);

    // Once picked is set no input is read, so a second confirm cannot add another monster.
    if (!picked) return read_input();
    scale = std::max(scale - SHRINK_STEP, 0.0);
    alph += FADE_OUT_STEP;
    if (alph > FADE_END) room_goto(game.curr_rm);
}

void ChooseAMon::draw_starters() const {
    for (int slot = 0; slot < STARTERS; ++slot) {
        const double size = (slot == sel ? 1 : scale) / game.battle_scale;
        const Point place = place_of(slot);
        if (size > 0)
            paint_from_index(place.x, place.y, game.monster_sprite, STARTER_SPECIES[slot], _unique[slot], size, size);
    }
}

void ChooseAMon::read_input() {
    if (const int step = press(INPUT_RIGHT) - press(INPUT_LEFT)) {
        // Adding STARTERS keeps a left step from 0 in range: (0 - 1 + 3) % 3 = 2.
        sel = (sel + step + STARTERS) % STARTERS;
        sfx(snd_switch_sel);
    }
    if (!press(INPUT_CONFIRM)) return;
    picked = true;
    scale -= SHRINK_STEP;
    alph = FADE_START;
    game.starter = sel;
    ADD_PLAYER_MONSTER(STARTER_SPECIES[sel], STARTER_LEVEL, false, _unique[sel]);
    sfx(snd_caught);
}

void ChooseAMon::draw_gui_late() {
    // Any other room will do, or a soft reset would leave this choice open over the title.
    if (current_room() != rm_choosestarter) {
        alph -= FADE_IN_STEP;
        if (alph <= 0) destroy(*this);
    }
    cover_black(alph);
}

UniqueReveal::UniqueReveal() { sprite_index = spr_unique_reveal; }

void UniqueReveal::on_animation_end() { destroy(*this); }

}  // namespace vorlani
