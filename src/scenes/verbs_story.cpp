/*
 * Gives a cutscene its steps for changing the saved story state and for starting scripted battles.
 * Story steps write straight into the global game state when they run. A battle is set up by
 * START_BATTLE, which fills in the enemy team and creates the transition; the two edit steps then
 * adjust what it left, so they belong after it.
 */
#include <fmt/format.h>

#include "battle/entry.h"
#include "data/captures.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "runtime/system.h"
#include "scenes/scene.h"

namespace vorlani {
namespace {

/// Unlike a trainer's, these creatures have no affinity and ignore the difficulty.
Team build_team(const std::vector<Opponent>& opponents, const std::vector<int>& moves) {
    Team team{};
    for (std::size_t row = 0; row < opponents.size(); ++row) {
        team[row] = {.species = opponents[row].species, .level = opponents[row].level};
        // A given list of moves goes to each creature of the team alike; with an empty list the
        // moves are drawn for each one.
        moves.empty() ? draw_moves(team[row]) : set_moves(team[row], moves);
    }
    return team;
}

Sound battle_music(Sound track) {
    // Only these two tracks are exchanged for a piano version, and only while that setting is on.
    const bool arranged = sound_state.PIANO && (track == snd_battle || track == snd_battle_boss_1);
    return arranged ? get_piano_bgm(track) : track;
}

}  // namespace

void Scene::QST_EDIT(Quest slot, int from, int to) {
    run([=] {
        int& stage = game.quest[slot];
        // An edit from 2 to 3 that finds stage 1 is logged and leaves 1 in place, so a quest
        // cannot jump by running a scene out of turn.
        if (stage != from) return debug_log(fmt::format("Error updating quest: [{}] from {} to {}", stage, from, to));
        stage = to;
    });
}

void Scene::QST_EDIT_ABSOLUTE(Quest slot, int value) {
    run([=] { game.quest[slot] = value; });
}

void Scene::CHR_EDIT(int character_key, int stage) {
    run([=] { game.characters[character_key] = stage; });
}

void Scene::TRN_EDIT(int trainer_key, int value) {
    run([=] { game.trainers[trainer_key] = value; });
}

void Scene::INCREMENT_BADGES(int count) {
    // Replaces the number of badges and does not add to it, so the caller passes the new total.
    run([=] { game.badges = count; });
}

void Scene::SPEND_DOSH(int amount) {
    run([=] { game.moni -= amount; });
}

void Scene::SET_FOLLOWER(int row) {
    run([=] { game.follower = row; });
}

void Scene::SET_BATTLE_PARTY(int picture) {
    run([=] { game.battle_partner[0] = picture; });
}

void Scene::START_BATTLE(int picture, int end_line, std::vector<Opponent> team, std::vector<int> moves) {
    run([=] {
        // The first opponent is read without a check, so the team must not be empty.
        mark_seen(team.front().species);
        set_enemy_team(build_team(team, moves));
        game.interacting = true;
        game.trainer = true;
        game.trainer_img = picture;
        game.trainer_end_msg = end_line == NONE ? "" : scene_text(end_line);
        // A refusing trainer's wins are not counted.
        game.trainers[TRAINER_SLOT_SCRIPTED] = TRAINER_REFUSES;
        game.trainer_battling = TRAINER_SLOT_SCRIPTED;
        suspend_world_battle();
        sound_stop_all();
        create<BattleTransition>(game.px, game.py);
    });
}

void Scene::EDIT_BATTLE_INFO(BattleInfo info) {
    run([=] {
        game.quest_battle = info.quest_slot;
        // The sprite can only be changed while a transition exists; the other settings are applied
        // even without one.
        if (BattleTransition* transition = first<BattleTransition>(); transition && info.transition) {
            transition->sprite_index = info.transition;
            // The new sprite starts from its first frame, wherever the old one had got to.
            transition->image_index = 0;
        }
        if (info.backdrop) game.battle_background = *info.backdrop;
        if (info.music) game.BATTLE_BGM = battle_music(info.music);
        if (info.dark) SET_DARK_TEAM();
        if (info.partners) {
            game.double_battle = true;
            game.battle_partner = *info.partners;
        }
    });
}

void Scene::EDIT_BATTLE_EXTRA(bool dark) {
    run([=] {
        game.trainer = false;
        // A dark team returns here, so the first creature's variant is rolled again only for an
        // ordinary one.
        if (dark) return SET_DARK_TEAM();
        game.eparty[0].variant = roll_variant(game.eparty[0].variant);
    });
}

}  // namespace vorlani
