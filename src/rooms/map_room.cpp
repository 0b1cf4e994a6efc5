/*
 * Builds a room from its baked data and the current state of the story. build_map_room installs
 * the tile layout and then takes the placed instances in their stored order. For each one
 * set_up_instance weighs its condition through story_fact, makes the entity, adds it to the room
 * and runs its set-up function. That order matters, because a set-up function may change story
 * state that the conditions of later instances ask about.
 */
#include "rooms/map_room.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/captures.h"
#include "data/game_state.h"
#include "data/party.h"
#include "foundation/edition.h"
#include "overworld/ambient.h"
#include "rooms/kinds.h"
#include "rooms/set_up.h"
#include "runtime/entities.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

/// Outside every cell, so that the blocker looks for the player's at once.
constexpr double BLOCKER_START = -1000;

void complain(const placed_instance& instance, std::string_view what) {
    debug_log(fmt::format("{}: {} was not found.", instance.source, what));
}

// Called once before creation and once after, and each call handles just the settings that belong
// to its moment: with created false, "team" and "sprite" are passed over. Settings apply in list
// order, so the last of several for one variable wins.
void apply_overrides(Entity& entity, const placed_instance& instance, bool created) {
    for (const Override& setting : instance.overrides) {
        if (follows_creation(setting) != created || assign(entity, setting)) continue;
        complain(instance, fmt::format("{}={}", setting.variable, setting.value));
    }
}

}  // namespace

// Facts about the whole game ignore the index. Yes-or-no facts come out as 1 or 0, so that
// conditions can compare them like numbers.
double story_fact(Fact fact, int index) {
    switch (fact) {
        case Fact::Quest: return game.quest.at(index);
        case Fact::Trainer: return game.trainers.at(index);
        case Fact::Character: return game.characters.at(index);
        case Fact::ItemCount: return inv_count(index);
        case Fact::Caught: return has_caught(index);
        case Fact::SpeciesCaught: return std::ranges::count(game.capture_data, CAPTURE_CAUGHT);
        case Fact::Badges: return game.badges;
        case Fact::BeatTheGame: return game.beat_the_game;
        case Fact::GameOver: return game.game_over;
        case Fact::Mobile: return edition.MOBILE;
        case Fact::StartX: return game.start_x;
        case Fact::StartY: return game.start_y;
        case Fact::DarkInParty:
            return std::ranges::any_of(party(), [](const monster_record& mon) { return !mon.empty() && mon.dark(); });
    }
    return 0;
}

std::unique_ptr<Entity> make_placed(const placed_instance& instance) {
    std::unique_ptr<Entity> entity = make_kind(instance.kind);
    if (!entity) return nullptr;
    entity->x = instance.x;
    entity->y = instance.y;
    entity->image_index = instance.frame;
    entity->image_xscale = instance.xscale;
    entity->image_yscale = instance.yscale;
    apply_overrides(*entity, instance, false);
    return entity;
}

void set_up_instance(const placed_instance& instance) {
    const bool present = instance.present.holds(story_fact);
    // An absent instance is still built if it has a set-up function, because that function may
    // write story state.
    if (!present && instance.setup.empty()) return;

    std::unique_ptr<Entity> made = make_placed(instance);
    if (!made) return complain(instance, "The kind " + instance.kind);
    // Taken before the pointer is given away on the next line.
    Entity& entity = *made;
    add_entity(std::move(made));
    apply_overrides(entity, instance, true);

    // The set-up function below still receives this entity and can ask whether it was removed, so
    // destroy must not free it at once.
    if (!present) destroy(entity);
    if (instance.setup.empty()) return;
    const SetUpFunction* set_up = find_set_up(instance.setup);
    // One message covers both an unknown function name and a function that takes another kind.
    if (!set_up || !(*set_up)(entity))
        complain(instance, fmt::format("A set-up {} for a {}", instance.setup, instance.kind));
}

bool build_map_room(Room room) {
    const RoomData* data = room_data(room);
    if (!data) return false;
    room_layout() = data->layout;
    for (const placed_instance& instance : data->instances) set_up_instance(instance);
    if (room == rm_houses || room == rm_houses_1) create<RoomBlocker>(BLOCKER_START, BLOCKER_START);
    return true;
}

}  // namespace vorlani
