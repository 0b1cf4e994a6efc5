/*
 * Decides who moves when, and at whom. A Pace is built for each side from its pending move and its
 * staged speed; a single battle compares two of them, while a double battle first picks a team by
 * sums and then one of its two creatures. Nothing is stored, so the double order is worked out
 * afresh from the field at each call.
 */
#include "battle/rules/turn_order.h"

#include <algorithm>
#include <compare>

#include "data/battle_rules.h"
#include "data/moves.h"
#include "foundation/chance.h"

namespace vorlani {
namespace {

/// Compares by priority, and by speed where that is equal.
struct Pace {
    // The defaulted comparison follows the order of declaration, so priority has to stay above
    // speed.
    int priority = 0;
    double speed = 0;

    auto operator<=>(const Pace&) const = default;
};

bool can_act(const Field& field, Side side) { return field.in_play(side) && field.sides[side].pending(); }

Pace pace_of(const Field& field, Side side) {
    // An empty place adds no speed and no priority to its team's sums.
    if (!field.in_play(side)) return {};
    const SideState& state = field.sides[side];
    const monster_record& mon = field.mon(side);
    const double speed = GET_STAT(mon, STAT_SPEED) * (mon.status == STATUS_PARALYZE ? 0.5 : 1);
    return {state.pending() ? movedex[state.monster_attack].priority : 0,
            CALCULATE_BATTLE_STATS(speed, state.battle_stats[STAGE_SPEED])};
}

bool players_team_is_next(const Field& field) {
    if (!can_act(field, SIDE_PLAYER) && !can_act(field, SIDE_PLAYER_SECOND)) return false;
    if (!can_act(field, SIDE_ENEMY) && !can_act(field, SIDE_ENEMY_SECOND)) return true;

    const Pace lead = pace_of(field, SIDE_PLAYER), second = pace_of(field, SIDE_PLAYER_SECOND);
    const Pace enemy = pace_of(field, SIDE_ENEMY), enemy_second = pace_of(field, SIDE_ENEMY_SECOND);
    const auto [lowest, highest] = std::minmax({lead.priority, second.priority, enemy.priority, enemy_second.priority});
    // Speed decides when all four priorities agree. Otherwise the sums do: 1 and 0 against 0 and 1
    // is a tie, and the enemies go first.
    if (lowest == highest) return lead.speed + second.speed > enemy.speed + enemy_second.speed;
    return lead.priority + second.priority > enemy.priority + enemy_second.priority;
}

}  // namespace

Side first_to_act(const Field& field) {
    return pace_of(field, SIDE_PLAYER) > pace_of(field, SIDE_ENEMY) ? SIDE_PLAYER : SIDE_ENEMY;
}

Side next_to_act_in_double(const Field& field) {
    const Side lead = players_team_is_next(field) ? SIDE_PLAYER : SIDE_ENEMY;
    const Side second = second_of(lead);
    // A partner that cannot act is ruled out before paces are compared, since its speed would
    // still count. On equal paces the second goes first.
    if (!can_act(field, second)) return lead;
    if (!can_act(field, lead)) return second;
    return pace_of(field, lead) > pace_of(field, second) ? lead : second;
}

Side target_of(const Field& field, Side attacker) {
    // The stored choice matters while two enemies stand; against one it is ignored.
    if (is_players(attacker)) return field.paired(SIDE_ENEMY) ? field.sides[attacker].defending : SIDE_ENEMY;
    return field.paired(SIDE_PLAYER) ? one_of({SIDE_PLAYER, SIDE_PLAYER_SECOND}) : SIDE_PLAYER;
}

}  // namespace vorlani
