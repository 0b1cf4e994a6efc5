#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rooms/condition.h"
#include "runtime/room.h"

// A room as the bake tool left it. docs/content.md describes its sources.

namespace vorlani {

struct Override {
    std::string variable, value;
};

struct placed_instance {
    /// The map file and line that placed it.
    std::string source;
    std::string kind;
    double x = 0, y = 0;
    int frame = 0;
    int xscale = 1, yscale = 1;
    Condition present;
    /// The name of its set-up function, if it has one.
    std::string setup;
    std::vector<Override> overrides;

    /// The last value given to the variable; empty when there is none.
    std::string_view value_of(std::string_view variable) const;
};

struct RoomData {
    RoomLayout layout;
    /// In the order of setting up.
    std::vector<placed_instance> instances;
};

/// In the collision layer, open ground that nobody may stand on, because a prop in front would hide them; any other
/// tile there is a wall, water's rim or a prop's own.
inline constexpr int KEPT_CLEAR = 2;

/// Read once and then kept. Null for a room that has no map, or whose files are damaged.
const RoomData* room_data(Room room);

}  // namespace vorlani
