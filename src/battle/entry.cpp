/*
 * Leads the player into a battle and back to the map. encounter_start fills the enemy party, notes
 * the room and position in `game`, and creates a BattleTransition, which opens the battle once its
 * clock is full. BattleExit later reads `game.curr_rm`, `game.start_x` and `game.start_y` to
 * return, so they must be set before the transition starts.
 */
#include "battle/entry.h"

#include "battle/battle.h"
#include "battle/neighbours.h"
#include "data/areas.h"
#include "data/game_state.h"
#include "data/neighbours.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr Sprite spr_battle_transition{"spr_battle_transition"};

constexpr double TRANSITION_STEP = 0.015;
constexpr int TRANSITION_HOLD_FRAMES = 30;
constexpr double AREA_MUSIC_FADE_MS = 1000;

constexpr int EXIT_DELAY_FRAMES = 2;
constexpr double EXIT_FADE_STEP = 0.05;
constexpr double BATTLE_MUSIC_FADE_MS = 1800;

void follow_player(Entity& entity) {
    const Entity* player = player_entity();
    if (!player) return;
    entity.x = player->x;
    entity.y = player->y;
}

/// For a battle that never left the room, and for waking at the rest point.
void put_everyone_back() {
    // The trainer is looked for four tiles left of `game.px`, so this has to come before `game.px`
    // is set back to the start.
    send_trainer_home({game.px - 4 * TILE, game.py});
    if (player_entity()) {
        return_player_from_battle({game.start_x, game.start_y});
        game.px = game.start_x;
        game.py = game.start_y;
    }
    if (game.world_battle) {
        room_goto(game.curr_rm);
    } else {
        recreate_camera({game.px, game.py});
    }
}

}  // namespace

void encounter_start() {
    if (!party_can_fight()) return;
    const std::optional<WildEncounter> wild = roll_wild_encounter();
    if (!wild || wild->species < 1 || wild->level < 1) return;

    RESET_ENEMY();
    ADD_WILD_ENEMY_MONSTER(wild->species, wild->level);
    game.interacting = true;
    game.start_x = game.px;
    game.start_y = game.py;
    game.curr_rm = current_room();
    // A room without an anchor has no place for a battle on the map, so this one is held
    // full-screen.
    if (!exists<WorldBattlePoints>()) suspend_world_battle();
    create<BattleTransition>(game.px, game.py);
    sfx(snd_monster_encounter);
}

void suspend_world_battle() {
    // Without this check, a setting that was already off would be marked as temporarily disabled.
    if (!game.world_battle) return;
    game.world_battle = false;
    game.world_battle_temp_disable = true;
}

void BattleTransition::on_create() {
    depth = 1;
    // Has to outlive the change to rm_battle, since the second half of its clock runs there.
    persistent = true;
    sprite_index = current_room() == rm_caves ? spr_battle_transition_bite : spr_battle_transition;
    sound_set_gain(sound_state.BGM, 0, AREA_MUSIC_FADE_MS);
}

void BattleTransition::on_alarm(int) { trigger = true; }

void BattleTransition::update() { follow_player(*this); }

void BattleTransition::draw() {
    // By the view and not by the player, whom a scene's camera may have left.
    if (sprite_index) draw_sprite_stretched(sprite_index, image_index, view());
}

void BattleTransition::draw_gui_late() {
    if (trigger) {
        alph -= TRANSITION_STEP;
        if (alph <= 0) destroy(*this);
        return;
    }
    if (alph < 1) alph += TRANSITION_STEP;
    // `alph` stays at 1 or just above during the hold, so the running alarm is what stops a second
    // battle from being started. The climb takes about 67 draws, and on_alarm then sets `trigger`
    // to begin the fall.
    if (alph < 1 || alarm_running(0)) return;

    alarm[0] = TRANSITION_HOLD_FRAMES;
    if (game.world_battle) {
        create<Battle>(game.px, game.py);
    } else {
        room_goto(rm_battle);
    }
}

void BattleExit::on_create() {
    persistent = true;
    alarm[0] = EXIT_DELAY_FRAMES;
}

void BattleExit::on_alarm(int) {
    // The fade must be asked for before BATTLE_BGM is reset to the default track, or it would
    // reach the wrong sound.
    if (sound_is_playing(game.BATTLE_BGM)) sound_set_gain(game.BATTLE_BGM, 0, BATTLE_MUSIC_FADE_MS);
    game.BATTLE_BGM = sound_state.PIANO ? pia_battle : snd_battle;
    if (current_room() != game.curr_rm) return room_goto(game.curr_rm);

    put_everyone_back();
    x = game.start_x;
    y = game.start_y;
}

void BattleExit::update() { follow_player(*this); }

// The cover starts opaque and lasts about 20 draws. The alarm fires after 2 frames, so the move
// back happens while it is still nearly black.
void BattleExit::draw_gui_late() {
    fill_screen(alph, BLACK);
    alph -= EXIT_FADE_STEP;
    if (alph <= 0) destroy(*this);
}

}  // namespace vorlani
