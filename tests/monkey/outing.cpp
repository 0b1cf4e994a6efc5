/*
 * Plays one saved game with random input and throws when the player loses a creature, gets stuck
 * or stands off the ground. The save is read into memory and continued; frames then run until the
 * limit, the end of the game or a minute after reaching the title, with watches on the creatures
 * and on the freedom to move. If the game was not left, the save is continued again, up to twice,
 * to see that it kept the creatures and put the player where they can walk.
 */
#include "monkey/outing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "battle/battle.h"
#include "battle/entry.h"
#include "data/game_state.h"
#include "drive/saves.h"
#include "foundation/localization.h"
#include "foundation/neighbours.h"
#include "foundation/tiles.h"
#include "frontend/neighbours.h"
#include "frontend/share_codes.h"
#include "game.h"
#include "overworld/bases.h"
#include "overworld/camera.h"
#include "overworld/creatures.h"
#include "overworld/doors.h"
#include "overworld/player.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "scenes/cutscene.h"

namespace vorlani::monkey {
namespace {

constexpr int MINUTE = 60 * FRAMES_PER_SECOND;
/// Random input is slow to win a long battle.
constexpr int LONGEST_HOLD = 60 * MINUTE;
constexpr int LONGEST_ON_THE_SPOT = 2 * MINUTE;
constexpr int LONGEST_AWAY = MINUTE;
constexpr int FRAMES_PER_PICTURE = 200;
constexpr int FRAMES_PER_CODE = 500;
/// For whatever the room saves as the player is put in their place.
constexpr int SETTLING_TIME = 10;
/// Long enough to turn and take a step at the slowest movement delay.
constexpr int STRIDE = 40;
/// The last thing said before the lead creature is released, as the player has twice asked.
constexpr int SCENE_RELEASE_FAREWELL = 911;

// A creature on a pedestal, in flight or in the outbox is outside the rows, so those places are
// added to keep the sum steady. One lifted in storage is not included; watch_creatures adds it.
int count_creatures() {
    int count = MONSTER_ROWS - static_cast<int>(std::ranges::count_if(game.monsters, &monster_record::empty));
    for (const MonsterPuzzle* pedestal : all_even_asleep<MonsterPuzzle>()) count += pedestal->holding();
    return count + !game.flight_mon.empty() + !game.obc_outbox.empty();
}

bool free_to_walk() {
    return exists<Player>() && !game.interacting && game.pause == PAUSE_NONE && !scene_running() && !exists<Battle>() &&
           !exists<Transfer>() && !exists<BattleTransition>() && !exists<BattleExit>() && !battle_starting();
}

/// On a floor that the room draws, and not in one of its walls: the player stands in one of the room's places, and not
/// in the dark between them.
bool on_ground(const Player& player) {
    // Floor, because a cast alone would turn a place just left of the room into column 0 instead
    // of -1.
    const int column = static_cast<int>(std::floor(player.x / TILE));
    const int row = static_cast<int>(std::floor(player.y / TILE));
    const bool drawn = std::ranges::any_of(room_layout().layers, [&](const TileLayer& layer) {
        return layer.visible && layer.depth > DEPTH_PLAYER && layer.at(column, row) != 0;
    });
    return drawn && !tile_meeting(player, player.x, player.y, game.hovercraft ? LAYER_HOVERCRAFT : LAYER_COLLISION);
}

}  // namespace

Outing::Outing(const std::filesystem::path& saves, bool handheld, std::uint64_t seed) : hands_(*this, seed) {
    platform.seed = seed;
    platform.today = hands_.roll(7);
    platform.headless_window.current_size = {2 * SCREEN_WIDTH, 2 * SCREEN_HEIGHT};
    for (const auto& file : std::filesystem::directory_iterator(saves)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        platform.memory_files.saved[file.path().filename()] = bytes.str();
    }
    if (handheld) drive::pose_as_handheld(platform);
}

void Outing::play(int frames) {
    resume();
    creatures_ = fewest_creatures_ = count_creatures();
    while (frames_played < frames && frames_since_leaving_ < LONGEST_AWAY && !runtime().ended()) frame();
    // With the slips off, random play goes on until the player is free, so that the next launch
    // does not cut short a screen or a scene.
    hands_.calm_down();
    while (!left_the_game_ && !free_to_walk()) frame();
    if (left_the_game_) return;

    // The first Continue's room may save again as it is built, and only the second shows what that saved.
    if (continue_and_settle() && continue_and_settle()) check_footing();
}

bool Outing::continue_and_settle() {
    resume();
    creatures_ = count_creatures();
    // Compared with the fewest seen, not the latest, since the save may be older: after 10
    // creatures, a release to 9 and a catch back to 10, a save with 9 passes and one with 8 does
    // not.
    if (creatures_ < fewest_creatures_) throw std::runtime_error("the save has lost a creature");
    step(SETTLING_TIME);
    while (!left_the_game_ && !free_to_walk()) frame();
    return !left_the_game_;
}

void Outing::check_footing() {
    // A player is there, because continue_and_settle returns true only once free_to_walk holds.
    const Player& player = *first<Player>();
    const Point spot{player.x, player.y};
    if (!on_ground(player)) {
        throw std::runtime_error(
            fmt::format("the player stands at ({}, {}), off the ground of {}", spot.x, spot.y, current_room().name()));
    }
    // One direction that moves them is enough, so walls on three sides are no fault.
    for (const int key : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) {
        hold_key(key, STRIDE);
        // Something they walked into, a door, a trigger or the grass, may have taken them from the spot.
        if (!free_to_walk() || first<Player>()->x != spot.x || first<Player>()->y != spot.y) return;
    }
    throw std::runtime_error(fmt::format("the player cannot walk from ({}, {})", spot.x, spot.y));
}

void Outing::resume() {
    // Keys still held from the outing would otherwise carry into the new launch.
    platform.devices = {};
    launch(game_hooks());
    drive::continue_slot(*this, 0);
    if (!exists<Player>()) throw std::runtime_error("the save cannot be continued");
}

void Outing::frame() {
    hands_.move();
    if (hands_.roll(FRAMES_PER_CODE) == 0) offer_code();
    hands_.roll(FRAMES_PER_PICTURE) == 0 ? void(paint()) : step();
    if (++frames_played % 8 == 0) note_sights();

    // Once the title has been reached this stays true, even if the input starts a game again,
    // because the counts would no longer describe the game being played.
    left_the_game_ = left_the_game_ || current_room() == rm_title;
    if (left_the_game_) {
        ++frames_since_leaving_;
        return;
    }
    watch_creatures();
    watch_freedom();
}

void Outing::offer_code() {
    if (game.monsters[0].empty()) return;
    if (hands_.roll(2) == 0) {
        platform.clipboard = OBC_ENCODE_TEAM(OBC_MY_TEAM());
        return;
    }
    transfer_record gift = to_transfer_record(0);
    // Changed before the segment and its checksum are made, so the code still adds up with the new
    // species.
    gift.species = hands_.roll(monster_count);
    const std::string body = "VRLT2:0BADC0DE," + OBC_ENCODE_MONSTER_SEGMENT(gift);
    platform.clipboard = body + '#' + OBC_CHECKSUM(body);
}

void Outing::watch_creatures() {
    if (const Cutscene* scene = first<Cutscene>(); !scene) {
        release_agreed_ = false;
    } else if (scene->msg == scene_text(SCENE_RELEASE_FAREWELL)) {
        release_agreed_ = true;
    }
    const bool challenge_takes_creatures = game.game_mode == GAME_MODE_LOST_MONSTERS || game.game_capped_monsters;
    const int now = count_creatures() + creature_lifted();
    // The permission covers a loss of exactly one: 10 to 9 passes after the farewell, 10 to 8
    // throws. The exchange runs only for such a loss, so an unchanged count leaves the permission
    // standing.
    if (challenge_takes_creatures || (now == creatures_ - 1 && std::exchange(release_agreed_, false))) {
        fewest_creatures_ = std::min(fewest_creatures_, now);
    } else if (now < creatures_) {
        throw std::runtime_error(fmt::format("{} creatures have become {}", creatures_, now));
    }
    creatures_ = now;
}

void Outing::watch_freedom() {
    if (!free_to_walk()) {
        if (++frames_held_ > LONGEST_HOLD) throw std::runtime_error("no input gives the player back their freedom");
        return;
    }
    frames_held_ = 0;
    const Player& player = *first<Player>();
    // Frames in which the player is not free are left out: 30 frames on a spot, then a menu, then
    // the same spot again give 31.
    frames_on_the_spot_ = player.x == spot_.x && player.y == spot_.y ? frames_on_the_spot_ + 1 : 0;
    spot_ = {player.x, player.y};
    if (frames_on_the_spot_ > LONGEST_ON_THE_SPOT) throw std::runtime_error("the player cannot move");
}

void Outing::note_sights() {
    seen.emplace(current_room().name());
    if (game.pause != PAUSE_NONE) seen.insert(fmt::format("menu-{}", static_cast<int>(game.pause)));
    if (const Battle* battle = first<Battle>()) seen.insert(fmt::format("battle-{}", static_cast<int>(battle->menu)));
}

}  // namespace vorlani::monkey
