/*
 * Draws the player and what goes with it, choosing one of five ways: hovercraft, submarine,
 * fishing, surfing or on foot. Drawing also advances state. The counters for walk, cast, grass,
 * fairy and crystal tick here, the quest notice runs down here, and move_follower carries the
 * partner along at the end of the on-foot path. A path that returns early therefore also holds
 * back whatever the later calls would have advanced. Figures come from sheets with a column for
 * direction and frame and a row for appearance.
 */
#include <algorithm>
#include <cmath>

#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "foundation/tiles.h"
#include "foundation/utilities.h"
#include "overworld/ambient.h"
#include "overworld/doors.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

/// Frames of the walk cycle a second.
constexpr double walk_anim_spd = 6, run_anim_spd = 8;
/// Held for longer than this without getting anywhere, the figure is walking against a wall.
constexpr int PUSHING_HELD = 30;

constexpr int LARGE_CELL = 64;

// While the figure moves, the blades cycle through frames 0 to 3; frame 4 is kept for the tile it
// is heading for or standing on.
constexpr int GRASS_FRAMES = 4;
constexpr int GRASS_AT_REST = 4;
constexpr int GRASS_STEP = 6;
/// In the caves, only the areas after this one have grass that shows.
constexpr int LAST_BARE_CAVE = 80;

// The notice is opaque until its timer falls below this, then fades in proportion: 15 left gives
// an opacity of 0.5.
constexpr int NOTICE_FADE_TIME = 30;
constexpr int UI_NEW_QUEST = 720;
constexpr int PORTAL_STEP = 6;

/// The first two looks cast the line frame by frame: the cast plays once, and the rest loops.
constexpr int ANIMATED_ANGLERS = 2;
// Frames 0 to 8 play once, then 3 to 8 repeat, each for ten ticks.
constexpr int CAST_STEP = 10, CAST_FRAMES = 9, CAST_LOOP_START = 3;
constexpr int CAST_FRAME_WIDTH = 240;
struct FishingPose {
    /// Within a frame of the animated sheet.
    double left, width;
    // Both are counted from the player's position. The still sheet sits one pixel further left
    // when the figure faces left or right.
    Point animated_offset, still_offset;
};
/// By direction.
constexpr FishingPose FISHING_POSES[] = {
    {0, 32, {-16, -16}, {-16, -16}},
    {32, 64, {-32, -16}, {-33, -16}},
    {192, 48, {-16, -32}, {-16, -32}},
    {128, 64, {-16, -16}, {-17, -16}},
};

// A temporary character, while one is set, takes precedence over the chosen one.
int appearance() {
    return game.playable_character_temp != NONE ? game.playable_character_temp : game.playable_character;
}

// The pause states in which the walking figure is still drawn; in the others it is left out.
bool world_shows() { return exists_in_list(game.pause, PAUSE_NONE, PAUSE_MAIN_MENU, PAUSE_LOG_OFF, PAUSE_SHOP); }

Rect large_cell(int column, int row = 0) {
    return {1.0 * column * LARGE_CELL, 1.0 * row * LARGE_CELL, LARGE_CELL, LARGE_CELL};
}

}  // namespace

// The depth is set before any return because Items reads it to place itself around the player.
// Both vehicles return before the partner is chosen, and fishing and surfing return before it is
// moved, so in all four cases the partner stays where it was.
void Player::draw() {
    depth = game.hovercraft ? DEPTH_HOVERCRAFT : DEPTH_PLAYER;
    if (game.hovercraft) return draw_hovercraft();
    if (game.submarine) return draw_submarine();

    choose_partner_creature();
    draw_emote(x, y);
    if (fishing) return draw_fishing();
    if (game.surfing) return draw_surfing();

    animate_walk();
    if (world_shows()) draw_on_foot();
    if (game.head_accessory != NONE && !hide_player) {
        // Even walk frames lower the accessory by one pixel to follow the stride; the standing
        // frame, 1, is odd and leaves it at y - 1.
        const int stride_dip = action % 2 == 0 ? 1 : 0;
        draw_person(spr_accessories_head, game.head_accessory, dir, x, y - 1 + stride_dip);
    }
    // Comes after the drawing, so the partner has been shown where the previous frame left it.
    move_follower();
}

void Maiko::draw() {
    // During a transfer a held direction no longer keeps the legs going; only real movement does.
    animate_walk(exists<Transfer>());
    if (world_shows()) {
        draw_person(spr_players_maiko, walk_column(action, dir), 0, x, y);
        if (current_room() != rm_caves) draw_grass_overlay();
    }
    move_follower();
}

void Player::draw_figure(int frame, double at_x, double at_y) const {
    draw_person(spr_players_index, walk_column(frame, dir), appearance(), at_x, at_y);
}

// The figure goes between the back and front layers so that it appears to sit inside. All three
// share the waver offset, while the shadow stays at y and uses waver as its frame.
void Player::draw_hovercraft() const {
    enum { BACK, FRONT };
    draw_sprite_part(spr_hovercraft, BACK, large_cell(dir), x - 32, y - 35 + waver);
    draw_figure(STANDING_FRAME, x - 8, y - 15 + waver);
    draw_sprite_part(spr_hovercraft, FRONT, large_cell(dir), x - 32, y - 35 + waver);
    draw_sprite(spr_hovercraft_shadow, waver, x - 32, y);
}

void Player::draw_submarine() const {
    draw_sprite(spr_hovercraft_shadow, waver, x - 24, y - 14);
    draw_sprite_part(spr_submarine, waver, large_cell(dir), x - 24, y - 32 + waver);
}

void Player::draw_fishing() {
    // The height of the still sheet tells how many appearances have a fishing pose: 320 pixels
    // would make five rows, for appearances 0 to 4. One beyond that falls back to the row of the
    // chosen character.
    const bool has_pose = appearance() < sprite_info(spr_players_index_fishing2).height / LARGE_CELL;
    const int row = has_pose ? appearance() : game.playable_character;
    const FishingPose& pose = FISHING_POSES[dir];
    if (row >= ANIMATED_ANGLERS) {
        draw_sprite_part(spr_players_index_fishing2, 0, large_cell(dir, row), x + pose.still_offset.x,
                         y + pose.still_offset.y);
        return;
    }
    if (tick(fish_timer, CAST_STEP) && ++fish_action == CAST_FRAMES) fish_action = CAST_LOOP_START;
    // For frame 3 facing up, the part starts at 3 * 240 + 192 = 912 and is 48 wide.
    const Rect part{fish_action * CAST_FRAME_WIDTH + pose.left, 1.0 * row * LARGE_CELL, pose.width, LARGE_CELL};
    draw_sprite_part(spr_players_index_fishing, 0, part, x + pose.animated_offset.x, y + pose.animated_offset.y);
}

void Player::draw_surfing() {
    surfboard.draw(x, y, dir, moving);
    draw_figure(STANDING_FRAME, x, y + surfboard.surfing_bobble);
    if (game.quest[QUEST_FAIRY_ISLAND] > 1) {
        animate_fairy();
        draw_fairy(spr_water_fairy);
    }
}

// Runs while the figure moves or is being steered, so the legs also go when a wall stops it.
// Standing still clears the timer but leaves action alone; a pause freezes both.
void Player::animate_walk(bool ignore_input) {
    if (game.pause != PAUSE_NONE) return;
    if (!moving && (ignore_input || !being_steered())) {
        walk_timer = 0;
        return;
    }
    double rate = held(INPUT_RUN) ? run_anim_spd : walk_anim_spd;
    // Pushing against a wall halves the rate. At 60 frames a second, a walk frame would last 20
    // ticks instead of 10.
    if (!moving && move_held > PUSHING_HELD) rate /= 2;
    if (tick(walk_timer, round(FRAMES_PER_SECOND / rate))) action = (action + 1) % WALK_FRAMES;
}

void Player::draw_on_foot() {
    animate_fairy();
    const auto draw_fire_fairy = [this] {
        if (inv_hasitem(ITEM_FIRE_FAIRY)) draw_fairy(spr_fire_fairy);
    };
    // A partner on the player's own spot is not drawn, but the fire fairy still is. Otherwise the
    // fairy appears only if draw_partner reports a partner, and right after it, so it shares the
    // partner's place behind or in front of the figure.
    const bool alone = follower_x == x && follower_y == y;
    const bool partner_in_front = follower_y > game.py;

    if (!alone && !partner_in_front && draw_partner()) draw_fire_fairy();
    if (!hide_player) draw_figure(action, x, y);
    if (alone || (partner_in_front && draw_partner())) draw_fire_fairy();

    if (current_room() != rm_caves || game.area > LAST_BARE_CAVE) draw_grass_overlay();
    if (game.blight_crystal != NONE) draw_blight_crystal();
    if (game.quest_notif_timer > 0 && !hide_player) draw_quest_notice();
}

void Player::animate_fairy() {
    // Running shortens each fairy frame from nine ticks to five.
    if (tick(fairy_count, spd == run_spd ? 5 : 9)) ++fairy_frame;
}

void Player::draw_fairy(Sprite fairy) const { draw_sprite(fairy, fairy_frame, x - 7, y - 5); }

void Player::draw_grass_overlay() {
    if (!tile_meeting(*this, x, y, LAYER_GRASS)) return;
    // The tile under the figure's position picks the row of the overlay sheet: tile id 3 gives
    // kind 2, which starts at 2 * TILE.
    const double kind = tile_meeting_tile_id(x, y, LAYER_GRASS) - 1;
    const Rect cell{0, kind * TILE, TILE, TILE};
    // Comparing sums is enough for an ordinary step, which changes only one coordinate. When
    // standing, the difference is 0, so the resting blades are drawn over the figure.
    const bool near_target = std::abs((target_x + target_y) - (x + y)) < TILE / 2;

    // The blades belong to the ground, and darken with it as its tiles do.
    const auto draw_blades = [&](int frame, double at_x, double at_y) {
        const double night = night_darkness();
        // The night sheet is laid over the day sheet with growing opacity; at full night the day
        // sheet would be hidden and is skipped.
        if (night < 1) draw_sprite_part(spr_grass_overlay, frame, cell, at_x, at_y);
        if (night > 0) draw_sprite_part(spr_grass_overlay_night, frame, cell, at_x, at_y, {.alpha = night});
    };
    // The corner that tells the kind can still be outside the grass.
    if (kind >= 0 && moving) draw_blades(grass, x, y);
    if (kind >= 0 && near_target && tile_meeting(*this, target_x, target_y, LAYER_GRASS)) {
        draw_blades(GRASS_AT_REST, target_x, target_y);
    }

    if (!moving) {
        // Lets the next walk through grass begin at frame 0.
        grass = grass_cntr = 0;
    } else if (tick(grass_cntr, GRASS_STEP)) {
        grass = (grass + 1) % GRASS_FRAMES;
    }
}

void Player::draw_blight_crystal() {
    draw_sprite(spr_blight_crystal, blight_frame, x, y - 18);
    const int period = !moving ? 13 : spd == run_spd ? 5 : 9;
    if (tick(blight_counter, period)) ++blight_frame;
    // check_encounters counts the crystal down. Turning 0 into NONE here ends its effect, and
    // steps in grass count towards encounters again.
    if (game.blight_crystal == 0) {
        game.blight_crystal = NONE;
        sfx(snd_close);
    }
}

// Though const, it counts down the shared timer, so the notice only ages in frames that draw it.
// Started at 90, it stays opaque for about 60 frames and fades over the last 30.
void Player::draw_quest_notice() const {
    const double opacity = std::min(1.0, 1.0 * game.quest_notif_timer / NOTICE_FADE_TIME);
    const Point foot{x + 8, y - 12};
    draw_sprite(spr_new_quest_notif, 0, foot.x, foot.y, {.alpha = opacity});
    format(INK, opacity, FONT_MAIN, ALIGN_CENTER, ALIGN_BOTTOM);
    outline(foot.x, foot.y - sprite_info(spr_new_quest_notif).height, INK, CREAM, ui_text(UI_NEW_QUEST), 1, LINE_STEP,
            KEEP, true);
    format(WHITE, 1, KEEP, ALIGN_LEFT, ALIGN_TOP);
    --game.quest_notif_timer;
}

void Player::draw_gui() {
    if (talking_to_mon && follower_mon != NONE) draw_partner_portrait();

    if (!alarm_running(TIMER_GO_HOME)) {
        // Resetting while the alarm is off makes each journey home open the portal from its first
        // frame. The 60 ticks of the alarm leave time for about ten portal frames.
        momma_radar = momma_radar_inc = 0;
        return;
    }
    if (tick(momma_radar_inc, PORTAL_STEP)) ++momma_radar;
    paint(0, 0, spr_portal_animation, momma_radar, gui_scale(), gui_scale());
}

}  // namespace vorlani
