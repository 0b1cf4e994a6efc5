/*
 * Runs a battle frame by frame. Battle::update moves the health bars and figures, then calls the
 * step function for the current `menu`, and a battle moves on when `menu` changes. Drawing
 * follows, with a black and a white cover laid over the picture. BATTLE_ENDING skips most of this:
 * once the message timer has run out, the screen darkens and leave_battle is called.
 */
#include "battle/battle.h"

#include <algorithm>

#include "battle/entry.h"
#include "battle/neighbours.h"
#include "battle/screen/effects.h"
#include "battle/screen/screen.h"
#include "battle/states/states.h"
#include "data/game_state.h"
#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "foundation/utilities.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr int HOP_FRAMES = 12;
/// The share of the remaining gap that a health bar closes in a step.
constexpr double HEALTH_DRIFT = 0.025;

/// Fast-forwarding takes this many more frames off the message timer, but leaves it the last few.
constexpr int HURRY_FRAMES = 3;
// Must not be lower than HURRY_FRAMES, or the subtraction could carry the timer past its end. At 6
// it drops to 3 and then runs out normally.
constexpr int UNHURRIED_FRAMES = 5;

constexpr double FADE_IN_STEP = 0.05;
constexpr double FLASH_STEP = 0.015;
constexpr double FADE_OUT_STEP = 0.025;
/// Past 1, so that the screen stays black for a moment.
constexpr double FADE_OUT_END = 1.8;

bool hurried(const Battle& battle) {
    return battle.waiting() && !exists_in_list(battle.menu, BATTLE_PARTY, BATTLE_SWITCH_IN) && fast_forwarding();
}

// Closes a share of the gap, so the bar slows as it nears the target: from 100 toward 60 it moves
// 1, then 0.975. Where the exact value is needed at once, Field::show_true_health sets it.
void drift_health(Battle& battle, Side side) {
    double& shown = battle.sides[side].new_health;
    shown += (battle.mon(side).hp - shown) * HEALTH_DRIFT;
}

void follow_health(Battle& battle) {
    for (Side side : ALL_SIDES) {
        if (!battle.in_play(side)) continue;
        if (is_players(side)) drift_health(battle, side);
        if (is_players(side) && fast_forwarding()) drift_health(battle, side);
        // While a switch is shown, the enemy bars and the size of all figures are frozen, but the
        // player's bars go on drifting.
        if (battle.menu == BATTLE_SWITCH_IN) continue;

        if (!is_players(side)) drift_health(battle, side);
        // Size follows the health on screen and not `hp`, so a creature just brought to 0 keeps
        // its size while its bar still shows something.
        if (battle.sides[side].new_health > 0) {
            battle.figures[side].grow();
        } else {
            battle.figures[side].shrink();
        }
    }
}

/// Whoever is choosing a move, or is being aimed at, stands still.
void battle_movement(Battle& battle) {
    const bool aiming = battle.menu == BATTLE_TARGET_SELECT;
    const bool choosing = aiming || battle.menu == BATTLE_MOVE_SELECT;
    const bool fast = hurried(battle);
    for (Side side : ALL_SIDES) {
        const bool still = (choosing && side == battle.attacking) || (aiming && side == battle.sel_defending_mon);
        battle.figures[side].tick(still, fast);
    }
}

void step_state(Battle& battle) {
    switch (battle.menu) {
        case BATTLE_INTRO: return step_intro(battle);
        case BATTLE_COMMAND: return step_command(battle);
        case BATTLE_MOVE_SELECT: return step_move_select(battle);
        case BATTLE_TARGET_SELECT: return step_target_select(battle);
        case BATTLE_NOT_POSSIBLE:
        case BATTLE_NO_CAPTALS: return step_refusal(battle);
        case BATTLE_PARTY: return step_party_screen(battle);
        case BATTLE_PARTY_INFO: return step_party_info_screen(battle);
        case BATTLE_SWITCH_IN: return step_switch_in(battle);
        case BATTLE_PLAYER_ACTS:
        case BATTLE_ENEMY_ACTS: return step_action(battle);
        case BATTLE_RESOLVE: return step_resolve(battle);
        case BATTLE_EXPERIENCE: return step_experience(battle);
        case BATTLE_AFTER_EXPERIENCE: return step_after_experience(battle);
        case BATTLE_EVOLUTION: return step_evolution(battle);
        case BATTLE_CATCH: return step_catch(battle);
        case BATTLE_FLEE: return step_flee(battle);
        case BATTLE_WON_WILD:
        case BATTLE_WON_TRAINER: return step_victory(battle);
        case BATTLE_ALL_FAINTED: return step_all_fainted(battle);
        case BATTLE_GAME_OVER: return step_game_over(battle);
        case BATTLE_ENDING: return step_ending(battle);
    }
}

// Without an anchor in the room the battle keeps the position it was created at.
void stand_at_anchor(Battle& battle) {
    const WorldBattlePoints* anchor = nearest<WorldBattlePoints>(game.px, game.py);
    if (!anchor) return;
    battle.x = anchor->battle_corner().x;
    battle.y = anchor->battle_corner().y;
}

// `alph` climbs from about 0, so the screen is black after some 40 draws and stays so for about 32
// more. The BattleExit check keeps leave_battle from being called again while an exit is under
// way.
void fade_out(Battle& battle) {
    battle.alph += FADE_OUT_STEP;
    fill_screen(std::min(battle.alph, 1.0), BLACK);
    if (battle.alph >= FADE_OUT_END && !exists<BattleExit>()) leave_battle(battle);
}

// Paints before it subtracts, so a cover of 1 is fully opaque on its first draw. At FADE_IN_STEP
// it is gone after about 20 draws.
void lift_cover(double& opacity, double step, Color cover) {
    if (opacity <= 0) return;
    fill_screen(opacity, cover);
    opacity -= step;
}

}  // namespace

void Battle::on_create() {
    depth = 2;
    alarm[TIMER_HOP] = HOP_FRAMES;
    if (game.world_battle) stand_at_anchor(*this);
    set_up_battle(*this);
}

void Battle::on_clean_up() { clean_up_battle(*this); }

// TIMER_MESSAGE needs no branch, because waiting() polls it. The hop timer has to restart itself
// here or the small pictures would stop moving.
void Battle::on_alarm(int index) {
    if (index == TIMER_SEND_OUT_LINE) say_send_out_line(*this);
    if (index == TIMER_HOP) {
        mon_hop = -mon_hop;
        alarm[TIMER_HOP] = HOP_FRAMES;
    }
}

void Battle::update() {
    // Comes before the room check, so the ending goes on whichever room is current.
    if (menu == BATTLE_ENDING) return step_ending(*this);
    if (!game.world_battle && !world_battle_evo && current_room() != rm_battle) return;

    follow_health(*this);
    battle_movement(*this);
    // Tried again each frame until `world_battle_setup` is true. The flag is then read afresh, so
    // the figures can be refreshed in the same frame.
    if (game.world_battle && !world_battle_setup) set_up_on_map(*this);
    if (world_battle_setup) refresh_map_figures(*this);
    step_state(*this);
    if (menu != BATTLE_MOVE_SELECT) move_info = false;
    // Runs after the state's step, so a timer that the step has just started is shortened too.
    if (alarm[TIMER_MESSAGE] > UNHURRIED_FRAMES && hurried(*this)) alarm[TIMER_MESSAGE] -= HURRY_FRAMES;
}

void Battle::draw() {
    if (menu == BATTLE_PARTY) destroy<MoveEffect>();
    draw_battle(*this);
    // The second tick of the frame, after the one in update(). Figure's timings count on both.
    battle_movement(*this);
    if (status_animation && ++status_animation->draws == STATUS_ANIMATION_FRAMES * STATUS_FRAME_DRAWS) {
        status_animation.reset();
    }
}

void Battle::draw_gui_late() {
    if (menu == BATTLE_ENDING) {
        // The black cover waits until the last message has had its time.
        if (!waiting()) fade_out(*this);
    } else if (menu != BATTLE_GAME_OVER) {
        lift_cover(alph, FADE_IN_STEP, BLACK);
        lift_cover(flash, FLASH_STEP, WHITE);
    }
}

bool battle_exists() { return exists<Battle>(); }

bool battle_hides_touch_buttons() {
    const Battle* battle = first<Battle>();
    return battle && exists_in_list(battle->menu, BATTLE_PLAYER_ACTS, BATTLE_ENEMY_ACTS, BATTLE_RESOLVE, BATTLE_INTRO);
}

}  // namespace vorlani
