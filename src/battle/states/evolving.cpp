/*
 * Plays the evolutions that a battle's experience has earned, one queued party row after another.
 * start_evolutions puts the battle into BATTLE_EVOLUTION, and step_evolution then carries
 * battle.evolution through build_up and wind_down, or through the shorter cancelled wait. Both
 * ways end in finish_one, which starts the next row in evo_queue or hands back to
 * BATTLE_AFTER_EXPERIENCE. The queue must hold a row before the scene begins.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/lines.h"
#include "battle/rules/growth.h"
#include "battle/states/states.h"
#include "data/cursor.h"
#include "data/game_state.h"
#include "foundation/sound.h"

// The creature fades out, comes back spinning ever faster, changes, and slows down again.

namespace vorlani {
namespace {

constexpr double MUSIC_FADE_MS = 2400;
constexpr double SCROLL_SPEED = 0.15;

constexpr int FADE_OUT_FROM = 90;
constexpr int SPIN_FROM = 120;
constexpr int CANCELLED_FRAMES = 120;
constexpr int RESULT_FRAMES = 340;

/// In frames to a turn.
constexpr double FASTEST_SPIN = 10;
constexpr double SLOWEST_SPIN = 140;
constexpr double FULL_TURN = 2 * std::numbers::pi;

constexpr double FINAL_FLASH = 0.8;

// Valid only while evo_queue holds a row; once finish_one has popped the front, the same call
// means the next creature.
monster_record& evolving(Battle& battle) { return game.monsters[battle.evo_queue.front()]; }

void start_next(Battle& battle) {
    battle.evolution = {};
    battle.battle_msg[0] = ui_text(LINE_EVOLVING);
    sound_set_gain(game.BATTLE_BGM, 0, MUSIC_FADE_MS);
}

void finish_one(Battle& battle) {
    sound_set_gain(game.BATTLE_BGM, sound_state.MUSIC, MUSIC_FADE_MS);
    battle.evo_queue.pop_front();
    if (!battle.evo_queue.empty()) return start_next(battle);

    // Reached only when the queue is empty. Before that, start_next has already wiped the outcome,
    // so this tests the last creature alone.
    if (battle.evolution.evolved == Evolution::EVOLVED) battle.alph = 1;
    if (std::exchange(battle.world_battle_evo, false)) game.world_battle = true;
    battle.battle_msg[0].clear();
    battle.menu = BATTLE_AFTER_EXPERIENCE;
}

// Possible only before evolve() has run, so the species named here is still the old one.
void cancel(Battle& battle) {
    battle.evolution = {.evolved = Evolution::CANCELLED};
    battle.battle_msg[0] = line_about(species_name(evolving(battle).species), LINE_EVOLUTION_CANCELLED);
}

void spin(Evolution& evolution, double change_of_steps) {
    // A turn takes as many frames as steps says: at 20, each frame adds a twentieth of a turn.
    evolution.sin_value += FULL_TURN / evolution.steps;
    if (evolution.sin_value >= FULL_TURN) evolution.sin_value = 0;
    evolution.xscale = std::sin(evolution.sin_value);
    evolution.steps += change_of_steps;
}

// The fade covers timer values 91 to 120, and 30 cuts of 0.05 are more than enough to bring 1 down
// to 0. Coming back at 0.005 a frame takes 200 frames.
void build_up(Battle& battle) {
    Evolution& evolution = battle.evolution;
    if (evolution.timer < SPIN_FROM) {
        if (++evolution.timer > FADE_OUT_FROM) evolution.evo_alph = std::max(0.0, evolution.evo_alph - 0.05);
        return;
    }
    evolution.evo_alph = std::min(1.0, evolution.evo_alph + 0.005);
    spin(evolution, -0.25);
    if (evolution.steps > FASTEST_SPIN) return;
    evolution.evolved = Evolution::EVOLVED;
    evolution.evo_alph = 1;
    evolve(evolving(battle));
}

void reveal(Battle& battle) {
    battle.evolution.xscale = 1;
    // build_up left the timer at 120, which would cut the result's 340 frames short.
    battle.evolution.timer = 0;
    battle.flash = FINAL_FLASH;
    sfx(snd_caught);
    const int species = evolving(battle).species;
    // Naming the old form as species - 1 relies on an evolved form being numbered right after it.
    battle.battle_msg[0] = fill_slots(ui_text(LINE_EVOLVED_INTO), {species_name(species - 1), species_name(species)});
}

void wind_down(Battle& battle) {
    Evolution& evolution = battle.evolution;
    // Climbing from about 10 to 140 by 0.5 a frame takes some 260 frames.
    if (evolution.steps < SLOWEST_SPIN) {
        spin(evolution, 0.5);
        if (evolution.steps >= SLOWEST_SPIN) reveal(battle);
    } else if (++evolution.timer >= RESULT_FRAMES) {
        finish_one(battle);
    }
}

}  // namespace

void start_evolutions(Battle& battle) {
    start_next(battle);
    battle.alph = 1;
    battle.menu = BATTLE_EVOLUTION;
    if (!game.world_battle) return;
    battle.world_battle_evo = true;
    game.world_battle = false;
    // Has to follow start_next, which resets the whole evolution.
    battle.evolution.evo_alph = 0;
}

void step_evolution(Battle& battle) {
    battle.scrolling_bg += SCROLL_SPEED;
    if (battle.evolution.evolved == Evolution::RUNNING && back_or_menu_pressed()) cancel(battle);

    switch (battle.evolution.evolved) {
        case Evolution::RUNNING: build_up(battle); break;
        case Evolution::EVOLVED: wind_down(battle); break;
        case Evolution::CANCELLED:
            if (++battle.evolution.timer >= CANCELLED_FRAMES) finish_one(battle);
            break;
    }
}

}  // namespace vorlani
