// The kinds of instance a map may place, and the words that configure them.
#pragma once

#include "bake/rooms/plan.h"

namespace vorlani::bake {

struct Kind {
    std::string name;
    std::string alias;
    /// What the unnamed words after the kind set, in order.
    std::vector<std::string> arguments;
    /// The other variables it takes.
    std::vector<std::string> variables;
    /// The prop that shows the player where it is, if any.
    std::string cue;

    bool takes(const std::string& variable) const;
};

/// By name or alias; null when there is none.
const Kind* find_kind(const std::string& word);

/// Applies the words that follow the kind. `origin` is what tile coordinates in them are counted from.
void configure(Instance& instance, const std::vector<std::string>& words, Spot origin);

/// In pixels, from "3,4" (tiles from the origin) or "@2704,3392" (the room's pixels).
std::optional<Spot> parse_position(const std::string& word, Spot origin);

/// Gives each named door its number, its destination and its landing. A door without a partner keeps none.
void join_doors(std::vector<RoomPlan>& rooms);
bool lacks_partner(const Instance& door);

/// The room's instances as the game reads them, one to a line.
std::string instance_list(const std::vector<Instance>& instances);

}  // namespace vorlani::bake
