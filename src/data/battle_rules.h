#pragma once

#include <string_view>

#include "data/monster.h"

// The battle formulas that need no battle. Effectiveness is in elements.h and the stat formula in monster.h.

namespace vorlani {

/// From 0.25 at stage -6 to 4 at stage +6.
double stage_multiplier(int stage);
inline double CALCULATE_BATTLE_STATS(double value, int stage) { return value * stage_multiplier(stage); }

/// Rolls for a critical hit and gives the damage multiplier, 2 or 1.
int CRIT_CHANCE(bool high_critical = false);

struct EnemyChoice {
    int move;
    int slot;  // where its mana is spent from
};

/// Picks an enemy's move, given the stages of its side. Above easy, a healthy enemy wastes no turn on healing or on
/// piling up more boosts. Falls back to move 0 when it finds nothing to use.
EnemyChoice CHOOSE_ENEMY_ATTACK(const enemy_record& enemy, const PerStage<int>& stages);

// Plain English names, for the developer's eyes.
enum class MoveDetail { CATEGORY, ELEMENT, EFFECT_SHEET };
std::string_view GET_MOVE_STRING(int move, MoveDetail what);
std::string_view GET_STATUS_STRING(Status status);

}  // namespace vorlani
