#pragma once

#include "data/learnsets.h"
#include "data/monster.h"

// What the player may change about a creature on its pages.

namespace vorlani {

/// The effort steps that its level still allows; below 0 after it has lost levels.
int available_points(const monster_record& mon);
/// One step more (1) or less (-1), if that is allowed.
void shift_effort(monster_record& mon, Stat stat, int direction);

/// The level from which an empty move slot can be filled.
int slot_level(int slot);
bool slot_is_open(const monster_record& mon, int slot);
/// False, and nothing changes, when the move is above its level or known already.
bool learn_move(monster_record& mon, int slot, LearnedMove entry);

/// Up through the caught stages of its line, and from the last of them back to the earliest.
int next_form_offset(const monster_record& mon);

}  // namespace vorlani
