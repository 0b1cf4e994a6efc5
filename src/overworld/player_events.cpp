/*
 * Decides when the world interrupts the player: encounters, a bite, the journey home, quest news
 * and two scenes. Bites and the journey home are only scheduled here, through alarms. Whatever
 * takes control sets game.interacting first, and the other checks respect that flag, so two events
 * do not start on top of each other.
 */
#include <algorithm>

#include "battle/entry.h"
#include "data/game_state.h"
#include "foundation/chance.h"
#include "foundation/neighbours.h"
#include "foundation/sound.h"
#include "foundation/tiles.h"
#include "foundation/utilities.h"
#include "overworld/camera.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"
#include "overworld/terrain.h"
#include "runtime/room.h"

// What befalls the player: wild creatures, calls, news of the story.

namespace vorlani {
namespace {

constexpr int FEWEST_GRASS_STEPS = 8, MOST_GRASS_STEPS = 18;
constexpr int SHORTEST_BITE_WAIT = 90, LONGEST_BITE_WAIT = 300;
constexpr int GO_HOME_TIME = 60;
constexpr int QUEST_CHECK_PERIOD = 61;
constexpr int QUEST_NOTICE_TIME = 90;

bool calm_outdoors() {
    return exists_in_list(current_room(), rm_worldmap, rm_worldmap_1, rm_fairy_forest) && game.pause == PAUSE_NONE &&
           !game.interacting && !scene_running() && !exists<Maiko>() && !battle_exists() && !battle_starting();
}

}  // namespace

void Player::check_encounters() {
    if (game.hovercraft) return;

    if (tile_meeting(*this, x, y, LAYER_GRASS) && !on_scene_trigger(*this)) {
        // The conditional yields the counter itself, so exactly one of the two drops. While a
        // blight crystal is active, encounter_steps stands still.
        --(game.blight_crystal == NONE ? encounter_steps : game.blight_crystal);
    }
    if (encounter_steps <= 0) {
        encounter_start();
        encounter_steps = range(FEWEST_GRASS_STEPS, MOST_GRASS_STEPS);
    } else if (meeting<Whirlpool>(*this) && nearest<Whirlpool>(x, y)->open()) {
        // Whirlpools ignore the step counter. The meeting test comes first, so nearest has one to
        // find.
        encounter_start();
    }
}

void Player::start_fishing() {
    fishing = true;
    fish_timer = fish_action = 0;
    alarm[TIMER_BITE] = range(SHORTEST_BITE_WAIT, LONGEST_BITE_WAIT);
}

void Player::start_going_home() {
    game.interacting = true;
    // A second call keeps the running alarm, so repeated calls cannot put the journey off.
    if (!alarm_running(TIMER_GO_HOME)) alarm[TIMER_GO_HOME] = GO_HOME_TIME;
}

void Player::announce_new_stage() {
    if (!tick(quest_check, QUEST_CHECK_PERIOD)) return;

    const int stage = game.quest[QUEST_MAIN];
    if (stage != game.last_quest_seen && exists<Camera>()) {
        // Only an advance of exactly one is announced: 4 to 5 may raise a banner, 4 to 7 is just
        // recorded. Without a camera nothing is recorded, and the change is found at a later
        // check.
        const bool next_in_line = stage - game.last_quest_seen == 1;
        if (next_in_line && quest_log_has_title(std::min(stage, STORY_SECOND_REGION))) QUEST_BANNER();
        game.last_quest_seen = stage;
    }

    // The pending flag survives this return, so the notice waits for a calm moment outdoors.
    if (!game.quest_banner_pending || alarm_running(TIMER_SETTLE) || !calm_outdoors()) return;
    game.quest_banner_pending = false;
    game.quest_notif_timer = QUEST_NOTICE_TIME;
    game.last_quest_seen = stage;
    sfx(snd_nakama_dekita);
}

// Somebody has noticed that a used trade code was offered again.
bool Player::start_pending_call() {
    if (!game.obc_cops_pending || game.pause != PAUSE_NONE || game.interacting || current_room() != rm_worldmap) {
        return false;
    }
    // The figure must have reached its target, to the nearest pixel, before the scene may take
    // over.
    if (scene_running() || exists<BattleTransition>() || round(x) != round(target_x) || round(y) != round(target_y)) {
        return false;
    }
    game.obc_cops_pending = false;
    game.interacting = true;
    start_duplicate_code_scene();
    return true;
}

// Sets the quest to 1 whatever it held before, so the caller must know that the intro is due.
// False means that nothing was changed and it can be tried again.
bool Player::try_fairy_island_intro() {
    if (game.interacting || moving || game.pause != PAUSE_NONE) return false;
    game.quest[QUEST_FAIRY_ISLAND] = 1;
    game.interacting = true;
    start_fairy_island_intro();
    return true;
}

}  // namespace vorlani
