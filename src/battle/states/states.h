#pragma once

#include "battle/battle.h"

// One step function for each state, run once a frame, and the few ways in that several states share.

namespace vorlani {

// opening.cpp
void set_up_battle(Battle& battle);
void say_send_out_line(Battle& battle);
void step_intro(Battle& battle);
/// Stands the player, the trainer and the two small figures beside the anchor.
void set_up_on_map(Battle& battle);
/// Makes the two figures on the map look like the leads: they blink when hit, and are gone when fainted or caught.
void refresh_map_figures(const Battle& battle);
void mark_seen(const Battle& battle, Side side);

// choosing.cpp
void step_command(Battle& battle);
void step_move_select(Battle& battle);
void step_target_select(Battle& battle);
/// Shows a line for a while and then returns to the command menu.
void refuse(Battle& battle, BattleState state, int line);
void step_refusal(Battle& battle);

// acting.cpp
void start_action(Battle& battle, Side attacker);
/// What a failed flight or throw costs.
void give_enemy_free_action(Battle& battle);
void step_action(Battle& battle);

// resolving.cpp
void step_resolve(Battle& battle);
/// Makes the first living creature without mana faint, if there is one.
bool faint_if_exhausted(Battle& battle, const PerSide<Side>& order);
/// Counts less than one point of health as none, and brings the bars up to date.
void settle_health(Battle& battle);

// switching.cpp
void open_party_screen(Battle& battle, bool for_second);
void step_switch_in(Battle& battle);
void replace_fainted_player(Battle& battle);
/// Or wins the battle, when the opponent has nobody left.
void replace_fainted_enemy(Battle& battle);

// experience.cpp
void award_experience(Battle& battle, Side fainted);
void step_experience(Battle& battle);
void step_after_experience(Battle& battle);

// evolving.cpp
void start_evolutions(Battle& battle);
void step_evolution(Battle& battle);

// catching.cpp
void open_captal_list(Battle& battle);
void step_catch(Battle& battle);

// outcomes.cpp
void step_flee(Battle& battle);
void step_victory(Battle& battle);
void step_all_fainted(Battle& battle);
void step_game_over(Battle& battle);
void step_ending(Battle& battle);
/// Hands over to BattleExit and removes the battle.
void leave_battle(Battle& battle);
/// Resets what `game` held for this battle only.
void clean_up_battle(Battle& battle);

}  // namespace vorlani
