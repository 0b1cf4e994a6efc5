/*
 * Takes the player's choices for a turn: command, move and, in a double battle, target. Each step
 * function handles one menu state and moves the battle on to the next. In a single battle
 * confirming a move starts the action at once; in a double one the lead chooses first, then its
 * partner through the same menus, and the action starts after the last target. attacking names the
 * creature that is choosing, and lead_paid_slot remembers what to give back if the player returns
 * to the lead.
 */
#include "battle/lines.h"
#include "battle/rules/turn_order.h"
#include "battle/states/states.h"
#include "data/cursor.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/sound.h"

namespace vorlani {
namespace {

constexpr PerSide<Side> PLAYERS_FIRST{SIDE_PLAYER, SIDE_PLAYER_SECOND, SIDE_ENEMY, SIDE_ENEMY_SECOND};

MoveSlot& chosen_slot(Battle& battle) { return battle.mon(battle.attacking).moves[battle.move_cursor()]; }

// Each of the pair remembers a target of its own. It is a reference, so confirm_target() can store
// through it.
Side& last_target(Battle& battle) { return battle.sel_defending_mon_slot[is_lead(battle.attacking) ? 0 : 1]; }

void go_back_to_lead(Battle& battle) {
    battle.attacking = SIDE_PLAYER;
    // Emptied as it is read, so the use is given back once and no more.
    const int paid = std::exchange(battle.lead_paid_slot, NONE);
    if (paid != NONE) ++battle.mon(SIDE_PLAYER).moves[paid].uses;
}

void try_to_run(Battle& battle) {
    if (game.trainer) return refuse(battle, BATTLE_NOT_POSSIBLE, LINE_NOT_POSSIBLE);
    battle.flee = Attempt::NOT_ROLLED;
    battle.battle_msg[0] = ui_text(LINE_TRYING_TO_FLEE);
    battle.enter(BATTLE_FLEE);
}

void run_command(Battle& battle) {
    switch (battle.command) {
        case COMMAND_FIGHT: battle.menu = BATTLE_MOVE_SELECT; break;
        case COMMAND_PARTY: open_party_screen(battle, !is_lead(battle.attacking)); break;
        case COMMAND_CATCH: open_captal_list(battle); break;
        case COMMAND_RUN: try_to_run(battle); break;
    }
}

void move_grid_cursor(Battle& battle) {
    int& cursor = battle.move_cursor();
    cursor = GET_VERTICAL_INPUTS_2x2(cursor);
    if (press(INPUT_ANY_DIRECTION)) sfx(snd_switch_sel);
    // An empty slot sends the cursor back: from the last one to slot 1, from the others to slot 0.
    if (chosen_slot(battle).empty()) cursor = cursor == MOVE_SLOTS - 1 ? 1 : 0;
}

void confirm_move(Battle& battle) {
    MoveSlot& slot = chosen_slot(battle);
    // A move without uses is not refused: the choice ends here with a line in place of an action.
    if (slot.empty() || slot.uses < 1) {
        battle.battle_msg[0] = ui_text(LINE_NO_MANA);
        return battle.enter(BATTLE_RESOLVE);
    }
    battle.plan_move(battle.attacking, slot.move);

    if (!game.double_battle) {
        --slot.uses;
        // Planning returns the slot that the enemy chose, which pays here. Both moves must be
        // planned before first_to_act() is asked for the order.
        --battle.mon(SIDE_ENEMY).moves[battle.plan_enemy_move(SIDE_ENEMY)].uses;
        return start_action(battle, first_to_act(battle));
    }
    // In a double battle the enemies' moves are free.
    if (is_lead(battle.attacking)) {
        // Planned with the lead's choice, so that the partner's does not plan them again.
        battle.plan_enemy_move(SIDE_ENEMY);
        if (battle.paired(SIDE_ENEMY)) battle.plan_enemy_move(SIDE_ENEMY_SECOND);
    }
    battle.sel_defending_mon = last_target(battle);
    battle.menu = BATTLE_TARGET_SELECT;
}

void back_out_of_moves(Battle& battle) {
    sfx(snd_back);
    // With the information open, the first press closes it and a second leaves the menu.
    if (std::exchange(battle.move_info, false)) return;
    battle.menu = BATTLE_COMMAND;
    battle.command = COMMAND_FIGHT;
}

void confirm_target(Battle& battle) {
    battle.sides[battle.attacking].defending = last_target(battle) = battle.sel_defending_mon;
    // Paid here and not when the move is confirmed, so going back from the target menu costs
    // nothing.
    --chosen_slot(battle).uses;
    if (is_lead(battle.attacking) && battle.paired(SIDE_PLAYER)) {
        // Kept for go_back_to_lead(), in case the player returns from the partner's menu.
        battle.lead_paid_slot = battle.battle_sel;
        battle.attacking = SIDE_PLAYER_SECOND;
        battle.menu = BATTLE_COMMAND;
    } else {
        start_action(battle, next_to_act_in_double(battle));
    }
}

}  // namespace

void step_command(Battle& battle) {
    // Done for the lead alone, as the turn's choices begin with it. Clearing the slot during the
    // partner's menu would lose the use to be given back.
    if (is_lead(battle.attacking)) {
        if (faint_if_exhausted(battle, PLAYERS_FIRST)) return;
        battle.return_to_main = true;
        battle.lead_paid_slot = NONE;
    }
    // A flinch left from the last turn would otherwise cancel an action in this one.
    for (SideState& side : battle.sides) {
        if (side.condition == CONDITION_FLINCHED) side.condition = CONDITION_NONE;
    }

    battle.command = GET_VERTICAL_INPUTS(COMMAND_COUNT, battle.command);
    if (press(INPUT_ANY_DIRECTION)) sfx(snd_switch_sel);
    // While the lead is choosing this changes nothing, because its paid slot has just been
    // cleared.
    if (battle.return_to_main && back_or_menu_pressed()) go_back_to_lead(battle);
    if (!press(INPUT_CONFIRM)) return;
    sfx(snd_select);
    run_command(battle);
    // So that the menu just opened does not take the same press as its own.
    clear(INPUT_CONFIRM);
}

void step_move_select(Battle& battle) {
    // Asked before the cursor moves, because asking uses up a press of the stick.
    const bool up_from_top_row = battle.move_cursor() < 2 && press(INPUT_UP);
    move_grid_cursor(battle);

    if (press(INPUT_CONFIRM)) {
        sfx(snd_select);
        confirm_move(battle);
        clear(INPUT_CONFIRM);
    } else if (up_from_top_row && !battle.move_info) {
        // Up in the top row has nowhere to go, so it opens the information instead.
        battle.move_info = true;
        sfx(snd_select);
    } else if (back_or_menu_pressed()) {
        back_out_of_moves(battle);
    } else if (press(KEY_TAB) || press(INPUT_RUN)) {
        battle.move_info = !battle.move_info;
    }
}

void step_target_select(Battle& battle) {
    if (back_or_menu_pressed()) {
        battle.menu = BATTLE_MOVE_SELECT;
        // The move menu would otherwise answer the same press and go back a second time.
        clear(INPUT_BACK);
        clear(INPUT_MENU);
        return;
    }
    if (press(INPUT_RIGHT) || press(INPUT_LEFT)) {
        // With two enemies, left and right both mean the other one.
        battle.sel_defending_mon = is_lead(battle.sel_defending_mon) ? SIDE_ENEMY_SECOND : SIDE_ENEMY;
    }
    // A lone enemy is confirmed on the first step without a press.
    if (!battle.paired(SIDE_ENEMY) || press(INPUT_CONFIRM)) confirm_target(battle);
}

void refuse(Battle& battle, BattleState state, int line) {
    battle.battle_msg[0] = ui_text(line);
    battle.enter(state);
}

// Serves any refusal: when the wait is over the line goes and the command menu returns, with the
// turn still unused.
void step_refusal(Battle& battle) {
    if (battle.waiting()) return;
    battle.battle_msg[0].clear();
    battle.menu = BATTLE_COMMAND;
}

}  // namespace vorlani
