/*
 * Lets the player fish at a spot on the map. Fishing leads the talk from the invitation to the
 * answer and hands over to Player::start_fishing. hook_a_creature, which Fishing itself does not
 * call, sets up the wild enemy and has the camera begin the battle.
 */
#include "battle/entry.h"
#include "data/game_state.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "foundation/chance.h"
#include "foundation/sound.h"
#include "overworld/camera.h"
#include "overworld/people.h"
#include "overworld/player.h"

namespace vorlani {
namespace {

constexpr int WARM_UP_TIME = 20;
constexpr int UI_NO_ROD = 233;
constexpr int BACKDROP_WATER = 6;

struct Rod {
    Item item;
    int ui_line;
    int level;
};
/// Weakest first.
constexpr Rod RODS[] = {{ITEM_ROD, 230, 8}, {ITEM_GOOD_ROD, 231, 17}, {ITEM_MASTER_ROD, 232, 34}};

// The second numbers are weights and add up to 25, so 24 bites 5 times in 25 and 69 once. The rod
// has no influence on them, only on the level.
constexpr Weighted CATCHES[] = {{24, 5}, {25, 2}, {43, 5}, {44, 2}, {69, 1}, {76, 3}, {77, 2}, {79, 3}, {80, 2}};

const Rod* weakest_rod() {
    for (const Rod& rod : RODS) {
        if (inv_hasitem(rod.item)) return &rod;
    }
    return nullptr;
}

int catch_level() {
    int level = RODS[0].level;
    for (const Rod& rod : RODS) {
        if (inv_hasitem(rod.item)) level = rod.level;
    }
    return level;
}

Pages invitation() {
    // Comes before the question of a rod, so a party that cannot fight gets this text with or
    // without one.
    if (!party_can_fight()) return {ui_text(UI_NO_FIGHTER)};
    const Rod* rod = weakest_rod();
    return {ui_text(rod ? rod->ui_line : UI_NO_ROD)};
}

}  // namespace

Fishing::Fishing() {
    sprite_index = spr_interaction;
    blocks_way = false;
}

void Fishing::on_create() {
    NpcBase::on_create();
    alarm[TIMER_WARM_UP] = WARM_UP_TIME;
}

void Fishing::update() {
    sort_against_player();
    if (!talkable || alarm_running(TIMER_WARM_UP)) return;
    if (addressed() && !game.surfing && !exists<BattleTransition>()) {
        converse();
    } else {
        toggle_answer();
    }
}

void Fishing::converse() {
    if (talking == TALK_IDLE) {
        // A rod may have been found since the room was entered.
        dialogue = invitation();
        sfx(snd_confirm_dialogue);
        return open_talk();
    }
    if (finish_typing()) return;

    // The same two conditions that invitation() checks: without a rod or a fighter the text simply
    // closes, and no answer is offered. Otherwise the answer appears set to Yes, and another press
    // starts the fishing.
    if (!weakest_rod() || !party_can_fight() || yesno == YESNO_NO) {
        close_talk();
    } else if (yesno == YESNO_NONE) {
        yesno = YESNO_YES;
    } else if (Player* player = first<Player>()) {
        talking = TALK_BATTLE_STARTED;
        yesno = YESNO_NONE;
        player->start_fishing();
    }
}

void hook_a_creature() {
    // The old enemy is cleared before the catch is added, and all of the battle's settings are
    // made before the camera starts its fade.
    RESET_ENEMY();
    ADD_WILD_ENEMY_MONSTER(*pick(CATCHES), catch_level());
    suspend_world_battle();
    game.trainer = false;
    game.battle_background = BACKDROP_WATER;
    sound_stop_all();
    if (Camera* camera = first<Camera>()) camera->start_battle();
}

}  // namespace vorlani
