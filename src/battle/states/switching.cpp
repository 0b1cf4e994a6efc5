/*
 * Brings creatures in and out, by choice or after a faint. On the player's side, send_in starts
 * the exchange, step_switch_in plays it on the message timer, and finish_switch decides who still
 * gets to act. The two replace functions refill a side after a faint, or end the battle when
 * nobody is left. In a double battle a surviving second creature first moves up to the lead, so an
 * empty place is always the second. battler_dead tells a forced replacement from a free choice
 * throughout.
 */
#include <span>

#include "battle/lines.h"
#include "battle/neighbours.h"
#include "battle/screen/effects.h"
#include "battle/states/states.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/sound.h"

namespace vorlani {
namespace {

constexpr int SWITCH_FRAMES = 120;
/// The newcomer appears with this many frames left.
constexpr int ARRIVAL_FRAME = 20;
constexpr int PAUSE_AFTER_SWITCH = 40;
constexpr double DEFEAT_FADE_MS = 3000;

/// In a double battle a replacement always fills the second place, the survivor having moved up.
Side side_being_filled(const Battle& battle) {
    const bool second = game.double_battle && (battle.switching_mon || !battle.paired(SIDE_PLAYER));
    return second ? SIDE_PLAYER_SECOND : SIDE_PLAYER;
}

void arrive(Battle& battle, Side side) {
    (is_lead(side) ? battle.battler : battle.battler1) = battle.battler_to_be;
    // Keeps side_being_filled steady for the rest of the switch. Filling the second place makes
    // the side a pair again, and without this flag the answer would jump to the lead.
    battle.switching_mon = !is_lead(side);
    battle.show_true_health(side);
    play_send_out(battle, side);
    sfx(snd_throw_captal);
}

// The newcomer does not act this round. Enemies with a move pending, or that have already used
// one, are passed over, so nobody moves twice.
void plan_around_double_switch(Battle& battle, Side filled, bool forced) {
    battle.sides[filled].monster_attack = NONE;
    if (forced) battle.sides[SIDE_ENEMY_SECOND].monster_attack = NONE;
    for (Side enemy : {SIDE_ENEMY, SIDE_ENEMY_SECOND}) {
        const SideState& state = battle.sides[enemy];
        if (battle.in_play(enemy) && !state.pending() && !state.used_move) battle.plan_enemy_move(enemy);
    }
}

void finish_switch(Battle& battle, Side filled) {
    // Read and cleared together, so that the next switch counts as free unless another faint sets
    // it again.
    const bool forced = std::exchange(battle.battler_dead, false);
    battle.RESET_BATTLE_STATS(filled);
    if (game.double_battle) {
        plan_around_double_switch(battle, filled, forced);
    } else if (!forced) {
        battle.plan_enemy_move(SIDE_ENEMY);
    }
    battle.battle_msg.drop_waiting();

    // Only a free switch of the lead in a pair goes on to the menu, because the second creature
    // has yet to get its command.
    if (forced || !is_lead(filled) || !battle.paired(SIDE_PLAYER)) {
        return battle.enter(BATTLE_RESOLVE, PAUSE_AFTER_SWITCH);
    }
    battle.battle_msg[0].clear();
    battle.attacking = SIDE_PLAYER_SECOND;
    battle.return_to_main = false;
    battle.menu = BATTLE_COMMAND;
}

void clear_plans(SideState& side) {
    side.monster_attack = NONE;
    side.move_msg.clear();
    side.condition = CONDITION_NONE;
}

void clear_for_newcomer(SideState& side) {
    clear_plans(side);
    side.monster_turn = 1;
    side.battle_stats = {};
}

// Leaves out target, turn count and stat stages, which move_up_players_second copies itself.
void take_over_plans(SideState& lead, const SideState& second) {
    lead.new_health = second.new_health;
    lead.monster_attack = second.monster_attack;
    lead.move_msg = second.move_msg;
    lead.condition = second.condition;
}

void move_up_players_second(Battle& battle) {
    SideState &lead = battle.sides[SIDE_PLAYER], &second = battle.sides[SIDE_PLAYER_SECOND];
    take_over_plans(lead, second);
    lead.defending = second.defending;
    lead.monster_turn = second.monster_turn;
    lead.battle_stats = second.battle_stats;
    clear_for_newcomer(second);
    // Needs a second creature in play, or the lead would become NONE. It comes last, once the
    // state has been copied and the second place cleared.
    battle.battler = std::exchange(battle.battler1, NONE);
}

/// Unlike the player's creature, it leaves its stages behind and takes over the lead's.
void move_up_enemys_second(Battle& battle) {
    SideState& second = battle.sides[SIDE_ENEMY_SECOND];
    take_over_plans(battle.sides[SIDE_ENEMY], second);
    clear_plans(second);
    second.new_health = 0;
    battle.ebattler = std::exchange(battle.ebattler1, NONE);
}

/// The first living row of a team but the lead's.
int reserve_row(std::span<const monster_record> team, int lead) {
    for (int row = 0; row < PARTY_SIZE; ++row) {
        if (row != lead && team[row].alive()) return row;
    }
    return NONE;
}

void send_out_enemy(Battle& battle, Side side, int row) {
    (is_lead(side) ? battle.ebattler : battle.ebattler1) = row;
    mark_seen(battle, side);
    battle.RESET_BATTLE_STATS(side);
    battle.sides[side].new_health = max_hp(battle.mon(side));
    battle.battle_msg[0] = ui_text(LINE_ENEMY_SEND_OUT) + " " + battle.name(side);
    play_send_out(battle, side);
    battle.enter(BATTLE_RESOLVE);
}

}  // namespace

void open_party_screen(Battle& battle, bool for_second) {
    battle.switching_mon = for_second;
    battle.menu = BATTLE_PARTY;
    open_battle_party_screen(battle);
}

// False means the screen has to stay: after a faint, a replacement must be chosen.
bool Battle::leave_party_screen() {
    if (battler_dead) return false;
    menu = BATTLE_COMMAND;
    command = COMMAND_PARTY;
    return true;
}

// NONE means the row may be sent in. Health is checked before place, so a fainted creature is
// reported as unable to fight even while it is still out.
int Battle::refusal(int party_row) const {
    // A lead that has just fainted still holds its place.
    if (!game.monsters.at(party_row).alive()) return LINE_CANNOT_FIGHT;
    return party_row == battler || party_row == battler1 ? LINE_ALREADY_OUT : NONE;
}

bool Battle::send_in(int party_row) {
    if (refusal(party_row) != NONE) return false;
    battler_to_be = party_row;

    // Without a pair the leaving side is the lead whatever switching_mon says, and the line shows
    // two dots instead of a name.
    const Side leaving = paired(SIDE_PLAYER) && switching_mon ? SIDE_PLAYER_SECOND : SIDE_PLAYER;
    (is_lead(leaving) ? battle_sel : battle_sel1) = 0;
    show_true_health(leaving);
    battle_msg[0] = ui_text(LINE_SWITCH_OUT) + " " + (paired(SIDE_PLAYER) ? name(leaving) : "..") +
                    fill_slots(ui_text(LINE_SWITCH_IN), {monster_name(game.monsters[party_row])});
    enter(BATTLE_SWITCH_IN, SWITCH_FRAMES);
    // Uses up the press that chose the creature, so it does not also confirm something in the next
    // state.
    clear(INPUT_CONFIRM);
    return true;
}

void step_switch_in(Battle& battle) {
    const Side side = side_being_filled(battle);
    const int frames_left = battle.alarm[Battle::TIMER_MESSAGE];
    // Of the 120 frames, the old figure shrinks down to 21 left, the creatures change places at
    // exactly 20, and the new one grows after that. The change relies on the timer passing through
    // 20 once.
    if (frames_left > ARRIVAL_FRAME) {
        battle.figures[side].shrink();
    } else if (frames_left == ARRIVAL_FRAME) {
        arrive(battle, side);
    } else {
        battle.figures[side].grow();
    }
    if (!battle.waiting()) finish_switch(battle, side);
}

void replace_fainted_player(Battle& battle) {
    if (!game.double_battle) {
        clear_for_newcomer(battle.sides[SIDE_PLAYER]);
    } else if (!battle.mon(SIDE_PLAYER).alive() && battle.paired(SIDE_PLAYER)) {
        move_up_players_second(battle);
    }

    // Must come after the move up. Otherwise the surviving second creature would be found here as
    // a reserve, though it is already out.
    if (reserve_row(game.monsters, battle.battler) != NONE) {
        battle.battler1 = NONE;
        battle.battler_dead = true;
        open_party_screen(battle, true);
    } else if (battle.mon(SIDE_PLAYER).alive()) {
        battle.battler1 = NONE;
        battle.sides[SIDE_PLAYER_SECOND].monster_attack = NONE;
        battle.sides[SIDE_PLAYER_SECOND].monster_turn = 1;
    } else {
        sound_set_gain(game.BATTLE_BGM, 0, DEFEAT_FADE_MS);
        battle.menu = BATTLE_ALL_FAINTED;
    }
    battle.attacking = SIDE_PLAYER;
}

void replace_fainted_enemy(Battle& battle) {
    if (battle.paired(SIDE_ENEMY)) {
        // Returns without changing the state, so step_after_experience comes back here on its next
        // pass. The side is no longer a pair then, and the search for a reserve goes ahead.
        if (!battle.mon(SIDE_ENEMY).alive()) return move_up_enemys_second(battle);
        battle.ebattler1 = NONE;
        clear_plans(battle.sides[SIDE_ENEMY_SECOND]);
    }

    const int reserve = reserve_row(game.eparty, battle.ebattler);
    if (reserve != NONE && game.double_battle) {
        // A move aimed at the enemy that moved up follows it.
        if (battle.shiftover)
            battle.sides[SIDE_PLAYER].defending = battle.sides[SIDE_PLAYER_SECOND].defending = SIDE_ENEMY;
        send_out_enemy(battle, SIDE_ENEMY_SECOND, reserve);
    } else if (reserve != NONE) {
        // Drops a move the player still had pending, so that it does not strike the newcomer.
        battle.sides[SIDE_PLAYER].monster_attack = NONE;
        clear_plans(battle.sides[SIDE_ENEMY]);
        send_out_enemy(battle, SIDE_ENEMY, reserve);
    } else if (battle.mon(SIDE_ENEMY).alive()) {
        battle.menu = BATTLE_RESOLVE;
    } else if (game.trainer) {
        battle.battle_msg[0] = game.trainer_end_msg;
        battle.menu = BATTLE_WON_TRAINER;
    } else {
        battle.menu = BATTLE_WON_WILD;
    }
}

}  // namespace vorlani
