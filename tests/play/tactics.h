#pragma once

#include <vector>

#include "data/monster.h"
#include "data/moves.h"

namespace vorlani {

/// How hard a creature hits with a move, whoever the target is. Only good for comparing.
double punch(const monster_record& mon, int move);
/// Up to `count` of the moves it can know, the best first and of different elements where that costs little.
std::vector<int> best_moves(const monster_record& mon, int count);
/// A move it can know that neither hurts nor heals, or NONE.
int idle_move(const monster_record& mon);

}  // namespace vorlani
