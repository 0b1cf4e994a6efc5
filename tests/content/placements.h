#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "content/gate.h"
#include "rooms/room_data.h"
#include "runtime/entity.h"

namespace vorlani {

/// A placed instance, put into the words of census.txt.
struct Placement {
    const placed_instance* placed = nullptr;
    Room room;
    /// With its overrides, but in no room.
    std::unique_ptr<Entity> entity;
    Gate gate;

    std::string kind, subject;
    /// What changes the game, and so must be listed; and what may be.
    std::set<std::string> words, details;
    /// A further tile of a wide prop that answers on each of its tiles.
    bool continues = false;

    template <class Kind>
    const Kind* as() const {
        return dynamic_cast<const Kind*>(entity.get());
    }
    /// "file:line".
    std::string place() const { return "content/maps/" + placed->source; }
    std::string text() const;
    /// Whether it is of that kind and subject, and has at least those words.
    bool answers_to(std::string_view a_kind, std::string_view a_subject, std::span<const std::string> some_words) const;
    bool covers(Point spot) const;
};

/// Those of all rooms. A game must be running.
std::vector<Placement> all_placements();

/// The number in that layer of the room, at a position in pixels.
int tile_at(Room room, std::string_view layer, Point spot);

}  // namespace vorlani
