#pragma once

#include <string>

#include "battle/field.h"
#include "battle/messages.h"
#include "data/moves.h"

namespace vorlani {

enum class ActionResult {
    /// The attacker woke up instead, and its move is to be announced and resolved again.
    WOKE_UP,
    MISSED,
    LANDED,
    /// It landed and dealt damage.
    HURT,
};

/// Carries out the pending move of `field.attacker` against `field.defender`. What happened is written over the
/// announcement on screen and into the slots behind it.
ActionResult resolve_action(Field& field, Messages& messages);

/// What is said of a hit's element and luck. Empty for an ordinary hit.
std::string hit_line(double multiplier, bool critical);

/// The multiplier of the move's element against that side's creature.
double effectiveness(const Field& field, const move_record& move, Side target);

}  // namespace vorlani
