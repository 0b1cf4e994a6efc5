/*
 * Plays battles that begin on the world map, then checks where the player ends up and what the
 * save holds. The constructor puts the player on the map and saves there before a test picks the
 * two sides. Two of the tests then call reload() and compare the loaded values.
 */
#include "frontend/saving.h"

#include "battle/battle_fixture.h"
#include "data/neighbours.h"
#include "game.h"

// Battles in the real world, and what their autosaves hold.

namespace vorlani {
namespace {

class BattleSaves : public BattleFixture {
protected:
    BattleSaves() {
        launch(game_hooks());
        step(5);
        use_plain_moves();
        game.quest[QUEST_MAIN] = 20;
        game.monsters[0] = creature(0, 5, {TAP});
        game.world_battle = true;
        game.start_x = GRASS.x;
        game.start_y = GRASS.y;
        room_goto(rm_worldmap);
        step(30);
        // ASSERT_TRUE returns from its function and cannot be used in a constructor, so a failed
        // save is recorded and the test goes on.
        EXPECT_TRUE(save());
    }

    void reload() {
        launch(game_hooks());
        step(5);
        // A failed assertion leaves only this helper, and the calling test still runs its
        // remaining checks.
        ASSERT_TRUE(load());
    }

    static constexpr Point GRASS{2704, 3392};
};

TEST_F(BattleSaves, ADefeatOnTheMapIsSavedAtTheRestPoint) {
    game.eparty[0] = creature(9, 60, {SMASH});
    game.interacting = true;
    create<WorldBattlePoints>(GRASS.x, GRASS.y);
    create<BattleTransition>(GRASS.x, GRASS.y);
    reach(BATTLE_COMMAND);
    step(30);
    EXPECT_EQ(player_entity()->x, GRASS.x + 2 * TILE);
    choose(COMMAND_FIGHT);
    screenshot("battle_on_map");
    finish();
    EXPECT_EQ(current_room(), rm_houses);

    reload();
    EXPECT_EQ(game.curr_rm, rm_houses);
    EXPECT_EQ((Point{game.start_x, game.start_y}), (Point{game.nurse_x, game.nurse_y}));
}

TEST_F(BattleSaves, AWinOnTheMapPutsThePlayerBack) {
    game.monsters[0] = creature(2, 100, {SMASH});
    game.eparty[0] = creature(9, 2, {TAP});
    game.interacting = true;
    // The points lie one tile right of and below the transition, so ending exactly on GRASS shows
    // that the player was moved back.
    create<WorldBattlePoints>(GRASS.x + TILE, GRASS.y + TILE);
    create<BattleTransition>(GRASS.x, GRASS.y);
    reach(BATTLE_COMMAND);
    finish();
    EXPECT_EQ((Point{player_entity()->x, player_entity()->y}), GRASS);
}

TEST_F(BattleSaves, AShareCodeBattleLeavesNoTraceInTheSave) {
    game.monsters[0] = creature(2, 100, {SMASH});
    game.eparty[0] = creature(9, 2, {TAP});
    game.trainer = game.obc_battle_active = true;
    game.trainer_battling = TRAINER_SLOT_SHARE_CODE;
    game.obc_prev_bg = 3;
    // Background 22 is for this battle alone; after the reload the value must be 3 again, as noted
    // in obc_prev_bg.
    game.battle_background = 22;
    suspend_world_battle();
    begin();
    finish();

    reload();
    EXPECT_GT(game.moni, 500) << "this is the autosave";
    EXPECT_TRUE(game.world_battle);
    EXPECT_EQ(game.battle_background, 3);
}

TEST_F(BattleSaves, AResetOnTheWayIntoABattleStaysOnTheTitle) {
    create<BattleTransition>(GRASS.x, GRASS.y);
    step(10);
    // The first pass holds all five keys for one frame, the second lets them go.
    for (bool down : {true, false}) {
        for (int key : {'Q', 'W', 'E', 'R', ' '}) set_key(key, down);
        step();
    }
    step(120);
    EXPECT_EQ(current_room(), rm_title);
}

}  // namespace
}  // namespace vorlani
