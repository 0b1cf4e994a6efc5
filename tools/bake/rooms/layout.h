// All that follows from a plan: what blocks, where the trees stand, and the instances nobody need place by hand.
#pragma once

#include "bake/rooms/plan.h"

namespace vorlani::bake {

using Layer = Grid<uint16_t>;

struct Layout {
    Grid<Cell> cells;
    /// In the order of painting.
    std::vector<PlacedProp> props;
    /// In the order of setting up.
    std::vector<Instance> instances;
    Layer collision, hovercraft, water, grass, areas;
};

Layout lay_out(const Library& library, const RoomPlan& plan);

/// What does not stop the bake but would spoil the game, each as "file:line: message".
std::vector<std::string> find_faults(const RoomPlan& plan, const Layout& layout);

}  // namespace vorlani::bake
