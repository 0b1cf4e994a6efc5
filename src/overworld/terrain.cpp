/*
 * Bars the player's way or carries the player between land and water. The story and badge blockers
 * look at the progress in game once, at their creation or a frame later, and destroy themselves if
 * it is far enough. The two surfing classes share game.surfing: a launch sets it, and a landing
 * clears it after a delay.
 */
#include "overworld/terrain.h"

#include "data/game_state.h"
#include "foundation/chance.h"
#include "overworld/player.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr Sprite spr_invisible_box{"spr_invisible_box"};
constexpr Sprite spr_whirlpool{"spr_whirlpool"};
constexpr Sprite spr_path_blocker{"spr_path_blocker"};
constexpr Sprite spr_ranger_blockout{"spr_ranger_blockout"};
constexpr Sprite spr_slot_machine_door{"spr_slot_machine_door"};

constexpr int PARTNER_BLOCK_TIME = 20;
constexpr Box HIDDEN_WALL_SIGHT{-16, -16, 32, 32};
/// Only a player who has just arrived can hop onto the water.
constexpr int LAUNCH_FRAMES = 4;
constexpr int LANDING_TIME = 25;
/// A whirlpool is harmless for this many frames at either end of its animation.
constexpr int WHIRLPOOL_CALM_FRAMES = 3;
constexpr int ALL_BADGES = 8;

}  // namespace

Collision::Collision() {
    sprite_index = spr_coll;
    depth = DEPTH_LOW_PROP;
}

void Collision::draw() {
    if (sprite_index != spr_coll) Entity::draw();
}

void CollFollower::on_create() {
    alarm[0] = PARTNER_BLOCK_TIME;
    if (exists<Maiko>()) destroy(*this);
}

void CollFollower::on_alarm(int) { destroy(*this); }

InvisibleBox::InvisibleBox() {
    sprite_index = spr_invisible_box;
    depth = DEPTH_LOW_PROP;
}

// Not at its creation, when the piece below may be yet to come.
void InvisibleBox::on_room_start() { image_index = meeting<InvisibleBox>(*this, x + 1, y + 20) ? 1 : 0; }

void InvisibleBox::draw() {
    if (first_in_box<Player>(HIDDEN_WALL_SIGHT.moved(x, y))) draw_on_each_tile();
}

void SurfingTrigger::collide() {
    if (game.hovercraft || !touches_player() || !inv_hasitem(ITEM_SURFBOARD)) return;
    Player& player = *first<Player>();
    // Counts the frames in which the player stands on target here, and starts over at 0 while a
    // step is under way. Counts 1 to 3 can still launch; from 4 on the player has to step again.
    count = player.on_target() ? count + 1 : 0;
    if (player.on_target() && player.spd == Player::run_spd && !game.interacting && count < LAUNCH_FRAMES) {
        player.hop(x_jump, y_jump);
        game.surfing = true;
    }
}

void SurfingStop::on_create() {
    if (!inv_hasitem(ITEM_SURFBOARD)) destroy(*this);
}

void SurfingStop::collide() {
    // A battle that has begun here returns here, and the player must still be on the board then.
    if (game.hovercraft || game.interacting || !touches_player()) return;
    Player& player = *first<Player>();
    if (!player.on_target() || player.spd != Player::run_spd) return;
    player.hop(x_jump, y_jump);
    player.place_follower(player.target_x, player.target_y);
    // Surfing stays on for 25 more frames, so the hop back to land still begins as surfing.
    alarm[0] = LANDING_TIME;
}

void SurfingStop::on_alarm(int) { game.surfing = false; }

Whirlpool::Whirlpool() {
    sprite_index = spr_whirlpool;
    depth = DEPTH_GROUND;
}

bool Whirlpool::open() const {
    // With a 20-frame sprite, for example, it is open above 3 and below 17. The last frame, where
    // rest() holds it, falls outside, so a resting whirlpool is closed.
    return image_index > WHIRLPOOL_CALM_FRAMES &&
           image_index < sprite_info(sprite_index).frames - WHIRLPOOL_CALM_FRAMES;
}

void Whirlpool::rest() {
    image_speed = 0;
    image_index = sprite_info(sprite_index).frames - 1;
    alarm[0] = one_of({60, 120, 180, 240, 300, 360, 480, 540});
}

void Whirlpool::on_create() { rest(); }

void Whirlpool::on_animation_end() { rest(); }

void Whirlpool::on_alarm(int) {
    image_index = 0;
    image_speed = 1;
}

PathBlocker::PathBlocker() {
    sprite_index = spr_path_blocker;
    depth = DEPTH_LOW_PROP;
}

// Waits one frame, so that values given to the public fields right after creation are in place for
// the comparison.
void PathBlocker::on_create() { alarm[0] = 1; }

void PathBlocker::on_alarm(int) {
    // A counter past its target clears the way too. The alarm is not set again, so this is decided
    // once per creation.
    if (!stay_anyway && game.quest.at(target_quest) >= target_quest_target_value) destroy(*this);
}

RangerBlockout::RangerBlockout() {
    sprite_index = spr_ranger_blockout;
    depth = DEPTH_LOW_PROP;
}

void RangerBlockout::on_create() {
    if (game.badges >= ALL_BADGES) destroy(*this);
}

SlotMachineDoor::SlotMachineDoor() {
    sprite_index = spr_slot_machine_door;
    depth = DEPTH_LOW_PROP;
}

}  // namespace vorlani
