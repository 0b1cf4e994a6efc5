/*
 * Keeps a partner one step behind the player and handles talking to it. Each new step hands the
 * partner the tile being left as its target, and move_follower closes the distance at the player's
 * speed. The creature shown and the human friend share the same position, but a friend is drawn as
 * a person and offers healing instead of a portrait.
 */
#include <algorithm>

#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"

// The creature, or the friend, that walks a tile behind.

namespace vorlani {

// A soul bind outranks the first creature of the party. With neither, the previous choice stays.
void Player::choose_partner_creature() {
    const monster_record& lead = game.monsters[0];
    if (game.soul_bind != NONE) {
        follower_mon = game.soul_bind;
        follower_mon_pal = game.soul_bind_pal;
    } else if (!lead.empty()) {
        follower_mon = shown_species(lead);
        follower_mon_pal = lead.variant;
    }
}

void Player::place_follower(double new_x, double new_y) {
    follower_x = follower_tarx = new_x;
    follower_y = follower_tary = new_y;
}

// Must run before the player's position changes, since x and y are taken as the tile being left.
// The first step after creation is skipped: the partner shares the player's tile, and waiting once
// opens the gap. Steps up or down keep the last sideways facing.
void Player::lead_follower(Direction way) {
    if (follower_steps++ == 0) return;
    follower_tarx = x;
    follower_tary = y;
    if (way == DIR_RIGHT) follower_dir = FACING_RIGHT;
    if (way == DIR_LEFT) follower_dir = FACING_LEFT;
}

void Player::move_follower() {
    // The clamp prevents overshooting: at speed 2 with 1 pixel left, it moves 1.
    follower_x += std::clamp<double>(follower_tarx - follower_x, -spd, spd);
    follower_y += std::clamp<double>(follower_tary - follower_y, -spd, spd);
}

void Player::remember_facing() {
    // The newest value is written to the front and then shifted to index 1; the front is
    // overwritten on the next call. back() thus holds what was recorded 14 calls before the
    // latest.
    a_follower_dir.front() = dir;
    std::shift_right(a_follower_dir.begin(), a_follower_dir.end(), 1);
    a_follower_action.front() = action;
    std::shift_right(a_follower_action.begin(), a_follower_action.end(), 1);
}

bool Player::follower_is_towards(Direction way) const {
    const Point step = step_towards(way);
    // Exact equality holds only when the partner is precisely one step away, not while it is still
    // catching up.
    return follower_x == x + step.x && follower_y == y + step.y;
}

void Player::talk_to_partner() {
    // A partner that was only passing by may have walked on since its talk began.
    const bool within_reach = talking_to_mon || (follower_is_towards(dir) && on_target() && !game.hovercraft);
    if (!within_reach || scene_running() || !press(INPUT_CONFIRM)) return;

    // Checked before game.interacting, because the talk set that flag itself and must be able to
    // end.
    if (talking_to_mon) {
        talking_to_mon = false;
        game.interacting = false;
    } else if (game.interacting) {
        return;
    } else if (game.follower != NONE) {
        offer_partner_heal(*this);
    } else if (!game.monsters[0].empty()) {
        sfx(snd_cat);
        talking_to_mon = true;
        game.interacting = true;
    }
}

bool Player::draw_partner() const {
    if (follower_mon == NONE || hide_follower || battle_exists()) return false;
    if (game.follower == NONE) {
        draw_mini_creature(follower_mon, follower_mon_pal, follower_x, follower_y - 1 + waver, follower_dir);
    } else if (!hide_player) {
        // Uses the oldest recorded facing, so the friend turns a corner later than the player, but
        // shares the player's current walk frame.
        draw_person(spr_players_index, walk_column(action, a_follower_dir.back()), game.follower, follower_x,
                    follower_y);
    }
    return true;
}

void Player::draw_partner_portrait() const {
    const double scale = gui_scale();
    const auto draw_from_center = [scale](Sprite sprite, int frame, Point at) {
        // Offsets are in unscaled pixels from the screen's centre: at scale 3 and width 960, the
        // border's -16 lands at 432.
        paint(gui_width() / 2 + at.x * scale, gui_height() / 2 + at.y * scale, sprite, frame, scale, scale);
    };
    const RegionPalette palette;
    draw_from_center(spr_friend_border, 0, {-16, -44});
    draw_from_center(spr_monsters_portraits, follower_mon, {-12, -40});
    draw_from_center(spr_emote_bubble, EMOTE_HEART, {-1, -54.0 - waver});
}

}  // namespace vorlani
