#pragma once

#include <algorithm>
#include <vector>

#include "battle/battle.h"
#include "battle/entry.h"
#include "data/game_state.h"
#include "data/globals.h"
#include "data/moves.h"
#include "data/new_monsters.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "support/runtime_fixture.h"

namespace vorlani {

// Rows of the move table that the fixture rewrites, so that no test depends on the game's balance.
constexpr int TAP = 0, SMASH = 1, IDLE = 2, CUSTOM = 3;

/// A game with empty rooms, in which battles can be set up and played with the keys.
class BattleFixture : public RuntimeFixture {
public:
    BattleFixture() {
        launch({.launch =
                    [] {
                        create<Globals>(0, 0);
                        room_goto(rm_caves);
                    },
                .build_room =
                    [](Room room) {
                        if (room == rm_battle) create<Battle>(0, 0);
                    }});
        step();
        game.curr_rm = rm_caves;
        game.inv = {};
    }
    ~BattleFixture() override { init_moves_data(); }

    /// Moves that never miss: one that deals a single point, one that fells anything, and two that do nothing.
    static void use_plain_moves() {
        movedex[TAP] = {.power = 1, .uses = 30, .fixed_damage = true};
        movedex[SMASH] = {.power = 9999, .uses = 30, .fixed_damage = true};
        movedex[IDLE] = movedex[CUSTOM] = {.category = CATEGORY_SUPPORT, .uses = 30};
    }

    static monster_record creature(int species, int level, const std::vector<int>& moves) {
        monster_record mon{.species = species, .level = level};
        std::ranges::transform(moves, mon.moves.begin(), full_slot);
        mon.hp = max_hp(mon);
        return mon;
    }

    static Battle& battle() { return *first<Battle>(); }

    /// Enters the battle room with whatever `game` holds.
    void enter() {
        room_goto(rm_battle);
        step();
    }
    void begin() {
        enter();
        reach(BATTLE_COMMAND);
    }
    void reach(BattleState state) {
        ASSERT_TRUE(step_until([&] { return exists<Battle>() && battle().menu == state; }, 5000)) << state;
    }
    void reach_line(std::string_view part) {
        const auto shown = [&] { return battle().battle_msg.shown().find(part) != std::string::npos; };
        ASSERT_TRUE(step_until(shown, 5000)) << part;
    }
    void confirm() { press_key(KEY_ENTER); }
    void choose(Command command) {
        battle().command = command;
        confirm();
    }
    void use_move(int slot = 0) {
        choose(COMMAND_FIGHT);
        battle().move_cursor() = slot;
        confirm();
    }
    /// Confirms whatever is asked until the battle is gone and the map is back.
    void finish() {
        for (int presses = 0; presses < 3000 && exists<Battle>(); ++presses) confirm();
        ASSERT_FALSE(exists<Battle>());
        ASSERT_TRUE(step_until([] { return !exists<BattleExit>(); }));
    }
};

}  // namespace vorlani
