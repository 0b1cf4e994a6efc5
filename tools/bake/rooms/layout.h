// All that follows from a plan: what blocks, where the trees stand, and the instances nobody need place by hand.
#pragma once

#include <set>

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
    /// By a prop's corner, the tile behind it where it would hide a figure but which has to stay open: there it is
    /// drawn under the figure.
    std::set<std::pair<Spot, Spot>> under_figures;
};

Layout lay_out(const Library& library, const RoomPlan& plan);

/// What does not stop the bake but would spoil the game, each as "file:line: message".
std::vector<std::string> find_faults(const RoomPlan& plan, const Layout& layout);

}  // namespace vorlani::bake
