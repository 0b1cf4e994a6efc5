/*
 * Paints night over a room's tiles and scenery, blacks out neighbouring interiors, and runs a few
 * decorative creatures and effects. night_darkness() works out the night from the room, the
 * palette and game.night_time. ensure_night_overlay() creates two overlays that read it on each
 * draw and remove themselves at 0, so it has to be called again for the next night. The other
 * entities keep their state in alarms, sprites and positions.
 */
#include "overworld/ambient.h"

#include <cmath>

#include "data/game_state.h"
#include "data/neighbours.h"
#include "foundation/chance.h"
#include "foundation/sound.h"
#include "foundation/utilities.h"
#include "overworld/camera.h"
#include "overworld/doors.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr Sprite spr_bird_01{"spr_bird_01"};
constexpr Sprite spr_flight_entrance{"spr_flight_entrance"};
constexpr Sprite spr_lightning{"spr_lightning"};

constexpr double DEPTH_NIGHT_FLOORS = 500, DEPTH_NIGHT_OVERHEAD = 200;
constexpr double DEPTH_BETWEEN_NIGHTS = 300;

constexpr int BLOCKER_DELAY = 2;

enum BirdTimer { TIMER_TURN, TIMER_GONE };
constexpr double BIRD_WAKING_DISTANCE = 200, BIRD_HEARING_DISTANCE = 120;
constexpr int BIRD_FIRST_TURN = 60;
constexpr int BIRD_TURNS_PER_FLIGHT = 6;
constexpr int BIRD_FLIGHT_TIME = 240;

constexpr double FLIGHT_SPEED = 6;
constexpr double FLIGHT_REACH = 24;
/// Well out of any view.
constexpr double FLIGHT_END = 272;

constexpr double DEPTH_BLINKY = -102;
constexpr int THUNDER_DELAY = 20;

void darken_layer(std::string_view name) {
    const TileLayer* layer = tile_layer(name);
    if (!layer) return;
    // The day tiles again first, to cover what the night tiles of the layer below have shown through them.
    if (game.night_time < 1) draw_tile_layer(*layer, layer->tileset);
    // The night tileset is found by name: a tileset "woods" needs a sprite "woods_night".
    draw_tile_layer(*layer, Sprite::named(std::string(layer->tileset.name()) + "_night"), {.alpha = game.night_time});
}

/// Plays the sprite at that many of its frames to one of the game's, whatever its own rate.
void animate(Entity& entity, Sprite sprite, double frames_per_frame) {
    entity.sprite_index = sprite;
    const double own_rate = sprite_info(sprite).fps;
    if (own_rate > 0) entity.image_speed = frames_per_frame * FRAMES_PER_SECOND / own_rate;
}

}  // namespace

double night_darkness() {
    const bool outdoors = exists_in_list(current_room(), rm_worldmap, rm_fairy_forest);
    return game.palette == NONE && outdoors ? std::max(0.0, game.night_time) : 0;
}

void draw_darkening(const Entity& entity, Sprite night_look) {
    const double night = night_darkness();
    Look look{.xscale = entity.image_xscale, .yscale = entity.image_yscale, .alpha = entity.image_alpha};
    // At full night the night look replaces the day look. At 0.25 the day look is drawn at the
    // entity's own alpha, and the night look over it at a quarter of that.
    if (night < 1) draw_sprite(entity.sprite_index, entity.image_index, entity.x, entity.y, look);
    if (night <= 0) return;
    look.alpha *= night;
    draw_sprite(night_look, entity.image_index, entity.x, entity.y, look);
}

void ensure_night_overlay() {
    if (game.palette != NONE || exists<NightTime>()) return;
    // Depths 500 and 200 lie on either side of the player's 450, so one overlay darkens the floors
    // behind figures and the other what is overhead. NightTime::draw() tells them apart by depth
    // alone.
    create<NightTime>(0, 0, DEPTH_NIGHT_FLOORS);
    create<NightTime>(0, 0, DEPTH_NIGHT_OVERHEAD);
}

void NightTime::draw() {
    if (night_darkness() <= 0) return destroy(*this);
    if (depth < DEPTH_BETWEEN_NIGHTS) return darken_layer("Above_Player");
    for (std::string_view name : {"Sub_Floor", "Floor", "Above_Floor"}) darken_layer(name);
}

void RoomBlocker::on_create() { alarm[0] = BLOCKER_DELAY; }

void RoomBlocker::on_alarm(int) {
    if (const Camera* camera = first<Camera>()) depth = camera->depth + 1;
}

void RoomBlocker::end_update() {
    const Player* player = first<Player>();
    if (!player) return;
    const Box body = player->box();
    // The cell changes once the player's box has wholly left it, not when it crosses the edge.
    // floor() then snaps the corner to the grid: a left of 1.5 screen widths gives 1 width, and
    // -0.5 gives -1, which truncation would make 0.
    if (body.overlaps({x, y, x + SCREEN_WIDTH - 1, y + SCREEN_HEIGHT - 1})) return;
    x = std::floor(body.left / SCREEN_WIDTH) * SCREEN_WIDTH;
    y = std::floor(body.top / SCREEN_HEIGHT) * SCREEN_HEIGHT;
}

void RoomBlocker::draw() {
    constexpr double WIDTH = SCREEN_WIDTH, HEIGHT = SCREEN_HEIGHT;
    for (const Rect& side : {Rect{x - WIDTH, y - HEIGHT, 3 * WIDTH, HEIGHT}, Rect{x - WIDTH, y, WIDTH, HEIGHT},
                             Rect{x + WIDTH, y, WIDTH, HEIGHT}, Rect{x - WIDTH, y + HEIGHT, 3 * WIDTH, HEIGHT}}) {
        draw_sprite_stretched(spr_room_block, 0, side);
    }
}

Bird::Bird() {
    sprite_index = spr_bird_01;
    image_speed = 1;
}

bool Bird::within(double distance) const {
    const double dx = game.px - x, dy = game.py - y;
    return dx * dx + dy * dy < distance * distance;
}

void Bird::on_alarm(int index) {
    if (index == TIMER_GONE) return destroy(*this);
    image_xscale = -image_xscale;
    // A roll of 1 sends it off; other rolls just set the next turn. From then on the flying sprite
    // marks the state, by which update() moves the bird and starts no more turns.
    if (range(1, BIRD_TURNS_PER_FLIGHT) > 1) {
        alarm[TIMER_TURN] = one_of({60, 90, 120});
        return;
    }
    if (within(BIRD_HEARING_DISTANCE)) sfx(snd_bird_flap);
    sprite_index = spr_bird_fly_01;
    alarm[TIMER_GONE] = BIRD_FLIGHT_TIME;
}

void Bird::update() {
    if (sprite_index == spr_bird_fly_01) {
        x += image_xscale;
        --y;
    }
    if (!within(BIRD_WAKING_DISTANCE)) return;
    if (sprite_index != spr_bird_fly_01 && !alarm_running(TIMER_TURN)) alarm[TIMER_TURN] = BIRD_FIRST_TURN;
    if (first_in_box<DoorBase>(TILE_BOX.moved(game.px, game.py))) sort_behind_player();
}

// It turns about the middle of its tile.
void Bird::draw() {
    if (game.pause == PAUSE_NONE) draw_sprite(sprite_index, image_index, x + TILE / 2, y, {.xscale = image_xscale});
}

FlightEntrance::FlightEntrance() { sprite_index = spr_flight_entrance; }

void FlightEntrance::update() {
    x -= FLIGHT_SPEED;
    const double point = pickup_x != NONE ? pickup_x : dropoff_x;
    if (x < point - FLIGHT_END) return destroy(*this);
    // Starting APPROACH (144) to the right at 6 a frame, it is exactly on the point at the 24th
    // update. From a distance that is no multiple of 6 it could step over the point and miss its
    // errand.
    if (round(x) != round(point)) return;

    if (pickup_x == NONE) {
        if (dropoff_obj) dropoff_obj(point, y, depth);
        return;
    }
    // What it is to fetch may be asleep, so the area around the point is woken before the search.
    activate_region({point - FLIGHT_REACH, y - FLIGHT_REACH, 2 * FLIGHT_REACH, 2 * FLIGHT_REACH});
    if (Entity* passenger = pickup_obj ? pickup_obj(point, y) : nullptr) destroy(*passenger);
}

void Blinky::on_create() {
    animate(*this, spr_blinky, 0.5);
    if (room_width() != SCREEN_WIDTH) return;
    x = room_width() - 16;
    y = room_height() - 10;
    depth = DEPTH_BLINKY;
}

void Blinky::update() {
    x = room_width() - 16;
    y = room_height() - 8;
}

void Lightning::on_create() {
    animate(*this, spr_lightning, 1.3);
    alarm[0] = THUNDER_DELAY;
}

void Lightning::on_alarm(int) { sfx(snd_lightning); }

void Lightning::on_animation_end() { destroy(*this); }

}  // namespace vorlani
