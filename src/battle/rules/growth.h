#pragma once

#include "data/monster.h"

// What beating an enemy does to a creature.

namespace vorlani {

/// Adds experience, with the levels and the health that come of it. Gives the number of levels gained.
int gain_experience(monster_record& mon, int amount);

/// Hands points to random stats that have room, and updates the bond. A dark creature gains nothing.
void gain_affinity(monster_record& mon, int points);

bool learns_move_at(int species, int level);
/// Whether the creature, were it of that level, would be ready to evolve.
bool evolves_at(const monster_record& mon, int level);
/// Turns it into the next species, and marks that one caught.
void evolve(monster_record& mon);

}  // namespace vorlani
