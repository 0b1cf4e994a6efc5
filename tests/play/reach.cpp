/*
 * Lists the things worth using that cannot be walked to. One pass over the rooms gathers both the
 * starting tiles, which are the fixed arrivals plus the tile of each Maiko instance, and the
 * instances that matter to a player. An atlas with every way open is then asked what lies within
 * reach of those starts, and whatever it reached is struck off the list.
 */
#include "play/reach.h"

#include <algorithm>
#include <set>

#include "foundation/rooms.h"

namespace vorlani {
namespace {

/// Where a new game starts, and where scenes put the player down.
const std::pair<Room, Point> ARRIVALS[] = {
    {rm_houses, {384, 48}},       {rm_houses, {416, 1056}},       {rm_houses, {400, 1232}},
    {rm_houses, {944, 1376}},     {rm_houses, {896, 1968}},       {rm_houses, {112, 2848}},
    {rm_houses, {112, 3232}},     {rm_worldmap, {8016, 1952}},    {rm_worldmap, {9056, 3872}},
    {rm_worldmap, {3440, 4256}},  {rm_pirateship, {112, 272}},    {rm_pirateship, {944, 128}},
    {rm_xers_base_02, {16, 512}}, {rm_xers_base_02, {400, 1472}}, {rm_xers_base_02, {960, 1488}},
    {rm_caves, {7904, 3456}},     {rm_fairy_forest, {768, 256}},
};

// Either key being filled in is enough, so a plain Npc with a message key counts although its kind
// is not in the set.
bool is_there_to_be_used(const placed_instance& instance) {
    static const std::set<std::string_view> USED = {"Door",          "CoordinatesDoor", "TeleportPrep",   "Pickups",
                                                    "BerryBush",     "CutsceneTrigger", "OpenPc",         "OpenShop",
                                                    "OpenFlight",    "TradeTerminal",   "BattleTerminal", "Fishing",
                                                    "MonsterPuzzle", "SurfingTrigger"};
    return USED.contains(instance.kind) || !instance.value_of("my_message_key").empty() ||
           !instance.value_of("character_key").empty();
}

}  // namespace

OutOfReach out_of_reach() {
    std::vector<Place> starts;
    for (const auto& [room, point] : ARRIVALS) starts.push_back({room, Tile::at(point.x, point.y)});
    std::vector<const placed_instance*> missed;
    for (Room room : ALL_ROOMS) {
        const RoomData* data = room_data(room);
        if (!data) continue;
        for (const placed_instance& instance : data->instances) {
            if (instance.kind == "Maiko") starts.push_back({room, Tile::at(instance.x, instance.y)});
            if (is_there_to_be_used(instance)) missed.push_back(&instance);
        }
    }
    Atlas atlas(Atlas::ALL_OPEN);
    const std::vector<const placed_instance*> reached = atlas.within_reach(starts);
    // The binary search needs the reached pointers in ascending order. It compares addresses, not
    // contents, so both lists must point into the same room data.
    std::erase_if(missed,
                  [&](const placed_instance* instance) { return std::ranges::binary_search(reached, instance); });
    return {missed, atlas.cut_ways()};
}

}  // namespace vorlani
