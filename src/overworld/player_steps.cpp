#include <algorithm>

#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "foundation/tiles.h"
#include "overworld/player.h"
#include "overworld/terrain.h"
#include "runtime/room.h"

// From held directions to the next step.

namespace vorlani {
namespace {

constexpr int BUMP_PAUSE = 70;
/// The movement-delay option counts in this much of `move_held`.
constexpr int HELD_PER_DELAY = 3;
/// Up to here a step is the start of a walk, and begins on its own foot.
constexpr int EARLY_STEP_HELD = 16;

/// Wherever the directions are gone through one by one, it is in this order.
constexpr Direction PRIORITY[] = {DIR_UP, DIR_DOWN, DIR_RIGHT, DIR_LEFT};

// These two go by direction.
constexpr InputCode INPUT_FOR[] = {INPUT_DOWN, INPUT_LEFT, INPUT_UP, INPUT_RIGHT};
/// Where the player's box is put to feel the neighbouring tile.
constexpr Point PROBE[] = {{0, 16}, {-1, 0}, {0, -17}, {16, 0}};

bool is_vertical(Direction way) { return way == DIR_UP || way == DIR_DOWN; }

/// What the player's box would meet at an offset from where it stands.
struct Probe {
    const Player& player;
    Point offset;

    Box box() const { return player.box().moved(offset.x, offset.y); }
    bool tile(std::string_view layer) const {
        return tile_meeting(player, player.x + offset.x, player.y + offset.y, layer);
    }
    bool wall() const { return tile(LAYER_COLLISION); }
    bool ledge() const { return first_in_box<Cliff>(box()); }
    bool solid() const {
        return std::ranges::any_of(all<CollisionBase>(), [area = box()](const CollisionBase* thing) {
            return thing->blocks_way && thing->box().overlaps(area);
        });
    }
    /// A ledge is no obstacle to somebody coming down on it.
    bool free(bool from_above = false) const { return !wall() && !solid() && (from_above || !ledge()); }
};

bool room_goes_on(const Player& player, Direction way) {
    switch (way) {
        case DIR_UP: return player.y + PROBE[DIR_UP].y > -3;
        case DIR_DOWN: return player.y + TILE < room_height();
        case DIR_RIGHT: return player.x + TILE < room_width();
        case DIR_LEFT: return player.x + PROBE[DIR_LEFT].x > 0;
    }
    return false;
}

/// One can step to that side, and from there go on the wanted way.
bool opens_to_side(const Player& player, Direction wanted, Direction side) {
    const Point aside = is_vertical(side) ? PROBE[side] : step_towards(side);
    const Point beyond{aside.x + PROBE[wanted].x, aside.y + PROBE[wanted].y};
    return Probe{player, aside}.free() && Probe{player, beyond}.free(wanted == DIR_DOWN);
}

}  // namespace

void Player::steer() {
    if (std::optional<Direction> way = choose_direction()) {
        if (game.buttery_movement && !moving && !game.hovercraft) {
            for (Direction checked : PRIORITY) {
                if (*way == checked) way = assist_round_corner(checked);
            }
        }
        ++move_held;
        if (!moving) push(*way);
    }
    if (!moving) turn_on_release();
}

// The newest of the held directions wins.
std::optional<Direction> Player::choose_direction() {
    std::array<bool, 4> is_held{};
    direction_is_fresh = false;
    for (Direction way : PRIORITY) {
        is_held[way] = held(INPUT_FOR[way]);
        if (!is_held[way]) {
            held_since[way] = NONE;
        } else if (press(INPUT_FOR[way])) {
            held_since[way] = ++input_time;
            direction_is_fresh = true;
        }
    }
    for (Direction way : PRIORITY) {
        if (is_held[way] && held_since[way] == NONE) held_since[way] = ++input_time;
    }
    if ((is_held[DIR_UP] && is_held[DIR_DOWN]) || (is_held[DIR_LEFT] && is_held[DIR_RIGHT])) return std::nullopt;

    const auto newest = std::ranges::max_element(held_since);
    if (*newest == NONE) return std::nullopt;
    return static_cast<Direction>(newest - held_since.begin());
}

Direction Player::assist_round_corner(Direction wanted) const {
    const Probe ahead{*this, PROBE[wanted]};
    if (!ahead.wall() && (wanted == DIR_DOWN || !ahead.ledge())) return wanted;

    const Point step = step_towards(wanted);
    const bool partner_in_line = is_vertical(wanted) ? follower_y == y + step.y : follower_x == x + step.x;
    if (game.partner_collision && partner_in_line) return wanted;

    const auto sides = is_vertical(wanted) ? std::array{DIR_LEFT, DIR_RIGHT} : std::array{DIR_UP, DIR_DOWN};
    for (Direction side : sides) {
        if ((held(INPUT_FOR[side]) || dir == side) && opens_to_side(*this, wanted, side)) return side;
    }
    for (Direction side : sides) {
        if (opens_to_side(*this, wanted, side)) return side;
    }
    return wanted;
}

bool Player::way_is_open(Direction way) const {
    const Probe ahead{*this, PROBE[way]};
    return room_goes_on(*this, way) && (game.hovercraft ? !ahead.tile(LAYER_HOVERCRAFT) : ahead.free(way == DIR_DOWN));
}

void Player::push(Direction way) {
    if (game.partner_collision && !game.hovercraft && follower_mon != NONE && follower_is_towards(way) &&
        direction_is_fresh && !wants_to_run()) {
        create<CollFollower>(follower_x, follower_y);
    }

    if (way_is_open(way)) {
        if (dir == way || move_held >= HELD_PER_DELAY * game.move_delay) start_step(way);
    } else if (bump_tmr == 0) {
        sfx(snd_bump);
        bump_tmr = BUMP_PAUSE;
        dir = way;
    }
}

void Player::start_step(Direction way) {
    const Point step = step_towards(way);
    moving = true;
    dir = way;
    target_x += step.x;
    target_y += step.y;
    if (move_held <= EARLY_STEP_HELD) action = step_tracker;
    lead_follower(way);

    if (way == DIR_DOWN && !game.hovercraft && Probe{*this, PROBE[DIR_DOWN]}.ledge()) {
        target_y += TILE;
        sfx(snd_knch);
        cliff_hop_freeze = true;
    }
}

// A tap too short for a step still turns the figure.
void Player::turn_on_release() {
    const auto released = std::ranges::find_if(PRIORITY, [](Direction way) { return release(INPUT_FOR[way]); });
    if (released != std::end(PRIORITY)) dir = *released;
}

}  // namespace vorlani
