/*
 * Carries out one creature's action, from the announcement to its result. start_action() sets
 * attacker and defender, and step_action() then runs on every step: it shows the line, waits for
 * the timer and resolves the move once that is over. Actions normally end in BATTLE_RESOLVE, but a
 * creature that wakes stays in the same state for another round of waiting.
 */
#include <algorithm>

#include "battle/lines.h"
#include "battle/rules/action.h"
#include "battle/rules/turn_order.h"
#include "battle/screen/effects.h"
#include "battle/states/states.h"
#include "data/game_state.h"
#include "data/party.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

void drop_action(Battle& battle, int line) {
    // Only the action and the line change here; the caller chooses the next state.
    battle.sides[battle.attacker].monster_attack = NONE;
    battle.battle_msg[0] = line_about(battle.name(battle.attacker), line);
}

void announce(Battle& battle) {
    // Leaves used_move alone, so a creature that wakes still gets its effect when its move is
    // announced.
    if (battle.mon(battle.attacker).status == STATUS_SLEEP) {
        battle.battle_msg[0] = line_about(battle.name(battle.attacker), LINE_ASLEEP);
        return;
    }
    SideState& own = battle.sides[battle.attacker];
    battle.battle_msg[0] = own.move_msg;
    // This runs on every step of the wait, and the exchange lets the effect start on the first one
    // only.
    if (!std::exchange(own.used_move, true)) play_move_effect(battle, movedex[own.monster_attack]);
}

void skip_fainted_attacker(Battle& battle) {
    drop_action(battle, LINE_FAINTED);
    battle.menu = BATTLE_RESOLVE;
    // While a party member is alive the battle goes on. Otherwise it is lost, and surfing and
    // diving end with it.
    if (std::ranges::any_of(party(), &monster_record::alive)) return;
    battle.menu = BATTLE_ALL_FAINTED;
    game.surfing = game.submarine = false;
}

void carry_out(Battle& battle) {
    switch (resolve_action(battle, battle.battle_msg)) {
        case ActionResult::WOKE_UP:
            // Not the line of a check that failed before the creature woke.
            battle.battle_msg[0] = battle.sides[battle.attacker].move_msg;
            // The state is kept, so after the wait step_action() comes back here and resolves the
            // move itself.
            return battle.wait();
        case ActionResult::MISSED: destroy<MoveEffect>(); break;
        case ActionResult::HURT: battle.figures[battle.defender].battle_damage_reaction(); break;
        case ActionResult::LANDED: break;
    }
    battle.enter(BATTLE_RESOLVE);
}

}  // namespace

void start_action(Battle& battle, Side attacker) {
    battle.attacker = attacker;
    battle.defender = target_of(battle, attacker);
    battle.enter(is_players(attacker) ? BATTLE_PLAYER_ACTS : BATTLE_ENEMY_ACTS);
}

void give_enemy_free_action(Battle& battle) {
    // A failed throw costs the player's whole side its turn, and the enemy's lead acts alone.
    battle.sides[SIDE_PLAYER].monster_attack = battle.sides[SIDE_PLAYER_SECOND].monster_attack = NONE;
    battle.plan_enemy_move(SIDE_ENEMY);
    start_action(battle, SIDE_ENEMY);
}

void step_action(Battle& battle) {
    SideState& own = battle.sides[battle.attacker];
    // Checked before the announcement, so that neither line nor effect of the move appears, and
    // cleared so that it costs one action.
    if (own.condition == CONDITION_FLINCHED) {
        own.condition = CONDITION_NONE;
        drop_action(battle, LINE_FLINCHED);
        return battle.enter(BATTLE_RESOLVE);
    }
    announce(battle);
    if (battle.waiting()) return;

    // Looked at after the wait, just before the move would take effect.
    if (own.new_health <= 0) {
        skip_fainted_attacker(battle);
    } else {
        carry_out(battle);
    }
}

}  // namespace vorlani
