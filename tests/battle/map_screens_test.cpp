/*
 * Plays battles on the real world map, with the real move table, and takes a picture at the
 * moments worth looking at. The constructor puts the player on the route with one creature and
 * lets the map run for 30 frames. The tests then start a battle, press keys and call look, which
 * waits, saves a picture and checks for a text. The waits are counted in frames, so a change to
 * the battle's timing can move a picture to another moment.
 */
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/entry.h"
#include "data/game_state.h"
#include "data/globals.h"
#include "data/new_monsters.h"
#include "foundation/edition.h"
#include "foundation/sprites.h"
#include "overworld/camera.h"
#include "overworld/creatures.h"
#include "rooms/map_room.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "support/runtime_fixture.h"

// Battles that begin on the real map. Their pictures are left in build/screenshots/, to be looked at.

namespace vorlani {
namespace {

constexpr Point ON_ROUTE_01{171 * TILE, 196 * TILE};
constexpr int BOO = 2, SWIPE = 4;

class BattleMapScreens : public RuntimeFixture {
protected:
    BattleMapScreens() {
        launch({.launch = [] { create<Globals>(0, 0); },
                .build_room =
                    [](Room room) {
                        if (room == rm_battle) {
                            create<Battle>(0, 0);
                        } else {
                            build_map_room(room);
                        }
                    }});
        // Only the handheld edition offers battles on the map.
        edition = {.PC = false, .HANDHELD_PORT = true};
        ADD_PLAYER_MONSTER(0, 9);
        game.monsters[0].moves[0] = full_slot(SWIPE);
        game.quest[QUEST_MAIN] = 10;
        game.start_x = ON_ROUTE_01.x;
        game.start_y = ON_ROUTE_01.y;
        room_goto(rm_worldmap);
        step(30);
    }

    // The picture is taken before the text is checked, so it is there for a failed check too. An
    // empty expected_text skips the check.
    void look(const std::string& name, std::string_view expected_text, int after_frames) {
        step(after_frames);
        screenshot("battle_map_" + name);
        EXPECT_TRUE(expected_text.empty() || drew_text(expected_text)) << name;
    }

    // Asks the Monster nearest to a point three tiles left of the player, where the enemy stands.
    // One must exist, since the result is used without a test for null.
    static bool enemy_figure_shown() { return nearest<Monster>(game.px - 3 * TILE, game.py)->visible; }
};

TEST_F(BattleMapScreens, EveryTransitionLastsUntilTheBattleBegins) {
    for (Sprite animation : {Sprite{"spr_battle_transition"}, spr_battle_transition_bite, spr_battle_transition_leaves,
                             spr_battle_transition_rangers, spr_battle_transition_xers}) {
        encounter_start();
        // Replaces whichever animation the encounter began with, so that each in the list gets its
        // turn.
        first<BattleTransition>()->sprite_index = animation;
        look(std::string(animation.name()), "", 30);
        ASSERT_TRUE(step_until([] { return exists<Battle>(); }));
        // The animation must still be set when the battle appears, or the map would show through
        // between them, and must be gone ten frames later.
        EXPECT_TRUE(first<BattleTransition>()->sprite_index) << animation.name();
        step(10);
        EXPECT_FALSE(first<BattleTransition>()->sprite_index) << animation.name();

        // Clears the old transition, since first would otherwise be able to find it again in the
        // next round.
        destroy<BattleTransition>();
        room_goto(rm_worldmap);
        step(30);
    }
}

TEST_F(BattleMapScreens, Wild) {
    game.world_battle = true;
    game.inv = {};
    inv_giveitem(ITEM_SURE_CAPTAL);
    encounter_start();
    // The battle has to outlast this move, because the captal is thrown on a later turn.
    game.monsters[0].moves[0] = full_slot(BOO);
    look("wild_command", "What will", 120);
    press_key(KEY_ENTER);
    look("wild_moves", "Mana", 2);
    press_key(KEY_ENTER);
    look("wild_first_move", "used", 106);
    ASSERT_TRUE(step_until([] { return first<Battle>()->menu == BATTLE_COMMAND; }, 5000));
    first<Battle>()->command = COMMAND_CATCH;
    press_key(KEY_ENTER);
    look("wild_captals", "Throw", 2);
    EXPECT_TRUE(enemy_figure_shown());
    press_key(KEY_ENTER);
    look("wild_caught", "catch", 30);
    EXPECT_FALSE(enemy_figure_shown());
}

TEST_F(BattleMapScreens, Trainer) {
    game.world_battle = game.trainer = true;
    game.trainer_img = 12;
    game.trainer_end_msg = "Well fought!";
    ADD_WILD_ENEMY_MONSTER(3, 1);
    // With one point of health left, the first hit of SWIPE decides the battle.
    game.eparty[0].hp = 1;
    // The opponent was put in place by hand above, so the camera starts the battle directly,
    // without encounter_start.
    first<Camera>()->start_battle();
    look("trainer_command", "What will", 150);
    EXPECT_FALSE(drew_text("Route 01")) << "the area's banner would cover a plate";
    press_key(KEY_DOWN);
    look("trainer_cards", "Party", 2);
    press_key(KEY_ENTER);
    look("trainer_party", "", 5);
    press_key(KEY_BACKSPACE);
    first<Battle>()->command = COMMAND_FIGHT;
    press_key(KEY_ENTER);
    press_key(KEY_ENTER);
    ASSERT_TRUE(step_until([] { return first<Battle>()->menu == BATTLE_WON_TRAINER; }, 5000));
    look("trainer_beaten", "Well fought", 60);
    EXPECT_FALSE(enemy_figure_shown());
}

}  // namespace
}  // namespace vorlani
