/*
 * Gives tests a running game with as little in it as possible: a Globals object, a square room
 * with a player, and a battle room that holds a Battle and no player. Tests fill the party, open a
 * screen through a function or a terminal, and steer it with strings of letters. The helpers work
 * on the global game state and on whatever objects the current room has.
 */
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "data/game_state.h"
#include "data/globals.h"
#include "data/new_monsters.h"
#include "data/party.h"
#include "overworld/neighbours.h"
#include "overworld/player.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "support/runtime_fixture.h"

namespace vorlani {

/// A player in a bare room, from which screens can be opened and battles fought.
class CreatureScreensFixture : public RuntimeFixture {
public:
    CreatureScreensFixture() {
        launch({.launch = [] { create<Globals>(0, 0); },
                .build_room =
                    [](Room room) {
                        // The cast to void lets the lambda leave early in one statement, so the
                        // battle room gets no Player.
                        if (room == rm_battle) return void(create<Battle>(0, 0));
                        room_layout().size = {1024, 1024};
                        create<Player>(0, 0);
                    }});
        room_goto(rm_houses);
        step(25);
    }

    /// One letter a key: u, d, l and r for the directions, then confirm, back and menu. Blanks are for the reader.
    void keys(std::string_view letters) {
        static const std::map<char, int> KEYS{{'u', KEY_UP},    {'d', KEY_DOWN}, {'l', KEY_LEFT},  {'r', KEY_RIGHT},
                                              {'c', KEY_ENTER}, {'b', 'Q'},      {'m', KEY_ESCAPE}};
        for (const char letter : letters) {
            // An unknown letter makes at() throw, so a typing mistake fails the test instead of
            // being skipped.
            if (letter != ' ') press_key(KEYS.at(letter));
        }
    }

    static void give_party(const std::vector<int>& species, int level = 20) {
        // Adds to the party that is there, so calling it twice joins both lists.
        for (const int one : species) ADD_PLAYER_MONSTER(one, level, false, VARIANT_NORMAL);
    }
    static std::vector<int> party_species() {
        std::vector<int> species;
        for (const monster_record& mon : party()) {
            if (!mon.empty()) species.push_back(mon.species);
        }
        return species;
    }

    // Needs a room with a player, so it cannot be used during a battle.
    static void use_terminal(CodeCenter center) { open_code_center(*first<Player>(), center); }

    static Battle& battle() { return *first<Battle>(); }
    void wait_for_battle(BattleState state = BATTLE_COMMAND) {
        // Gives up after 3000 steps. The failure ends this helper but not the calling test.
        ASSERT_TRUE(step_until([=] { return exists<Battle>() && battle().menu == state; }, 3000));
    }
    void meet_wild_creature() {
        ADD_WILD_ENEMY_MONSTER(1, 2);
        // Goes straight to the battle room without a transition, so the enemy must already be set
        // up.
        room_goto(rm_battle);
        wait_for_battle();
    }
};

}  // namespace vorlani
