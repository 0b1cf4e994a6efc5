#pragma once

#include "battle/field.h"

namespace vorlani {

/// Who opens a round of a single battle: priority, then speed, and the enemy on a tie.
Side first_to_act(const Field& field);

/// Who acts next in a double battle. The two teams are weighed as wholes first. Somebody must have a move pending.
Side next_to_act_in_double(const Field& field);

/// The player's creatures keep to the target chosen for them; enemies pick one at random.
Side target_of(const Field& field, Side attacker);

}  // namespace vorlani
