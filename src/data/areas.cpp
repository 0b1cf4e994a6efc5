/*
 * Keeps the current area, game.area, and derives backdrop, music and wild creatures from its table
 * row. set_area reads the area id from the tile under the player, hands it to enter_area, then
 * switches the music; area_music refreshes the backdrop on the way. In the web edition
 * current_area is null, so the backdrop is left alone and fixed defaults serve for music and
 * encounters.
 */
#include "data/areas.h"

#include <algorithm>
#include <vector>

#include "data/game_state.h"
#include "data/neighbours.h"
#include "foundation/chance.h"
#include "foundation/edition.h"
#include "foundation/sound.h"
#include "foundation/tiles.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

// Twilight stops at exactly 0.5 and the test is strictly greater, so the day backdrop lasts
// through dusk until darkness climbs past the half from hour 20 on.
constexpr double NIGHT_BACKDROP_DARKNESS = 0.5;
constexpr Point BORDER_REST_POINT{400, 112};

/// The web edition has no areas, and the same wild creature everywhere.
constexpr WildEncounter WEB_ENCOUNTER{13, 2};

const area_entry* current_area() { return edition.HTML ? nullptr : find_area(game.area); }

// Only arrival in one of the two border areas counts: 95 to 89 and 50 to 90 cross, 90 to 91 does
// not.
bool crosses_region_border(int from, int to) {
    return to == (from >= AREA_SECOND_REGION ? AREA_FIRST_REGION_BORDER : AREA_SECOND_REGION);
}

}  // namespace

const area_entry* find_area(int id) {
    const auto areas = area_table();
    const auto found = std::ranges::find(areas, id, &area_entry::id);
    return found == areas.end() ? nullptr : &*found;
}

std::string_view area_name(int id) {
    const area_entry* area = find_area(id);
    return area ? area->name : AREA_NOT_SET;
}

void refresh_battle_background() {
    const area_entry* area = current_area();
    if (!area) return;
    game.battle_background = game.night_time > NIGHT_BACKDROP_DARKNESS ? area->night_backdrop : area->day_backdrop;
}

Sound area_music() {
    refresh_battle_background();
    const area_entry* area = current_area();
    return area ? area->music : snd_rural_02;
}

std::optional<WildEncounter> roll_wild_encounter() {
    if (edition.HTML) return WEB_ENCOUNTER;
    refresh_battle_background();
    const area_entry* area = current_area();
    if (!area || (area->needs_hagstone && !inv_hasitem(ITEM_HAGSTONE))) return std::nullopt;

    std::vector<Weighted> choices;
    for (const WildSpecies& wild : area->wild) choices.push_back({wild.species, static_cast<double>(wild.weight)});
    const std::optional<int> species = pick(choices);
    if (!species) return std::nullopt;
    return WildEncounter{*species, range(area->lowest_level, area->highest_level)};
}

void enter_area(int id) {
    // A lost battle must not send the player back across the sea.
    if (crosses_region_border(game.area, id)) {
        game.nurse_x = BORDER_REST_POINT.x;
        game.nurse_y = BORDER_REST_POINT.y;
        game.nurse_room = rm_houses_1;
    }
    // This test and the border test both need the old game.area, so the assignment comes last.
    if (id != game.area && find_area(id)) start_area_banner();
    game.area = id;
}

void set_area(const Entity& prober) {
    const Entity* player = player_entity();
    // Off any area tile the current area stays, but the music is still set below.
    if (player && tile_meeting(prober, player->x, player->y, LAYER_AREAS)) {
        enter_area(tile_meeting_tile_id(player->x, player->y, LAYER_AREAS));
    }
    change_bgm(area_music());
}

void set_area() {
    if (const Entity* player = player_entity()) set_area(*player);
}

void assign_tile_map() {
    for (std::string_view name : {"Above_Player", "Above_Floor", "Floor", "Sub_Floor"}) {
        TileLayer* layer = tile_layer(name);
        if (!layer) continue;
        // Each room has tile sets of its own, and each of those a twin for the palettes.
        constexpr std::string_view TWIN = "_palette";
        std::string tileset(layer->tileset.name());
        // Stripping the suffix first keeps repeated calls from stacking it, and brings back the
        // plain set when the palette is NONE.
        if (tileset.ends_with(TWIN)) tileset.resize(tileset.size() - TWIN.size());
        if (game.palette != NONE) tileset += TWIN;
        layer->tileset = Sprite::named(tileset);
    }
}

}  // namespace vorlani
