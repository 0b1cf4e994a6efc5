/*
 * Checks the rules that pick an enemy's move, move a menu cursor and fill the bag. The enemy's
 * choice is partly random, so `moves_used` repeats it and compares the set of moves seen. The
 * cursor and bag tests instead work on exact steps through the fixture's keys and the shared
 * `game.inv`.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/battle_rules.h"
#include "data/cursor.h"
#include "support/game_fixture.h"

namespace vorlani {
namespace {

using testing::UnorderedElementsAre;

constexpr int ATTACK = 6, BOOST = 1, PROTECT = 7, HEAL = 19, CURE = 8, HEAL_AND_CURE = 101;

class EnemyChoices : public GameFixture {
protected:
    enemy_record enemy{.species = 0, .level = 40};
    PerStage<int> stages{};

    // The moves chosen at least once in 200 rounds. If four moves were equally likely, the chance
    // of missing one would be below 1 in 10^24. Health is a fraction of the maximum and is set
    // anew on each call, while the enemy's status and `stages` carry over.
    std::set<int> moves_used(const std::array<int, MOVE_SLOTS>& moves, double health = 1) {
        enemy.hp = max_hp(enemy) * health;
        for (int slot = 0; slot < MOVE_SLOTS; ++slot) enemy.moves[slot] = full_slot(moves[slot]);
        std::set<int> used;
        for (int round = 0; round < 200; ++round) used.insert(CHOOSE_ENEMY_ATTACK(enemy, stages).move);
        return used;
    }
};

TEST_F(EnemyChoices, AHealthyEnemyDoesNotHealUnlessThatCuresIt) {
    const std::array moves{ATTACK, HEAL, CURE, HEAL_AND_CURE};
    // The limit lies between 0.79 and 0.81 of full health.
    EXPECT_THAT(moves_used(moves, 0.81), UnorderedElementsAre(ATTACK));
    EXPECT_EQ(moves_used(moves, 0.79).size(), 4u);
    enemy.status = STATUS_BURN;
    // Health is full again, so plain HEAL stays out, but HEAL_AND_CURE is worth using against the
    // burn.
    EXPECT_THAT(moves_used(moves), UnorderedElementsAre(ATTACK, HEAL_AND_CURE));
    game.game_difficulty = DIFFICULTY_EASY;
    EXPECT_EQ(moves_used(moves).size(), 4u);
}

TEST_F(EnemyChoices, FiveBoostsAreEnoughAndMoveZeroIsTheLastResort) {
    // Only raised stages count: 2 + 2 is 4, and the -6 takes nothing off. Accuracy then brings the
    // sum to 5, and BOOST drops out.
    stages = {2, 2, -6};
    EXPECT_THAT(moves_used({BOOST, PROTECT, NONE, NONE}), UnorderedElementsAre(BOOST, PROTECT));
    stages[STAGE_ACCURACY] = 1;
    EXPECT_THAT(moves_used({BOOST, PROTECT, NONE, NONE}), UnorderedElementsAre(PROTECT));
    // No slot is left to choose, so move 0 is used although the enemy doesn't have it.
    EXPECT_THAT(moves_used({BOOST, NONE, NONE, NONE}), UnorderedElementsAre(0));
}

using Rules = GameFixture;

TEST_F(Rules, CursorsStopAtTheEdges) {
    const struct {
        int key, from, in_list, in_grid;
    } cases[] = {{KEY_UP, 0, 0, 0},   {KEY_UP, 3, 2, 1},   {KEY_DOWN, 1, 2, 3},  {KEY_DOWN, 3, 3, 3},
                 {KEY_LEFT, 2, 2, 2}, {KEY_LEFT, 1, 1, 0}, {KEY_RIGHT, 1, 1, 1}, {KEY_RIGHT, 2, 2, 3}};
    for (const auto& test : cases) {
        set_key(test.key, true);
        step();
        EXPECT_EQ(GET_VERTICAL_INPUTS(test.from), test.in_list) << test.key << " from " << test.from;
        EXPECT_EQ(GET_VERTICAL_INPUTS_2x2(test.from), test.in_grid) << test.key << " from " << test.from;
        // The key is let go for a frame so that the next case starts with a new press.
        set_key(test.key, false);
        step();
    }
}

TEST_F(Rules, TheBagFillsItsHolesButStacksFirst) {
    for (int i = 0; i < 5; ++i) inv_spenditem(ITEM_CAPTAL);
    EXPECT_FALSE(inv_hasitem(ITEM_CAPTAL));
    // Spending an item that is no longer there has to be harmless.
    inv_spenditem(ITEM_CAPTAL);
    // These join the 3 already in the bag and make 5, so the hole in slot 0 stays open for the
    // rod.
    inv_giveitem(ITEM_HEAL_50, 2);
    EXPECT_EQ(game.inv[0], bag_slot{});
    EXPECT_EQ(inv_count(ITEM_HEAL_50), 5);
    inv_giveitem(ITEM_ROD);
    EXPECT_EQ(game.inv[0], (bag_slot{ITEM_ROD, 1}));

    game.inv.fill({ITEM_ROD, 1});
    inv_giveitem(ITEM_DEVICE);
    EXPECT_FALSE(inv_hasitem(ITEM_DEVICE));
}

}  // namespace
}  // namespace vorlani
