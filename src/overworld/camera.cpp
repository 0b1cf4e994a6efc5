/*
 * Steers the view and carries a battle start from the first flash to the battle itself.
 * start_battle only sets battle_start and the flash; from then on update narrows the view, draw
 * raises the cover `alph`, and draw_gui paints cover and flash. When the cover is full,
 * enter_battle makes a Battle in this room or changes to rm_battle. While a Battle exists, update
 * holds the view on it and skips both following and the menus.
 */
#include "overworld/camera.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/entry.h"
#include "data/areas.h"
#include "data/game_state.h"
#include "data/neighbours.h"
#include "foundation/button.h"
#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr int SNAP_DELAY = 2;
/// The view stays with the player for this long after something has taken the input.
constexpr int FOLLOW_TIME = 20;
constexpr double SMOOTH_FOLLOW_PARTS = 4;
constexpr double GLIDE_PARTS_PER_SPEED = 5;

constexpr int BANNER_TIME = 180;
constexpr int BANNER_BORDER = 9;
constexpr int BANNER_PADDING = 14;

constexpr double COVER_RISE = 0.03, COVER_FALL = 0.015;
/// Fifty steps of 0.03 fall short of their sum by a hair.
constexpr double COVER_FULL = 1 - 1e-9;
constexpr Size ZOOM_STEP{3, 2};
constexpr double FLASH_FALL = 0.015, FLASH_OPACITY = 0.75;

// Each call covers a fixed share of what is left, so the view slows down as it gets near. With a
// cam_speed of 2 the share is a tenth: a target 100 pixels away is approached by 10, then by 9.
void glide(double& position, double target, double cam_speed) {
    if (target == NONE) return;
    position = cam_speed > 0 ? position + (target - position) / (cam_speed * GLIDE_PARTS_PER_SPEED) : target;
}

void enter_battle() {
    // Position and room are noted while the player is still on the map, before room_goto can
    // change either. A marker is looked for only when game.world_battle is set, and without one
    // the battle gets its own room.
    game.start_x = game.px;
    game.start_y = game.py;
    game.curr_rm = current_room();

    const auto* marker = game.world_battle ? nearest<WorldBattlePoints>(game.px, game.py) : nullptr;
    if (marker) {
        create<Battle>(marker->battle_corner().x, marker->battle_corner().y);
    } else {
        suspend_world_battle();
        room_goto(rm_battle);
    }
}

}  // namespace

bool battle_starting() {
    const Camera* camera = first<Camera>();
    return camera && camera->battle_start;
}

std::optional<Point> camera_center() {
    const Camera* camera = first<Camera>();
    return camera ? std::optional(Point{camera->x, camera->y}) : std::nullopt;
}

void remove_camera() { destroy<Camera>(); }

void start_area_banner() {
    if (Camera* camera = first<Camera>()) camera->show_area_banner();
}

Camera::Camera() { depth = 0; }

void Camera::on_create() {
    alarm[TIMER_SNAP] = SNAP_DELAY;
    apply_view();
    assign_tile_map();
    reset_menus();
}

void Camera::start_battle() {
    battle_start = true;
    flash = 1;
}

void Camera::show_area_banner() {
    if (!alarm_running(TIMER_BANNER)) alarm[TIMER_BANNER] = BANNER_TIME;
}

void Camera::jump_to(double new_x, double new_y) {
    x = new_x;
    y = new_y;
    apply_view();
}

void Camera::apply_view() const { set_view({x - _cam_width / 2, y - _cam_height / 2, _cam_width, _cam_height}); }

void Camera::on_alarm(int index) {
    const Player* player = first<Player>();
    if (index == TIMER_SNAP && player) jump_to(player->x, player->y);
}

void Camera::update() {
    ensure_touch_buttons(depth);
    if (const Battle* battle = first<Battle>()) {
        // A battle on the map and its party screens need the whole screen, so the zoom that led to it ends.
        _cam_width = SCREEN_WIDTH;
        _cam_height = SCREEN_HEIGHT;
        jump_to(battle->x + SCREEN_WIDTH / 2, battle->y + SCREEN_HEIGHT / 2);
        return;
    }
    const bool zooming = !follow();
    apply_view();
    // follow() can be false from the flash onwards, before the view begins to shrink, and the
    // menus stand still for all of that time.
    if (!zooming) step_menus();
}

bool Camera::follow() {
    // Renewed in every frame in which nothing has the input, so it runs out only when a talk or
    // scene has lasted 20 frames. After that the overrides steer, and a battle that starts then
    // fades without the zoom.
    if (!game.interacting) alarm[TIMER_FOLLOW] = FOLLOW_TIME;
    if (!alarm_running(TIMER_FOLLOW)) {
        glide(x, override_x, cam_speed);
        glide(y, override_y, cam_speed);
        return true;
    }

    const Player* player = first<Player>();
    if (!player) return true;
    if (battle_start) {
        // The cover gains 0.03 a draw from -0.5, so it first passes 0 on the 17th draw, at 0.01.
        // Until then the view keeps its size.
        if (alph > 0) {
            _cam_width -= ZOOM_STEP.width;
            _cam_height -= ZOOM_STEP.height;
        }
        return false;
    }
    const double parts = game.smooth_camera ? SMOOTH_FOLLOW_PARTS : 1;
    x += (player->x - x) / parts;
    y += (player->y - y) / parts;
    return true;
}

void Camera::draw() {
    if (alarm_running(TIMER_BANNER) && !exists<BattleTransition>() && !battle_exists()) draw_area_banner();
    fade_into_battle();
    draw_menus();
}

void Camera::draw_area_banner() const {
    const std::string_view name = area_name(game.area);
    if (name.empty()) return;
    format(INK, 1, FONT_SMALL, ALIGN_CENTER, ALIGN_MIDDLE);
    const SpriteInfo& sign = sprite_info(spr_new_area);
    // The sign's own width is the minimum. A name 100 pixels wide asks for 128, with 14 of padding
    // on either side.
    const double width = std::max(sign.width, text_width(name) + 2 * BANNER_PADDING);
    const Rect area{view().x, view().y, width, 1.0 * sign.height};
    draw_panel(spr_new_area, 0, area, BANNER_BORDER);
    draw_text(area.x + round(width / 2), area.y + area.height / 2 + 1, name);
    format(WHITE, 1, KEEP, ALIGN_LEFT, ALIGN_TOP);
}

void Camera::fade_into_battle() {
    if (!battle_start) {
        if (battle_exists()) alph -= COVER_FALL;
        return;
    }
    alph += COVER_RISE;
    if (alph < COVER_FULL) return;
    // Cleared first, so that the next draw cannot enter the battle a second time.
    battle_start = false;
    enter_battle();
}

void Camera::draw_gui() {
    draw_menu_overlays();
    if (battle_start && alph > 0) fill_screen(alph, BLACK);
    // Painted after the cover, so the white lies on top of the black.
    if (flash > 0) {
        flash = std::max(0.0, flash - FLASH_FALL);
        fill_screen(flash * FLASH_OPACITY, WHITE);
    }
}

}  // namespace vorlani
