#include "overworld/recovery.h"

#include <algorithm>

#include "data/areas.h"
#include "data/game_state.h"
#include "data/party.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr Point HOME{384, 48};
constexpr Point MOUNTAIN_HUT{416, 1216};
constexpr Point AFTER_FOURTH_BADGE{7904, 2400};

// Main story stages.
constexpr int STAGE_FIRST_BATTLE = 6;
constexpr int STAGE_MOUNTAIN_HUT = 20;
constexpr int STAGE_THIRD_BADGE = 22;
constexpr int STAGE_FACING_TSUKI = 31;
constexpr int STAGE_FOURTH_BADGE = 32;
constexpr int STAGE_FINALE = 36;

constexpr int TRAINER_FAYE = 45;
constexpr int TRAINER_TSUKI = 76;
/// Whoever has beaten these, and has come past the fourth badge, has earned all eight.
constexpr int OTHER_BADGE_HOLDERS[] = {TRAINER_FAYE, 80, 81, 82, 97};

constexpr int AREA_GADRIELS_DOMAIN = 73;
constexpr int MOST_ORBS = 4;
/// Saves from before this generation get a few clothes as a present.
constexpr int CURRENT_SAVE_GENERATION = 3;

/// Healing autosaves, so it waits for the first frame in which the player stands where the save should record them.
class HealOnArrival : public Entity {
public:
    HealOnArrival() { persistent = true; }

    void begin_update() override {
        set_area();
        HEAL_PARTY(false);
        destroy(*this);
    }
};

void start_at(Point place) {
    game.start_x = place.x;
    game.start_y = place.y;
}

void give_if_missing(int item) {
    if (!inv_hasitem(item)) inv_giveitem(item);
}

void release_the_fainted() {
    // From the back, because each release closes the party up.
    for (int row = PARTY_SIZE - 1; row >= 0; --row) {
        if (!game.monsters[row].empty() && !game.monsters[row].alive()) RMV_PLAYER_MONSTER(row);
    }
    if (game.game_over && ALIVE_MONSTER_COUNT() > 0) {
        CALL_UP_A_SURVIVOR();
        game.game_over = false;
        create<HealOnArrival>();
    }
}

void repair_bag() {
    if (game.quest[QUEST_MAIN] > STAGE_FIRST_BATTLE) give_if_missing(ITEM_RETURN_HOME);
    for (bag_slot& slot : game.inv) {
        if (slot.item == ITEM_RETURN_HOME) slot.count = 1;
        if (slot.item == ITEM_EXP_ORB) slot.count = std::min(slot.count, MOST_ORBS);
    }
    if (game.CONTACT < CURRENT_SAVE_GENERATION) {
        give_if_missing(ITEM_XER_UNIFORM);
        give_if_missing(ITEM_LAST_HAT);
    }
}

void repair_badges() {
    if (game.quest[QUEST_MAIN] <= STAGE_FOURTH_BADGE) return;
    const bool beat_all = std::ranges::all_of(OTHER_BADGE_HOLDERS, [](int key) { return game.trainers[key] > 0; });
    game.badges = std::max(game.badges, beat_all ? 8 : 4);
}

void repair_main_stage() {
    int& stage = game.quest[QUEST_MAIN];
    if (stage == STAGE_FACING_TSUKI && game.trainers[TRAINER_TSUKI] > 0 && current_room() == rm_worldmap) {
        start_at(AFTER_FOURTH_BADGE);
        stage = STAGE_FOURTH_BADGE;
    }
    if (stage > STORY_SECOND_REGION) stage = STAGE_FINALE;
    if (stage >= STORY_ENDED) game.beat_the_game = true;
    if (game.area >= AREA_SECOND_REGION) game.alt_region = true;

    if (game.beat_the_game && game.area != AREA_GADRIELS_DOMAIN) {
        if (stage < STORY_ENDED) {
            stage = STORY_ENDED;
            QUEST_BANNER();
        }
        if (game.alt_region) stage = STORY_SECOND_REGION;
    }

    // Faye was met before her time, so the story goes back to the way down to her.
    if (game.trainers[TRAINER_FAYE] != 0 && stage < STAGE_THIRD_BADGE) {
        game.trainers[TRAINER_FAYE] = 0;
        stage = STAGE_MOUNTAIN_HUT;
        start_at(MOUNTAIN_HUT);
        room_goto(rm_houses);
    }
}

}  // namespace

void repair_story_state() {
    if (game.last_quest_seen == NONE) game.last_quest_seen = game.quest[QUEST_MAIN];
    if (game.game_mode == GAME_MODE_LOST_MONSTERS) release_the_fainted();
    repair_bag();
    repair_badges();
    repair_main_stage();
}

void return_home() {
    start_at(HOME);
    game.hovercraft = false;
    game.surfing = false;
    game.interacting = false;
    create<HealOnArrival>();
    room_goto(rm_houses);
}

}  // namespace vorlani
