/*
 * Checks who and what one map room shows for a given state of the story. The tests write that
 * state into game and then enter the room, because people and creatures are put in place on entry
 * and a later change shows only after entering again. The lookups find them by key or by exact
 * position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/game_state.h"
#include "data/globals.h"
#include "data/new_monsters.h"
#include "overworld/creatures.h"
#include "overworld/people.h"
#include "rooms/map_room.h"
#include "runtime/entities.h"
#include "runtime/room.h"
#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

constexpr Point FERRY_PIER{1632, 2144}, THIRD_STARTER{1008, 384};
constexpr Point FIRST_NEST{192, 128}, BEFORE_THE_FIRST_NEST{192, 160};
constexpr int KOI = 131, SELA = 162;

class NuuTest : public RuntimeFixture {
public:
    NuuTest() {
        launch({.launch = [] { create<Globals>(0, 0); }, .build_room = build_map_room});
    }

    // The start must be set before the room changes. The 15 frames let the change happen and the
    // room fill.
    void enter(Point start) {
        game.start_x = start.x;
        game.start_y = start.y;
        room_goto(rm_worldmap_1);
        step(15);
    }

    /// Null when nobody has that key.
    template <class Kind>
    static const Kind* speaker(int key) {
        for (const Kind* person : all_even_asleep<Kind>()) {
            if (person->my_message_key == key) return person;
        }
        return nullptr;
    }

    static int species_shown_at(Point place) {
        for (const Monster* figure : all_even_asleep<Monster>()) {
            if (figure->x == place.x && figure->y == place.y) return static_cast<int>(figure->image_index);
        }
        return NONE;
    }
};

TEST_F(NuuTest, KoisAceAndTheHiddenStarterGoByTheStartersCaught) {
    // The ace follows the lowest starter caught: 0 gives 8, 3 gives 2 and 6 gives 5. With two
    // caught, the hidden figure is the third starter.
    const struct {
        std::vector<int> caught;
        int ace, hidden;
    } cases[] = {{{0}, 8, 6}, {{3}, 2, 0}, {{6}, 5, 3}, {{0, 3}, 8, 6}, {{3, 6}, 2, 0}, {{0, 6}, 8, 3}};
    for (const auto& [caught, ace, hidden] : cases) {
        game.capture_data = nothing_seen();
        for (int species : caught) game.capture_data[species] = CAPTURE_CAUGHT;
        enter(FERRY_PIER);
        EXPECT_EQ(speaker<Trainer>(KOI)->my_team[4].species, ace);
        EXPECT_EQ(species_shown_at(THIRD_STARTER), hidden);
    }
}

TEST_F(NuuTest, RobbingAChampionStillClearsTheRoad) {
    const std::pair<int, int> spectators[] = {{136, 300}, {146, 301}, {149, 302}, {154, 304}, {158, 305}};
    enter(FERRY_PIER);
    for (const auto& [champion, spectator] : spectators) {
        EXPECT_TRUE(speaker<Npc>(spectator)) << champion;
        // A refusal is not a win, yet it must send the spectator away at the next entry.
        game.trainers[champion] = TRAINER_REFUSES;
        enter(FERRY_PIER);
        EXPECT_FALSE(speaker<Npc>(spectator)) << champion;
    }
}

TEST_F(NuuTest, TheNurseryGivesAgainAtEveryVisit) {
    ADD_PLAYER_MONSTER(9, 50);
    game.trainers[SELA] = 1;
    for (int visit = 1; visit <= 2; ++visit) {
        enter(BEFORE_THE_FIRST_NEST);
        // Walks up towards the nest, one tile above the start.
        hold_key(KEY_UP, 20);
        for (int page = 0; page < 10; ++page) {
            step(30);
            press_key(KEY_ENTER);
        }
        // The player's own creature is species 9, so only gifts are counted: one after the first
        // visit and two after the second.
        EXPECT_EQ(std::ranges::count(game.monsters, 0, &monster_record::species), visit);
        EXPECT_EQ(species_shown_at(FIRST_NEST), NONE);
    }
}

}  // namespace
}  // namespace vorlani
