/*
 * Prepares a battle and brings it to the first command. set_up_battle picks who stands where, the
 * opening line and the music; step_intro then slides the screen in and sends the creatures out,
 * while a battle on the map goes straight to the command menu. For the latter, set_up_on_map moves
 * the player and places the figures, and refresh_map_figures keeps them in step with the battle.
 * Both work out the figures' places from game.px and game.py, so these must stay put in between.
 */
#include "battle/entry.h"
#include "battle/lines.h"
#include "battle/neighbours.h"
#include "battle/screen/effects.h"
#include "battle/states/states.h"
#include "data/areas.h"
#include "data/captures.h"
#include "data/game_state.h"
#include "data/moves.h"
#include "data/neighbours.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/chance.h"
#include "foundation/sound.h"
#include "foundation/utilities.h"
#include "runtime/draw.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

/// Who is fought when a battle was started without an opponent.
constexpr int FALLBACK_SPECIES = 11;
constexpr int FALLBACK_LEVEL = 5;

constexpr int AREA_WICKED_WOODS = 67;
constexpr int WICKED_WOODS_DARK_PERCENT = 85;
constexpr int AREA_FINAL_DOMAIN = 73;

constexpr int OPENING_LINE_FRAMES = 120;
constexpr int SLIDE_STEP = 3;
// Tested for equality while the offset falls by SLIDE_STEP, so the slide must start above this and
// at a multiple of 3, or the send-out is skipped.
constexpr int SEND_OUT_OFFSET = 96;
constexpr double INTRO_FLASH = 0.75;

// On the map everyone stands in a row, this far from the player.
constexpr int OWN_FIGURE_X = -TILE;
constexpr int ENEMY_FIGURE_X = -3 * TILE;
constexpr int TRAINER_X = -4 * TILE;
constexpr int ANCHOR_X = -2 * TILE;

// Passing NONE excludes no row. The result is NONE when nobody else can fight.
int first_fit_row(int except) {
    for (int row = 0; row < PARTY_SIZE; ++row) {
        if (row != except && can_fight(game.monsters[row])) return row;
    }
    return NONE;
}

void take_places(Battle& battle) {
    // With nobody fit, row 0 still takes the lead so that the lookups below have a creature;
    // set_up_battle then declares the defeat.
    battle.battler = std::max(0, first_fit_row(NONE));
    if (game.eparty[0].empty()) ADD_WILD_ENEMY_MONSTER(FALLBACK_SPECIES, FALLBACK_LEVEL);
    if (game.area == AREA_WICKED_WOODS && !game.trainer && chance(WICKED_WOODS_DARK_PERCENT)) {
        game.eparty[0].variant = VARIANT_DARK;
    }
    if (game.double_battle) {
        // May give NONE, in which case the player fights a double battle with one creature.
        battle.battler1 = first_fit_row(battle.battler);
        if (!game.eparty[1].empty()) battle.ebattler1 = 1;
    }
    for (Side side : ALL_SIDES) {
        if (battle.in_play(side)) battle.show_true_health(side);
    }
    // Comes after the loop, so the enemy lead's bar starts full whatever was set there.
    battle.sides[SIDE_ENEMY].new_health = max_hp(battle.mon(SIDE_ENEMY));
}

void fill_unset_mana() {
    for (monster_record& mon : party()) {
        for (MoveSlot& slot : mon.moves) {
            // NONE marks uses that were never set. A slot at 0 is used up and is left alone, so
            // starting a battle refills nothing.
            if (!slot.empty() && slot.uses == NONE) slot = full_slot(slot.move);
        }
    }
}

// The first match wins: the second region goes before the finale, and a challenger without a name
// falls through to the plain trainer or wild line.
std::string opening_line() {
    const bool finale = game.area == AREA_FINAL_DOMAIN && exists_in_list(game.quest[QUEST_MAIN], 37, 38);
    if (game.area > AREA_SECOND_REGION) return ui_text(LINE_SECOND_REGION_OPENING);
    if (finale) return ui_text(LINE_FINAL_OPENING);
    if (game.obc_battle_active && !game.obc_opponent_name.empty()) {
        return line_about(game.obc_opponent_name, LINE_CHALLENGES);
    }
    return ui_text(game.trainer ? LINE_TRAINER_APPEARS : LINE_WILD_APPEARS);
}

// A track chosen for the challenge outranks place and trainer. Without any special case, the piano
// setting decides between pia_battle and the track already in game.BATTLE_BGM.
Sound battle_music() {
    const bool second_region_elite = game.elite_ranger_battle && game.alt_region;
    const bool main_theme_trainer = exists_in_list(game.trainer_battling, 162, 163);
    if (game.obc_battle_active && game.obc_battle_bgm != NONE) return OBC_BGM_SOUND(game.obc_battle_bgm);
    if (game.area == AREA_BATTLE_CASINO || second_region_elite) return snd_battle_elite_nuu;
    if (main_theme_trainer) return snd_main_theme;
    return sound_state.PIANO ? pia_battle : game.BATTLE_BGM;
}

Point beside_player(int distance) { return {game.px + distance, game.py}; }

}  // namespace

Sound OBC_BGM_SOUND(int choice) {
    // Choices 1 and 3 sound the same with or without the piano setting. Any number not listed gets
    // the ordinary battle theme.
    switch (choice) {
        case 1: return snd_battle_alt;
        case 2: return sound_state.PIANO ? pia_battle_boss_1 : snd_battle_boss_1;
        case 3: return snd_battle_nuu;
        default: return sound_state.PIANO ? pia_battle : snd_battle;
    }
}

void set_up_battle(Battle& battle) {
    clear_text_cache();
    // Goes first, since mark_seen below needs an enemy in place, if need be the fallback one.
    take_places(battle);
    mark_seen(battle, SIDE_ENEMY);
    fill_unset_mana();
    reset_battle_party_screens();

    if (game.world_battle) {
        battle.menu = BATTLE_COMMAND;
        battle.ui_offset = 0;
    } else {
        battle.battle_msg[0] = opening_line();
        battle.alarm[Battle::TIMER_SEND_OUT_LINE] = OPENING_LINE_FRAMES;
        set_picture_detail(game.battle_scale);
    }
    // However it was begun, a party with nobody to send out has lost before the first move.
    if (!party_can_fight()) {
        battle.menu = BATTLE_ALL_FAINTED;
        battle.ui_offset = 0;
        // Stops the timer that was started above for the send-out line, as nobody is going to be
        // sent out.
        battle.alarm[Battle::TIMER_SEND_OUT_LINE] = TIMER_IDLE;
    }

    sound_stop_all();
    // Stored back because the later fades, and the stop in clean_up_battle, reach the track
    // through game.BATTLE_BGM.
    game.BATTLE_BGM = battle_music();
    play(game.BATTLE_BGM, true);
}

void say_send_out_line(Battle& battle) {
    battle.battle_msg[0] = fill_slots(ui_text(LINE_SEND_OUT), {species_name(battle.mon(SIDE_PLAYER).species)});
}

void step_intro(Battle& battle) {
    // Holds the slide until the opening line has had its 120 frames.
    if (battle.alarm_running(Battle::TIMER_SEND_OUT_LINE)) return;
    battle.ui_offset -= SLIDE_STEP;
    if (battle.ui_offset == SEND_OUT_OFFSET) {
        play_send_out(battle, SIDE_PLAYER);
        play_send_out(battle, SIDE_ENEMY, !game.trainer);
        sfx(snd_throw_captal);
    }
    if (battle.ui_offset > 0) return;

    battle.flash = INTRO_FLASH;
    battle.menu = BATTLE_COMMAND;
    battle.battle_msg[0].clear();
    // The enemy lead was marked during setup; its partner counts as seen only from here.
    if (battle.paired(SIDE_ENEMY)) mark_seen(battle, SIDE_ENEMY_SECOND);
}

void set_up_on_map(Battle& battle) {
    const WorldBattlePoints* anchor = nearest<WorldBattlePoints>(game.px, game.py);
    // Leaves world_battle_setup unset and the player where they were when there is no anchor or no
    // player.
    if (!anchor || !player_entity()) return;

    // Keeps the old position in start_x while moving the player two tiles right of the anchor. The
    // own figure then stands one tile right of the anchor, the enemy one tile left and the trainer
    // two tiles left.
    game.start_x = std::exchange(game.px, anchor->x - ANCHOR_X);
    game.start_y = std::exchange(game.py, anchor->y);
    stage_player_for_battle({game.px, game.py});
    if (game.trainer)
        stage_trainer_for_battle({game.start_x, game.start_y}, beside_player(TRAINER_X), game.trainer_img);
    create_monster_figure(beside_player(OWN_FIGURE_X), battle.shown_species(SIDE_PLAYER),
                          battle.mon(SIDE_PLAYER).variant);
    create_monster_figure(beside_player(ENEMY_FIGURE_X), battle.mon(SIDE_ENEMY).species,
                          battle.mon(SIDE_ENEMY).variant);
    battle.world_battle_setup = true;
}

void refresh_map_figures(const Battle& battle) {
    for (Side side : {SIDE_PLAYER, SIDE_ENEMY}) {
        const Figure& figure = battle.figures[side];
        const bool caught = side == SIDE_ENEMY && battle.capture == Attempt::SUCCEEDED;
        const int species = is_players(side) ? battle.shown_species(side) : battle.mon(side).species;
        // Uses the same two points at which set_up_on_map created the figures. A figure shows only
        // if it is not blinking out, has not shrunk to nothing and is not caught.
        restyle_monster_figure(beside_player(is_players(side) ? OWN_FIGURE_X : ENEMY_FIGURE_X), species,
                               battle.mon(side).variant, figure.hit_visible && figure.mon_scale > 0 && !caught);
    }
}

void mark_seen(const Battle& battle, Side side) { mark_seen(battle.mon(side).species); }

}  // namespace vorlani
