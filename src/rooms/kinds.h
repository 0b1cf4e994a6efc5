#pragma once

#include <memory>

#include "rooms/room_data.h"
#include "runtime/entity.h"

// From the names in a map file to the kinds and variables they mean.

namespace vorlani {

/// With its kind's defaults, not yet in the room. Null for an unknown kind.
std::unique_ptr<Entity> make_kind(std::string_view kind);

/// False when the entity has no such variable, or the value names nothing.
bool assign(Entity& entity, const Override& setting);

/// These two only take effect on an entity that has been created: creation empties a team and chooses a sprite.
inline bool follows_creation(const Override& setting) {
    return setting.variable == "team" || setting.variable == "sprite";
}

}  // namespace vorlani
