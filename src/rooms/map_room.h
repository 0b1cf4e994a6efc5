#pragma once

#include <memory>

#include "rooms/room_data.h"
#include "runtime/entity.h"

namespace vorlani {

/// Lays out the room's tiles and sets its instances up for the story as it stands. False for a room without a map.
bool build_map_room(Room room);

/// With its defaults and overrides, but not yet created. Null for an unknown kind.
std::unique_ptr<Entity> make_placed(const placed_instance& instance);
/// Defaults, overrides, creation, condition, set-up function. A name that means nothing is logged with its source.
void set_up_instance(const placed_instance& instance);

/// What conditions ask about, in the running game.
double story_fact(Fact fact, int index);

}  // namespace vorlani
