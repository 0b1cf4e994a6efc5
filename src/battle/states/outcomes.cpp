/*
 * Carries a battle from its result to its end: flight, victory, defeat, and the clearing up after
 * each. The steps show a line, hold it through the message timer or until confirm is pressed, and
 * then pass to the next state. leave_battle resets the opponent and removes the battle, while
 * clean_up_battle resets the battle settings kept in game. Healing saves the game, so place and
 * state have to be put right before it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/entry.h"
#include "battle/lines.h"
#include "battle/rules/formulas.h"
#include "battle/states/states.h"
#include "data/game_state.h"
#include "data/neighbours.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/chance.h"
#include "foundation/input.h"
#include "foundation/sound.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr int TRAINER_SLIDE_STEP = 3;
constexpr int REWARD_FRAMES = 40;
constexpr int SMALLEST_COIN = 5;

constexpr int GAME_OVER_FRAMES = 90;
constexpr double GAME_OVER_FADE_MS = 1000;
/// The player's own bed, in rm_houses.
constexpr Point HOME{384, 48};

void roll_flight(Battle& battle) {
    const monster_record& lead = battle.mon(SIDE_PLAYER);
    // Equal speed counts as fast enough.
    const bool fast_enough = GET_STAT(lead, STAT_SPEED) >= GET_STAT(battle.mon(SIDE_ENEMY), STAT_SPEED);
    const bool fled = chance(flee_chance(lead.hp, max_hp(lead), fast_enough));
    battle.flee = fled ? Attempt::SUCCEEDED : Attempt::FAILED;
    battle.battle_msg[0] = ui_text(fled ? LINE_FLED : LINE_FLIGHT_FAILED);
    battle.wait();
}

/// Gives the sum to announce.
int pay_reward() {
    const int base = game.trainer ? range(200, 700) : range(35, 140);
    const double reward = money_reward(base, game.badges, game.game_difficulty);
    // Only the purse is rounded to whole coins: 100 plus a reward of 37 makes 137, stored as 135,
    // while 37 is still announced. The cap is applied last.
    game.moni = std::min(round((game.moni + reward) / SMALLEST_COIN) * SMALLEST_COIN, MONEY_CAP);
    return round(reward);
}

void count_trainer_win() {
    int& wins = game.trainers.at(game.trainer_battling);
    // A negative entry marks a trainer whose wins are not counted, and it stays as it is.
    if (wins >= 0) ++wins;
    if (game.quest_battle != NONE) ++game.quest.at(game.quest_battle);
    if (game.elite_ranger_battle) ++game.badges;
}

void return_to(Room room, Point place) {
    game.curr_rm = room;
    // start_x and start_y are overwritten too, because a battle on the map left the position from
    // before the fight in them.
    game.px = game.start_x = place.x;
    game.py = game.start_y = place.y;
}

void wake_up_after_defeat(Battle& battle) {
    sound_stop(snd_dramatic_1);
    game.surfing = game.submarine = false;
    // Read before anything is reset. CALL_UP_A_SURVIVOR runs only outside the normal mode and
    // outside such a challenge, as the earlier conditions cut it off.
    const bool goes_on = game.game_mode == GAME_MODE_NORMAL || game.obc_battle_active || CALL_UP_A_SURVIVOR();

    // The place comes first, because healing autosaves it.
    if (goes_on) {
        return_to(game.nurse_room, {game.nurse_x, game.nurse_y});
    } else {
        return_to(rm_houses, HOME);
        game.game_over = true;
    }
    // On the map the player still stands where the battle was lost, and a save would take their word for it.
    if (Entity* player = player_entity()) destroy(*player);
    // Destroys the battle, so nothing after this may use it. Going before the heal, it also keeps
    // the beaten party's opponent out of the autosave.
    leave_battle(battle);
    if (goes_on) HEAL_PARTY(false);
    room_goto(game.curr_rm);
}

}  // namespace

void step_flee(Battle& battle) {
    if (battle.waiting()) return;
    // The roll and its outcome fall in separate passes: roll_flight starts the wait, and the
    // result is acted on only once its line has been read.
    switch (battle.flee) {
        case Attempt::NOT_ROLLED: roll_flight(battle); break;
        case Attempt::FAILED: give_enemy_free_action(battle); break;
        case Attempt::SUCCEEDED: battle.menu = BATTLE_ENDING; break;
    }
}

void step_victory(Battle& battle) {
    // Confirm is not looked at until the trainer has slid in, so an early press cannot skip the
    // scene. Wild battles have no slide.
    if (game.trainer && battle.trainer_offset < Battle::SLIDE) {
        battle.trainer_offset += TRAINER_SLIDE_STEP;
        return;
    }
    if (!press(INPUT_CONFIRM)) return;

    // Paid before count_trainer_win, so a badge won in this battle does not yet raise the reward.
    // After a wild battle the money comes without a line.
    const int reward = pay_reward();
    if (game.trainer) {
        battle.battle_msg[0] = fmt::format("{} {} {}", ui_text(LINE_REWARD_START), reward, ui_text(LINE_REWARD_END));
        count_trainer_win();
    }
    battle.enter(BATTLE_ENDING, REWARD_FRAMES);
}

void step_all_fainted(Battle& battle) {
    battle.battle_msg[0] = ui_text(LINE_ALL_FAINTED);
    if (battle.waiting() || !press(INPUT_CONFIRM)) return;
    sfx(snd_oh_no);
    battle.alph = 0;
    battle.battle_msg[0] = ui_text(LINE_GAME_OVER);
    battle.enter(BATTLE_GAME_OVER, GAME_OVER_FRAMES);
}

void step_game_over(Battle& battle) {
    // This runs every frame, so the check keeps the track from restarting each time. It begins
    // silent and rises over a second.
    if (!sound_is_playing(snd_dramatic_1)) {
        sound_play(snd_dramatic_1);
        sound_set_gain(snd_dramatic_1, 0);
        sound_set_gain(snd_dramatic_1, sound_state.MUSIC, GAME_OVER_FADE_MS);
    }
    ++battle.animate;
    if (!battle.waiting() && press(INPUT_CONFIRM)) wake_up_after_defeat(battle);
}

/// The health that stays is the one on screen, even if its bar had not caught up.
void step_ending(Battle& battle) {
    for (Side side : ALL_SIDES) {
        double& shown = battle.sides[side].new_health;
        // Rounded in place, so that bar and stored health end up on the same whole number. Doing
        // it again on later frames changes nothing.
        shown = round(shown);
        if (battle.in_play(side)) battle.mon(side).hp = shown;
    }
}

void leave_battle(Battle& battle) {
    // The exit is created while the battle still exists; the battle itself goes last.
    create<BattleExit>();
    game.trainer = false;
    game.trainer_img = 0;
    game.trainer_end_msg.clear();
    game.interacting = false;
    RESET_ENEMY();
    // Building the room again clears away the figures of a battle on the map.
    if (game.world_battle) room_goto(game.curr_rm);
    destroy(battle);
}

void clean_up_battle(Battle& battle) {
    clear_text_cache();
    sound_stop(game.BATTLE_BGM);
    recount_captures();
    game.double_battle = game.elite_ranger_battle = false;
    game.trainer_battling = 0;
    game.quest_battle = NONE;
    game.obc_opponent_name.clear();
    game.obc_battle_bgm = NONE;
    if (game.obc_prev_bg != NONE) game.battle_background = std::exchange(game.obc_prev_bg, NONE);
    // Two things may have switched map battles off for a while, a temporary setting or an
    // evolution scene still under way. Either one turns them back on.
    if (std::exchange(game.world_battle_temp_disable, false) || battle.world_battle_evo) game.world_battle = true;
    // Last, because healing autosaves all of the above.
    if (std::exchange(game.obc_battle_active, false)) HEAL_PARTY(false);
}

}  // namespace vorlani
