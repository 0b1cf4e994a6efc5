#pragma once

#include <array>
#include <vector>

#include "data/species.h"

namespace vorlani {

struct LearnedMove {
    int move;
    int level;

    bool operator==(const LearnedMove&) const = default;
};

/// Levels ascend, and no move occurs twice.
using learnset = std::vector<LearnedMove>;

extern std::array<learnset, monster_count> movepool;

/// Derives every learnset from the species' stats and elements and from `movedex` as it stands. Nothing is random.
void init_movepools();

/// The hand-picked moves that a species learns on top of the derived ones.
learnset signature_moves(int species);

/// The moves a creature can know at a level, earliest first.
std::vector<int> learnable_moves(int species, int level);

}  // namespace vorlani
