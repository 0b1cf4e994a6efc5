#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/names.h"

namespace vorlani {

class Entity;

/// The two sides of the border. Every area from AREA_SECOND_REGION up lies in the second region.
constexpr int AREA_FIRST_REGION_BORDER = 89;
constexpr int AREA_SECOND_REGION = 90;
constexpr int AREA_BATTLE_CASINO = 110;
constexpr int LAST_AREA = 111;
/// The frames of spr_battlebacks.
constexpr int BATTLE_BACKDROPS = 23;

constexpr std::string_view AREA_NOT_SET = "Area not set";

struct WildSpecies {
    int species = 0;
    int weight = 0;  // 0 ends an area's list
};

struct area_entry {
    int id;
    std::string_view name;  // the same in every language; empty for an area without a banner
    Sound music;
    int day_backdrop, night_backdrop;  // frames of spr_battlebacks
    int lowest_level = 0, highest_level = 0;
    std::array<WildSpecies, 14> wild{};
    bool needs_hagstone = false;  // without it no wild creature shows itself
};

std::span<const area_entry> area_table();
/// Null for an id that names no area.
const area_entry* find_area(int id);
/// AREA_NOT_SET for an id that names no area. Asking changes nothing.
std::string_view area_name(int id);

/// Sets `game.battle_background` to the current area's backdrop for the time of day.
void refresh_battle_background();
/// The current area's music. Also refreshes the backdrop.
Sound area_music();

struct WildEncounter {
    int species;
    int level;
};
/// Draws a wild creature of the current area, if it has any. Also refreshes the backdrop.
std::optional<WildEncounter> roll_wild_encounter();

/// Makes an area the current one, with its banner. Crossing the region border also moves the rest point.
void enter_area(int id);
/// Makes the area under the player the current one, with its banner and its music. The tile test uses the collision
/// box of `prober`, placed where the player stands.
void set_area(const Entity& prober);
/// The same with the player's own box.
void set_area();

/// Puts the tile set for `game.palette` on the room's drawn layers.
void assign_tile_map();

}  // namespace vorlani
