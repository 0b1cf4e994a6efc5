/*
 * Enters rooms of the game at a chosen story stage and checks which entities stand at exact
 * places. Each test sets up inventory or trainer state, enters through the shared fixture, and
 * then looks for one kind of entity.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/game_state.h"
#include "data/globals.h"
#include "overworld/creatures.h"
#include "overworld/terrain.h"
#include "rooms/map_room.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "scenes/trigger.h"
#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

constexpr Point VAULT_FLOOR{896, 1968}, VAULT_DOOR{864, 1936};
constexpr Point BEFORE_THE_WHEEL{3104, 1328};

class TenshouTowerTest : public RuntimeFixture {
public:
    TenshouTowerTest() {
        launch({.launch = [] { create<Globals>(0, 0); }, .build_room = build_map_room});
    }

    void enter(Room room, Point start, int stage) {
        // The stage and the start point are written before room_goto, so they are in place when
        // the room is entered.
        game.quest[QUEST_MAIN] = stage;
        game.start_x = start.x;
        game.start_y = start.y;
        room_goto(room);
        step(15);
    }

    template <class Kind>
    static bool stands_at(Point place) {
        // The match is exact on both coordinates, and sleeping entities count too.
        return std::ranges::any_of(all_even_asleep<Kind>(),
                                   [&](const Kind* thing) { return thing->x == place.x && thing->y == place.y; });
    }
};

TEST_F(TenshouTowerTest, TheVaultOpensToTheLastKeyWithoutANewVisit) {
    for (int key : {ITEM_VAULT_KEY_1, ITEM_VAULT_KEY_2, ITEM_VAULT_KEY_3}) inv_giveitem(key);
    enter(rm_houses, VAULT_FLOOR, 28);
    EXPECT_TRUE(stands_at<PathBlocker>(VAULT_DOOR));
    inv_giveitem(ITEM_VAULT_KEY_4);
    step(2);
    EXPECT_FALSE(stands_at<PathBlocker>(VAULT_DOOR));

    // All four keys have been given by now, yet at stage 31 the door is blocked again.
    enter(rm_houses, VAULT_FLOOR, 31);
    EXPECT_TRUE(stands_at<PathBlocker>(VAULT_DOOR));
}

TEST_F(TenshouTowerTest, RescuingAGuardsVorlaniDoesNotStopTheStory) {
    game.trainers[60] = TRAINER_REFUSES;
    enter(rm_caves, BEFORE_THE_WHEEL, 25);
    EXPECT_TRUE(stands_at<CutsceneTrigger>({BEFORE_THE_WHEEL.x + TILE, BEFORE_THE_WHEEL.y}));
}

}  // namespace
}  // namespace vorlani
