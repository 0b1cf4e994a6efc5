/*
 * Turns a fainted enemy into experience, affinity, level lines and queued evolutions.
 * award_experience fixes the amounts and announces the faint, step_experience hands them out once
 * that line has had its time, and step_after_experience shows the queued lines one by one. When
 * none are left, it starts the queued evolutions or sees to the enemy's replacement. The evolution
 * scene returns to that same step, which then finds the queue empty.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/lines.h"
#include "battle/rules/formulas.h"
#include "battle/rules/growth.h"
#include "battle/states/states.h"
#include "data/game_state.h"
#include "foundation/chance.h"
#include "foundation/sound.h"

namespace vorlani {
namespace {

constexpr int WILD_AFFINITY_POINTS = 2;
constexpr int TRAINER_AFFINITY_POINTS = 4;
/// More lines than this about the rest of the party would only be sat through.
constexpr std::size_t MOST_SHARED_LINES = 7;
constexpr double MUSIC_RETURN_MS = 2400;

// A new move takes the place of the level number: the line then tells of the level-up and the
// move, but not which level was reached.
std::string level_line(const std::string& name, int species, int level) {
    if (learns_move_at(species, level)) {
        return line_about(name, LINE_LEVELED_UP) + " " + line_about(name, LINE_NEW_MOVE);
    }
    return fill_slots(ui_text(LINE_GREW_TO_LEVEL), {name, std::to_string(level)});
}

// The same row can come up for several levels, or from both the shared bonus and the fighter's own
// reward, yet must evolve once.
void queue_evolution(Battle& battle, int row) {
    if (std::ranges::count(battle.evo_queue, row) == 0) battle.evo_queue.push_back(row);
}

/// Gives a line for each level gained, but for those that bring an evolution.
std::vector<std::string> share_with_party(Battle& battle) {
    std::vector<std::string> lines;
    if (battle.bonus_exp == 0) return lines;
    for (int row = 0; row < PARTY_SIZE; ++row) {
        monster_record& mon = game.monsters[row];
        if (!mon.alive()) continue;
        const int gained = gain_experience(mon, battle.bonus_exp);
        // Walks the levels just gained: a creature now at 12 that gained 3 is checked at 10, 11
        // and 12. With nothing gained the loop does not run.
        for (int level = mon.level - gained + 1; level <= mon.level; ++level) {
            if (evolves_at(mon, level)) {
                // Stands before the line limit, so an evolution is queued even when the lines are
                // full.
                queue_evolution(battle, row);
            } else if (lines.size() < MOST_SHARED_LINES) {
                lines.push_back(level_line(species_name(mon.species), mon.species, level));
            }
        }
    }
    return lines;
}

/// Gives the line that tells of it.
std::string reward_fighter(Battle& battle, Side side) {
    monster_record& mon = battle.mon(side);
    if (gain_experience(mon, battle.experience_to_give) == 0) {
        return fmt::format("{} {} {}", line_about(battle.name(side), LINE_GAINED), battle.experience_to_give,
                           ui_text(LINE_EXPERIENCE));
    }
    battle.show_true_health(side);
    if (evolves_at(mon, mon.level)) queue_evolution(battle, battle.row(side));
    // Cutting the music to nothing first lets it swell back from silence while the level-up sound
    // plays.
    sound_set_gain(game.BATTLE_BGM, 0);
    sound_set_gain(game.BATTLE_BGM, sound_state.MUSIC, MUSIC_RETURN_MS);
    sound_stop(snd_levelup);
    sfx(snd_levelup);
    return level_line(battle.name(side), mon.species, mon.level);
}

}  // namespace

void award_experience(Battle& battle, Side fainted) {
    // 1.0 stands three times among the nine values, so an even pick gives it one time in three.
    const double luck = one_of({0.85, 0.9, 1.0, 1.0, 1.0, 1.1, 1.15, 1.2, 1.25});
    battle.experience_to_give = experience_award(battle.mon(fainted).level, game.trainer, luck, game.game_difficulty);
    const int orbs = game.orbs_on ? inv_count(ITEM_EXP_ORB) : 0;
    // Built on the amount that luck has already changed, so both sums share one roll.
    battle.bonus_exp = shared_experience(battle.experience_to_give, orbs, game.game_difficulty);

    const int points = game.trainer ? TRAINER_AFFINITY_POINTS : WILD_AFFINITY_POINTS;
    for (Side side : {SIDE_PLAYER, SIDE_PLAYER_SECOND}) {
        if (battle.in_play(side)) gain_affinity(battle.mon(side), points);
    }
    battle.battle_msg[0] = line_about(battle.name(fainted), LINE_FAINTED);
    battle.enter(BATTLE_EXPERIENCE);
}

void step_experience(Battle& battle) {
    if (battle.waiting()) return;
    // The party's share is paid first, though its lines are queued last. Living fighters get it
    // too, so their level may already have risen when it is checked below.
    std::vector<std::string> shared_lines = share_with_party(battle);
    for (Side side : {SIDE_PLAYER, SIDE_PLAYER_SECOND}) {
        if (!battle.in_play(side)) continue;
        if (battle.mon(side).level < mon_max_level) {
            battle.battle_msg.queue(reward_fighter(battle, side));
        } else {
            battle.mon(side).experience = 0;
        }
    }
    for (std::string& line : shared_lines) battle.battle_msg.queue(std::move(line));

    // Noted now, because once the second enemy has moved up the pair is gone and this can no
    // longer be told. replace_fainted_enemy reads it to redirect the player's moves.
    battle.shiftover = !battle.mon(SIDE_ENEMY).alive() && battle.paired(SIDE_ENEMY);
    battle.menu = BATTLE_AFTER_EXPERIENCE;
    if (battle.battle_msg.show_next()) battle.wait();
}

void step_after_experience(Battle& battle) {
    if (battle.waiting()) return;
    // Each line ends the step here, so health, evolutions and replacements wait until the last one
    // has been shown.
    if (battle.battle_msg.show_next()) return battle.wait();

    settle_health(battle);
    if (battle.evo_queue.empty()) {
        replace_fainted_enemy(battle);
    } else {
        start_evolutions(battle);
    }
}

}  // namespace vorlani
