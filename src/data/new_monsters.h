#pragma once

#include <optional>
#include <vector>

#include "data/monster.h"

// Every way a creature comes to be: as a gift, in the wild, on a trainer's team, or caught.

namespace vorlani {

/// As the variant of a gift: try for a unique colouring twice.
constexpr int VARIANT_ROLL_TWICE = -1;

/// Puts a gift into the first empty row and marks its species caught; nothing happens when the table is full.
/// Without `variant` the colouring is rolled, and without `moves` they are drawn from the learnset.
void ADD_PLAYER_MONSTER(int species, int level, bool to_storage = false, std::optional<int> variant = {},
                        const std::vector<int>& moves = {});

/// Empties `game.eparty` and `game.obc_enemy_form`.
void RESET_ENEMY();
/// Fills row 0 of `game.eparty`.
void ADD_WILD_ENEMY_MONSTER(int species, int level);

void SETUP_TRAINER_TEAM(Team& my_team);
/// Fills the team's first empty row, five levels higher on hard. Without `moves` they are drawn from the learnset.
void ADD_TRAINER_MONSTER(Team& my_team, int species, int level, const std::vector<int>& moves = {});
/// Makes a team the opponent of the next battle: resets `game.eparty` and copies the team in at full health.
void set_enemy_team(const Team& my_team);
/// Turns every creature of `game.eparty` dark.
void SET_DARK_TEAM();

/// Stores a creature caught with the item `cast_captal` and marks its species caught. Gives its row, or NONE when
/// the table is full.
int CATCH_WILD_MONSTER(const enemy_record& enemy, int cast_captal);

/// One time in 777 a unique colouring; otherwise `otherwise`.
int roll_variant(int otherwise = VARIANT_NORMAL);
/// 20 to 50 points, handed out one at a time to random stats.
PerStat<int> roll_starting_affinity();
/// Gives the creature the first four of these moves, each with all its uses, and no others.
void set_moves(monster_record& mon, const std::vector<int>& moves);
/// Replaces the creature's moves by up to four drawn from those it can know at its level.
void draw_moves(monster_record& mon);

}  // namespace vorlani
