/*
 * Decides what comes next whenever an action, a switch or a line has finished. step_resolve
 * settles health, then deals with exhaustion and faints, then waiting lines, then creatures still
 * to act, and ends the round when nothing is left. It does one of these per pass and is entered
 * again after each wait, so end_round too may run several times before the round is really over.
 */
#include <algorithm>

#include "battle/lines.h"
#include "battle/rules/turn_order.h"
#include "battle/screen/effects.h"
#include "battle/states/states.h"
#include "data/game_state.h"

namespace vorlani {
namespace {

/// The share of its health that a creature loses each round is one over these.
constexpr double BURN_DIVISOR = 14;
constexpr double POISON_DIVISOR = 9;

bool has_fainted(const Battle& battle, Side side) { return battle.in_play(side) && battle.mon(side).hp <= 0; }

// Recognises a refused move by the text on screen. If the attacker has no mana at all, the menu
// would be no use, so this gives false and faint_if_exhausted takes over.
bool returns_to_move_menu(Battle& battle) {
    if (battle.battle_msg.shown() != ui_text(LINE_NO_MANA)) return false;
    battle.battle_msg[0].clear();
    if (TOTAL_MANA(battle.mon(battle.attacking)) <= 0) return false;
    battle.menu = BATTLE_MOVE_SELECT;
    return true;
}

/// The player's creatures come first, so a double knock-out with nobody left is a defeat.
bool handle_faint(Battle& battle) {
    if (std::ranges::none_of(ALL_SIDES, [&](Side side) { return has_fainted(battle, side); })) return false;
    // Drops lines still queued from the action, so they do not turn up after the faint.
    battle.battle_msg = {};
    if (has_fainted(battle, SIDE_PLAYER) || has_fainted(battle, SIDE_PLAYER_SECOND)) {
        replace_fainted_player(battle);
    } else {
        award_experience(battle, has_fainted(battle, SIDE_ENEMY) ? SIDE_ENEMY : SIDE_ENEMY_SECOND);
    }
    return true;
}

/// One creature at a time, so that each gets its line.
bool deal_status_damage(Battle& battle) {
    for (Side side : ALL_SIDES) {
        // apply_status marks those already hurt this round, and the next pass goes on with the
        // others.
        if (!battle.in_play(side) || battle.sides[side].apply_status) continue;
        monster_record& mon = battle.mon(side);
        const bool burned = mon.status == STATUS_BURN;
        if (!burned && mon.status != STATUS_POISON) continue;

        // With 70 health at most, a burn costs 5 (70 / 14) and poison 8 (70 / 9 is 7.78, rounded).
        // Health stops at 0, and the next pass finds the faint.
        mon.hp = std::max(0.0, mon.hp - round(max_hp(mon) / (burned ? BURN_DIVISOR : POISON_DIVISOR)));
        battle.sides[side].apply_status = true;
        battle.status_animation = StatusAnimation{side, burned ? 0 : STATUS_ANIMATION_FRAMES};
        battle.battle_msg[0] = line_about(battle.name(side), burned ? LINE_BURN_DAMAGE : LINE_POISON_DAMAGE);
        battle.wait();
        return true;
    }
    return false;
}

// Leaves the state as it is, so the enemy's planned move is carried out without the player being
// asked. Clearing the condition first limits this to one round.
void skip_round_to_recharge(Battle& battle) {
    battle.sides[SIDE_PLAYER].condition = CONDITION_NONE;
    battle.battle_msg[0] = line_about(battle.name(SIDE_PLAYER), LINE_RECHARGING);
    battle.plan_enemy_move(SIDE_ENEMY);
    battle.wait();
}

void end_round(Battle& battle) {
    if (deal_status_damage(battle)) return;
    // Cleared only when nobody is left to hurt; any earlier, the same creature would be hurt over
    // and over.
    for (SideState& side : battle.sides) side.apply_status = side.used_move = false;
    ++battle.turn;
    if (!game.double_battle && battle.sides[SIDE_PLAYER].condition == CONDITION_RECHARGE) {
        return skip_round_to_recharge(battle);
    }
    battle.battle_msg = {};
    battle.attacking = SIDE_PLAYER;
    battle.command = COMMAND_FIGHT;
    battle.menu = BATTLE_COMMAND;
}

Side next_to_act(const Battle& battle) {
    if (game.double_battle) return next_to_act_in_double(battle);
    // Asked only while somebody in play has a move pending, so if it is not the player, it is the
    // enemy.
    return battle.sides[SIDE_PLAYER].pending() ? SIDE_PLAYER : SIDE_ENEMY;
}

}  // namespace

void step_resolve(Battle& battle) {
    if (battle.waiting() || returns_to_move_menu(battle)) return;
    // Must precede the faint checks: it turns a remainder such as 0.6 into 0, which has_fainted
    // then recognises.
    settle_health(battle);
    if (faint_if_exhausted(battle, ALL_SIDES) || handle_faint(battle)) return;

    const auto still_to_act = [&](Side side) { return battle.in_play(side) && battle.sides[side].pending(); };
    if (battle.battle_msg.show_next()) {
        battle.wait();
    } else if (std::ranges::any_of(ALL_SIDES, still_to_act)) {
        start_action(battle, next_to_act(battle));
    } else {
        end_round(battle);
    }
}

// The order decides who goes first when several are out of mana; the others follow on later
// passes.
bool faint_if_exhausted(Battle& battle, const PerSide<Side>& order) {
    for (Side side : order) {
        if (!battle.in_play(side) || !battle.mon(side).alive() || TOTAL_MANA(battle.mon(side)) > 0) continue;
        // The bar is emptied together with the health, as this faint comes without a blow.
        battle.mon(side).hp = battle.sides[side].new_health = 0;
        battle.battle_msg[0] = line_about(battle.name(side), LINE_EXHAUSTED);
        battle.enter(BATTLE_RESOLVE);
        return true;
    }
    return false;
}

void settle_health(Battle& battle) {
    for (Side side : ALL_SIDES) {
        if (!battle.in_play(side)) continue;
        if (battle.mon(side).hp < 1) battle.mon(side).hp = 0;
        battle.show_true_health(side);
    }
}

}  // namespace vorlani
