#include "overworld/player.h"

#include <algorithm>
#include <cmath>

#include "data/areas.h"
#include "data/game_state.h"
#include "data/neighbours.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/neighbours.h"
#include "foundation/tiles.h"
#include "overworld/camera.h"
#include "overworld/doors.h"
#include "overworld/neighbours.h"
#include "overworld/people.h"
#include "overworld/recovery.h"
#include "overworld/service_points.h"
#include "overworld/terrain.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

/// Leaves out the tile's top row, so that the probe for a step up reaches the tile above and no further.
constexpr Box PLAYER_BOX{0, 1, TILE - 1, TILE - 1};

constexpr int WAVER_TIME = 15;
constexpr int AREA_DELAY = 10;
constexpr int CULL_DELAY = 3;
constexpr int SETTLE_TIME = 5;
constexpr int FAIRY_ISLAND_DELAY = 5;

/// Where to look for something to talk to, and the point that the chosen one is nearest to. By direction.
struct Reach {
    Box area;
    Point aim;
};
constexpr Reach REACH[] = {
    {{1, 0, 15, 31}, {0, 24}},
    {{-15, 1, 0, 15}, {-16, 0}},
    {{1, -15, 15, 0}, {0, -16}},
    {{0, 1, 31, 15}, {16, 0}},
};

bool menu_stops_world() { return game.pause != PAUSE_NONE && game.pause != PAUSE_LOG_OFF; }

bool is_even(double coordinate) { return std::fmod(coordinate, 2) == 0; }

double distance(const Entity& entity, Point to) { return std::hypot(entity.x - to.x, entity.y - to.y); }

}  // namespace

Entity* player_entity() { return first<Player>(); }
bool flashback_avatar_exists() { return exists<Maiko>(); }

Player::Player() {
    mask = PLAYER_BOX;
    depth = DEPTH_PLAYER;
}

void Player::on_create() {
    a_follower_action.fill(action);
    alarm[TIMER_WAVER] = WAVER_TIME;
    alarm[TIMER_AREA] = AREA_DELAY;
    alarm[TIMER_CULL] = CULL_DELAY;
    alarm[TIMER_SETTLE] = SETTLE_TIME;
    repair_story_state();
    if (game.quest[QUEST_FAIRY_ISLAND] == 0 && game.beat_the_game && current_room() == rm_worldmap) {
        alarm[TIMER_FAIRY_ISLAND] = FAIRY_ISLAND_DELAY;
    }
    place_at(x, y);
    choose_partner_creature();
}

void Player::on_room_start() {
    game.start_x = snap_to_tile(game.start_x);
    game.start_y = snap_to_tile(game.start_y);
    game.curr_rm = current_room();
    place_at(game.start_x, game.start_y);
    placed_ = !being_brought_in();
    alarm[TIMER_CULL] = 1;
    settle_into_room();
}

// One made while the room runs, such as a scene's stand-in, stands where it was made.
void Player::begin_update() {
    if (!placed_ && !being_brought_in()) placed_ = true;
}

bool Player::being_brought_in() {
    const Transfer* transfer = first<Transfer>();
    return transfer && transfer->brings_player_to(current_room());
}

void Maiko::on_room_start() { settle_into_room(); }

void Player::settle_into_room() {
    if (!exists<Camera>()) create<Camera>(x, y);
    for (std::string_view name : {LAYER_HOVERCRAFT, LAYER_COLLISION, LAYER_GRASS, LAYER_AREAS}) {
        if (TileLayer* layer = tile_layer(name)) layer->visible = false;
    }
    // With no creature left there would be nobody to fight what bites.
    if (game.game_over) destroy<Fishing>();
}

void Player::place_at(double new_x, double new_y) {
    x = target_x = new_x;
    y = target_y = new_y;
    place_follower(x, y);
    wake_surroundings();
}

void Player::arrive_at(double new_x, double new_y, Direction facing) {
    place_at(new_x, new_y);
    placed_ = true;
    dir = facing;
    if (Camera* camera = first<Camera>()) camera->jump_to(x, y);
}

void Player::hop(int tiles_right, int tiles_down) {
    target_x += tiles_right * TILE;
    target_y += tiles_down * TILE;
    moving = true;
    // A menu that opened as the last step ended could save the player on the wrong side of the shore.
    game.pause = PAUSE_NONE;
}

void Player::on_alarm(int index) {
    switch (index) {
        case TIMER_WAVER:
            waver = 1 - waver;
            alarm[TIMER_WAVER] = WAVER_TIME;
            break;
        case TIMER_AREA: set_area(*this); break;
        case TIMER_BITE: hook_a_creature(); break;
        case TIMER_CULL: cull(); break;
        case TIMER_SETTLE: wake_surroundings(); break;
        case TIMER_FAIRY_ISLAND:
            if (!try_fairy_island_intro()) alarm[TIMER_FAIRY_ISLAND] = FAIRY_ISLAND_DELAY;
            break;
        case TIMER_GO_HOME: return_home(); break;
    }
}

void Player::wake_surroundings() const {
    activate_region({x - SCREEN_WIDTH, y - SCREEN_HEIGHT, 2 * SCREEN_WIDTH, 2 * SCREEN_HEIGHT});
}

void Player::cull() const {
    deactivate<SurfingTrigger>();
    deactivate<SurfingStop>();
    deactivate<Cliff>();
    deactivate<InteractionBase>();
    if (game.pause == PAUSE_WORLD_MAP) activate<OpenFlight>();
    if (current_room() == rm_maiko_flashback_2) activate<Npc>();
    wake_surroundings();
}

bool Player::being_steered() const {
    if (menu_stops_world() || game.interacting) return false;
    // One by one, because INPUT_ANY_DIRECTION leaves the touch buttons out.
    return (held(INPUT_UP) || held(INPUT_DOWN) || held(INPUT_RIGHT) || held(INPUT_LEFT)) &&
           !on_armed_scene_trigger(*this);
}

bool Player::wants_to_run() const {
    return game.CAPS_LOCKED || held(KEY_SHIFT) || held(INPUT_BACK) || pad_held(0, PAD_STICK_CLICK);
}

void Player::update() {
    announce_new_stage();
    if (start_pending_call() || menu_stops_world()) return;

    const bool steering = being_steered();
    if (steering && game.pause == PAUSE_LOG_OFF) cancel_log_off();
    if (edition.MOBILE && press(INPUT_BACK)) game.CAPS_LOCKED = !game.CAPS_LOCKED;
    update_speed();

    if (bump_tmr > 0) --bump_tmr;
    if (steering) {
        ++move_held;
    } else if (!moving) {
        move_held = 0;
    }

    advance();
    if (on_target()) {
        if (moving) finish_step();
        if (steering) {
            step_tracker = step_tracker < 2 ? 2 : 0;
        } else {
            action = STANDING_FRAME;
        }
    }
    if (moving) remember_facing();
    talk_to_partner();
}

// Only on even coordinates, so that a running figure lands exactly on its tile.
void Player::update_speed() {
    const int wanted = wants_to_run() ? run_spd : walk_spd;
    if (wanted != spd && is_even(x) && is_even(y)) spd = wanted;
}

void Player::advance() {
    if (std::exchange(cliff_hop_freeze, false)) return;
    x += std::clamp<double>(target_x - x, -spd, spd);
    y += std::clamp<double>(target_y - y, -spd, spd);
}

void Player::finish_step() {
    moving = false;
    wake_surroundings();
    check_encounters();
    if (!edition.HTML) set_area(*this);
}

void Player::end_update() {
    if (battle_starting()) {
        moving = false;
        target_x = x;
        target_y = y;
    } else if (!menu_stops_world() && !game.interacting && !alarm_running(TIMER_SETTLE) && !battle_exists()) {
        steer();
    }
    // The legs keep still in the air over a ledge.
    if (moving && meeting<Cliff>(*this)) --walk_timer;
    find_interaction_target();
}

void Player::find_interaction_target() const {
    const Reach& reach = REACH[dir];
    InteractionBase* found =
        moving || game.hovercraft ? nullptr : first_in_box<InteractionBase>(reach.area.moved(x, y));
    if (!found) {
        if (!game.interacting) game.interact = nullptr;
        return;
    }
    // Looking down, the tile in front and the one behind it are equally near.
    const Point aim{x + reach.aim.x, y + reach.aim.y};
    InteractionBase* closest = nearest<InteractionBase>(aim.x, aim.y);
    game.interact = distance(*closest, aim) < distance(*found, aim) ? closest : found;
}

}  // namespace vorlani
