/*
 * Builds creature records for the player's table and for the opposing team. Each path fills in
 * species and level first, then rolls what is left to chance, and takes its moves from a given
 * list, the learnset or the caught enemy. Trainer teams are assembled in a separate Team, and
 * set_enemy_team() then copies them into `game.eparty`; wild creatures are written there directly.
 */
#include "data/new_monsters.h"

#include <algorithm>

#include "data/game_state.h"
#include "data/learnsets.h"
#include "data/party.h"
#include "foundation/chance.h"

namespace vorlani {
namespace {

constexpr int UNIQUE_COLOR_ODDS = 777;
constexpr int HARD_LEVEL_BONUS = 5;

// Taking one off the roll leaves the highest result one short of exp_needed(level).
int roll_experience(int level) { return range(MOST_STARTING_EXPERIENCE + 1, exp_needed(level)) - 1; }

PerStat<int> roll_each_affinity(int lowest, int highest) {
    PerStat<int> affinity{};
    for (int& points : affinity) points = range(lowest, highest);
    return affinity;
}

void set_or_draw_moves(monster_record& mon, const std::vector<int>& moves) {
    if (moves.empty()) {
        draw_moves(mon);
    } else {
        set_moves(mon, moves);
    }
}

}  // namespace

void set_moves(monster_record& mon, const std::vector<int>& moves) {
    for (std::size_t slot = 0; slot < mon.moves.size(); ++slot) {
        // Slots beyond the end of the list are overwritten with NONE, so no older move survives.
        // Surplus moves are ignored, which lets draw_moves() pass its whole shuffled pool.
        mon.moves[slot] = full_slot(slot < moves.size() ? moves[slot] : NONE);
    }
}

int roll_variant(int otherwise) {
    return range(1, UNIQUE_COLOR_ODDS) == 1 ? range(VARIANT_FIRST_UNIQUE, VARIANT_LAST_UNIQUE) : otherwise;
}

PerStat<int> roll_starting_affinity() {
    PerStat<int> affinity{};
    // The total is rolled once and then spent point by point, so the stats add up to exactly that
    // roll. In roll_each_affinity() each stat has a roll of its own.
    for (int points = range(20, 50); points > 0; --points) ++affinity[range(0, STAT_COUNT - 1)];
    return affinity;
}

void draw_moves(monster_record& mon) {
    std::vector<int> pool = learnable_moves(mon.species, mon.level);
    shuffle(pool);
    set_moves(mon, pool);
}

void ADD_PLAYER_MONSTER(int species, int level, bool to_storage, std::optional<int> variant,
                        const std::vector<int>& moves) {
    // A gift for the party runs over into storage when the party is full, but one for storage
    // never lands in the party.
    const int row = first_empty_row(to_storage ? PARTY_SIZE : 0);
    if (row == NONE) return;
    CAP_DATA(species, CAPTURE_CAUGHT);

    monster_record& mon = game.monsters[row];
    mon = {.species = species, .level = level, .first_owner = game.player_name};
    mon.experience = roll_experience(level);
    mon.variant = roll_variant();
    // The first roll is the fallback of the second, so a unique colouring survives a failed second
    // try. Together they succeed about once in 389 gifts. Any other given variant replaces the
    // roll.
    if (variant) mon.variant = *variant == VARIANT_ROLL_TWICE ? roll_variant(mon.variant) : *variant;
    mon.affinity = roll_starting_affinity();
    mon.hp = max_hp(mon);
    set_or_draw_moves(mon, moves);
}

void RESET_ENEMY() {
    game.eparty = {};
    game.obc_enemy_form = {};
}

void ADD_WILD_ENEMY_MONSTER(int species, int level) {
    enemy_record& mon = game.eparty[0];
    mon = {.species = species, .level = level};
    mon.variant = roll_variant();
    mon.experience = roll_experience(level);
    mon.affinity = roll_each_affinity(2, 22);
    mon.hp = max_hp(mon);
    draw_moves(mon);
}

void SETUP_TRAINER_TEAM(Team& my_team) { my_team = {}; }

void ADD_TRAINER_MONSTER(Team& my_team, int species, int level, const std::vector<int>& moves) {
    const auto mon = std::ranges::find_if(my_team, &enemy_record::empty);
    if (mon == my_team.end()) return;
    // Raised before the moves are drawn: a level 20 creature becomes 25 and draws from what it can
    // know at 25.
    if (game.game_difficulty == DIFFICULTY_HARD) level += HARD_LEVEL_BONUS;
    *mon = {.species = species, .level = level, .affinity = roll_each_affinity(15, 40)};
    set_or_draw_moves(*mon, moves);
}

void set_enemy_team(const Team& my_team) {
    game.obc_enemy_form = {};
    game.eparty = my_team;
    for (enemy_record& mon : game.eparty) mon.hp = max_hp(mon);
}

// Works on `game.eparty`, so it has to follow set_enemy_team(), which would overwrite the
// variants.
void SET_DARK_TEAM() {
    for (enemy_record& mon : game.eparty) {
        if (!mon.empty()) mon.variant = VARIANT_DARK;
    }
}

int CATCH_WILD_MONSTER(const enemy_record& enemy, int cast_captal) {
    // Marked before the search for a row, so the species counts as caught even when the table is
    // full.
    CAP_DATA(enemy.species, CAPTURE_CAUGHT);
    const int row = first_empty_row();
    if (row == NONE) return NONE;

    monster_record& mon = game.monsters[row];
    mon = {.species = enemy.species,
           .level = enemy.level,
           .experience = enemy.experience,
           .affinity = roll_starting_affinity(),
           .moves = enemy.moves,
           .variant = enemy.variant,
           .first_owner = game.player_name};
    heal(mon);
    const bool cured = row < PARTY_SIZE && cast_captal == ITEM_HEALING_CAPTAL;
    // Written after heal(), so the enemy's status stays on the catch. Only a creature caught with
    // ITEM_HEALING_CAPTAL that lands in the party is spared it; in storage it keeps the status.
    if (!cured) mon.status = enemy.status;
    return row;
}

}  // namespace vorlani
