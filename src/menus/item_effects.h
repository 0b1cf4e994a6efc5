#pragma once

#include "data/monster.h"

namespace vorlani {

enum class ItemResult { USED, REFUSED, TARGET_FAINTED };

/// The line of ui.txt that says why the item would do nothing for the creature, or NONE when it would work.
int item_refusal(const monster_record& mon, int item);
/// Applies an item to a creature. Spending it is left to the caller.
ItemResult use_item_on(monster_record& mon, int item);

/// Hands out five affinity points among the stats that can still take some.
void AFFINITY_UP(monster_record& mon);

/// For after a change that may have lowered the maximum.
void cap_health(monster_record& mon);

}  // namespace vorlani
