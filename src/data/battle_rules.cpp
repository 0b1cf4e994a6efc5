/*
 * Holds battle arithmetic, the enemy's choice of move and some readable names. CHOOSE_ENEMY_ATTACK
 * draws random move slots and, above easy, lets worth_using turn down poor ones. That judgement
 * rests on the enemy's health and status and on how far boosts finds its side already raised.
 */
#include "data/battle_rules.h"

#include <algorithm>

#include "data/game_state.h"
#include "data/move_fields.h"
#include "data/moves.h"
#include "foundation/chance.h"

namespace vorlani {
namespace {

// Indexed by stage + MAX_STAGE: stage 0 reads entry 6, a multiplier of 1, and stage -1 reads 0.7.
constexpr double STAGE_MULTIPLIERS[2 * MAX_STAGE + 1] = {0.25, 0.3, 0.35, 0.4, 0.5, 0.7, 1, 1.5, 2, 2.5, 3, 3.5, 4};

constexpr int CHOICE_DRAWS = 99;
constexpr int FALLBACK_MOVE = 0;
/// At or below this share of its health an enemy tries anything.
constexpr double HURT = 0.8;
constexpr int ENOUGH_BOOSTS = 5;

// Lowered stages do not offset raised ones: +3 and -2 count as 3.
int boosts(const PerStage<int>& stages) {
    int total = 0;
    for (int stage : stages) total += std::max(stage, 0);
    return total;
}

bool worth_using(const move_record& move, const enemy_record& enemy, const PerStage<int>& stages) {
    if (enemy.hp / max_hp(enemy) <= HURT || move.power > 0) return true;
    // Tested before the plain cures case, so a healing move that also cures stays usable for an
    // enemy with a status.
    if (move.heal_power > 0) return move.cures && enemy.status != STATUS_NONE;
    if (move.cures || move.resets_stages) return false;
    return move.protects || boosts(stages) < ENOUGH_BOOSTS;
}

}  // namespace

double stage_multiplier(int stage) { return STAGE_MULTIPLIERS[std::clamp(stage, -MAX_STAGE, MAX_STAGE) + MAX_STAGE]; }

// A roll of 10 still crits; 11 does so only with high_critical.
int CRIT_CHANCE(bool high_critical) { return range(0, 100) <= (high_critical ? 30 : 10) ? 2 : 1; }

EnemyChoice CHOOSE_ENEMY_ATTACK(const enemy_record& enemy, const PerStage<int>& stages) {
    randomize();
    int slot = 0;
    // Draws can repeat a slot, so the cap guarantees an end when no slot passes.
    for (int draw = 0; draw < CHOICE_DRAWS; ++draw) {
        slot = range(0, MOVE_SLOTS - 1);
        const int move = enemy.moves[slot].move;
        // A number that is no move must not reach the movedex lookup below.
        if (!is_move(move)) continue;
        if (game.game_difficulty == DIFFICULTY_EASY || worth_using(movedex[move], enemy, stages)) return {move, slot};
    }
    return {FALLBACK_MOVE, slot};
}

std::string_view GET_MOVE_STRING(int move, MoveDetail what) {
    constexpr std::string_view CATEGORY_NAMES[] = {"Physical", "Magic", "Support"};
    const move_record& record = movedex.at(move);
    if (what == MoveDetail::CATEGORY) return CATEGORY_NAMES[record.category];
    return what == MoveDetail::ELEMENT ? element_string[record.element] : effect_sheet(record.anchor).name();
}

std::string_view GET_STATUS_STRING(Status status) {
    switch (status) {
        case STATUS_BURN: return "Burn";
        case STATUS_POISON: return "Poison";
        case STATUS_SLEEP: return "Sleep";
        case STATUS_PARALYZE: return "Paralyze";
        default: return "None";
    }
}

}  // namespace vorlani
