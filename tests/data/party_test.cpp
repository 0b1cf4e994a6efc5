/*
 * Follows creatures through the rows of `game.monsters`, where the first PARTY_SIZE rows are the
 * party and the later ones the storage, with `game.flight_mon` as one more place outside both. The
 * tests set up rows with `put`, call one operation and read the party back with `lineup`. They
 * check that creatures keep their order and that neither gaps nor duplicates appear. Gifts,
 * catches and trainers' teams are covered as the ways in which new creatures come into being.
 */
#include "data/party.h"

#include <gmock/gmock.h>

#include "data/new_monsters.h"
#include "foundation/sound.h"
#include "runtime/room.h"
#include "support/game_fixture.h"

namespace vorlani {
namespace {

using testing::ElementsAre;

class Party : public GameFixture {
protected:
    // Replaces the whole row, so a status, moves or owner set earlier are gone afterwards.
    static void put(int row, int species, double hp = 10) {
        game.monsters[row] = {.species = species, .level = 5, .hp = hp};
    }

    // The party's species in order. Empty rows at the end are cut off, but a gap further up stays
    // visible as NONE, so a party that failed to close up doesn't match.
    static std::vector<int> lineup() {
        std::vector<int> species;
        for (const monster_record& mon : party()) species.push_back(mon.species);
        while (!species.empty() && species.back() == NONE) species.pop_back();
        return species;
    }
};

TEST_F(Party, ClosesUpAfterAReleaseButKeepsALoneLead) {
    put(0, 10);
    put(2, 11);
    put(5, 12);
    put(8, 13);
    // Rows 0, 2 and 5 move up to 0, 1 and 2. Row 8 is storage and keeps its creature.
    COLLAPSE_PARTY();
    EXPECT_THAT(lineup(), ElementsAre(10, 11, 12));
    RMV_PLAYER_MONSTER(1);
    EXPECT_THAT(lineup(), ElementsAre(10, 12));
    // The first call takes 10 from the lead. The second finds 12 alone and leaves it there.
    RMV_PLAYER_MONSTER();
    RMV_PLAYER_MONSTER();
    EXPECT_THAT(lineup(), ElementsAre(12));
    EXPECT_EQ(game.monsters[8].species, 13);
}

TEST_F(Party, SurvivorsComeFromThePartyThenTheStorageThenTheSky) {
    put(0, 1, 0);
    put(1, 2);
    put(2, 3, 0);
    put(3, 4);
    put(7, 5, 0);
    put(10, 6);
    put(40, 7);
    game.flight_mon = {.species = 16, .level = 5, .hp = 1};
    // Species 2, 4, 6, 7 and the flying 16 have health left; 1, 3 and 5 have none.
    EXPECT_EQ(ALIVE_MONSTER_COUNT(), 5);

    for (const std::vector<int>& expected : {std::vector{2, 4}, {6}, {7}, {16}}) {
        EXPECT_TRUE(CALL_UP_A_SURVIVOR());
        EXPECT_EQ(lineup(), expected);
        // Knocking out the party that was just called up forces the next round to look one source
        // further.
        for (monster_record& mon : party()) mon.hp = 0;
    }
    EXPECT_FALSE(CALL_UP_A_SURVIVOR());
    EXPECT_EQ(party_count(), 0);
    EXPECT_TRUE(game.flight_mon.empty());
    EXPECT_EQ(game.monsters[7].species, 5);
}

TEST_F(Party, HealingRestoresThePartyOnlyAndRepairsItsMoves) {
    // Species 0 is a real species; an empty row holds NONE instead.
    put(0, 0, 0);
    put(1, 6, 1);
    put(6, 3, 1);
    game.monsters[0].status = STATUS_BURN;
    // Move 0 is known and gets its uses back, from 1 to 35. There is no move 500, so that slot is
    // emptied.
    game.monsters[0].moves = {{{0, 1}, {500, 3}}};
    game.quest[QUEST_MAIN] = 37;
    game.px = 32;
    HEAL_PARTY(false, true);

    EXPECT_EQ(game.monsters[0].hp, max_hp(game.monsters[0]));
    EXPECT_EQ(game.monsters[0].status, STATUS_NONE);
    EXPECT_THAT(game.monsters[0].moves, ElementsAre(MoveSlot{0, 35}, MoveSlot{}, MoveSlot{}, MoveSlot{}));
    // `put` gave this creature no moves, so any uses it has now come from moves the healing dealt
    // it.
    EXPECT_GT(TOTAL_MANA(game.monsters[1]), 0);
    EXPECT_EQ(game.monsters[6].hp, 1);
    EXPECT_EQ(game.quest[QUEST_MAIN], 36);
    EXPECT_NE(game.nurse_x, 32);
    EXPECT_FALSE(sound_is_playing(snd_heal_party));

    // With the first argument true, the healing also records the place and quiets the music:
    // nurse_x takes the 32 of px, which the call before left alone.
    HEAL_PARTY(true, true);
    EXPECT_EQ(game.nurse_x, 32);
    EXPECT_EQ(game.nurse_room, current_room());
    EXPECT_EQ(sound_gain(sound_state.BGM), 0);
}

TEST_F(Party, CarryingNeverLosesOrCopiesACreature) {
    put(0, 1);
    put(1, 2);
    put(2, 3);
    put(6, 4);
    Carry carry;
    carry.SELECT(0);
    // A second SELECT doesn't replace the first, so SWITCH(2) exchanges rows 0 and 2 and turns 1,
    // 2, 3 into 3, 2, 1.
    carry.SELECT(1);
    carry.SWITCH(2);
    EXPECT_THAT(lineup(), ElementsAre(3, 2, 1));
    carry.SELECT(1);
    carry.SWITCH(1);
    EXPECT_THAT(lineup(), ElementsAre(3, 2, 1));
    EXPECT_FALSE(carry.active());

    carry.PICKUP(0);
    // Row 6 is taken by species 4. Species 3 is put down there and 4 is picked up in its place, so
    // the carrying goes on until 4 lands on an empty row. The party then closes up behind it.
    carry.DROP(6);
    EXPECT_EQ(game.monsters[6].species, 3);
    ASSERT_TRUE(carry.active());
    carry.DROP(5);
    EXPECT_THAT(lineup(), ElementsAre(2, 1, 4));
    EXPECT_FALSE(carry.active());
}

TEST_F(Party, TheFlyingPartnerLeavesAndComesBack) {
    put(0, 16);
    // The only creature in the party can't be sent off.
    SET_FLIGHT_PARTNER();
    EXPECT_TRUE(game.flight_mon.empty());

    put(1, 0);
    put(2, 22);
    SET_FLIGHT_PARTNER();
    // With 16 already away, a second call changes nothing. On its return 16 joins at the end and
    // not in its old first row.
    SET_FLIGHT_PARTNER();
    EXPECT_THAT(lineup(), ElementsAre(0, 22));
    REMOVE_FLIGHT_PARTNER();
    EXPECT_THAT(lineup(), ElementsAre(0, 22, 16));
    EXPECT_TRUE(game.flight_mon.empty());
}

TEST_F(Party, AGiftArrivesHealthyWithMovesOfItsLevel) {
    // The gift's values vary from draw to draw, so fifty are checked against their ranges. Each
    // one takes the next free row, which is why `gift` serves as the row too, past the party and
    // into the storage.
    for (int gift = 0; gift < 50; ++gift) {
        ADD_PLAYER_MONSTER(0, 5);
        const monster_record& mon = game.monsters[gift];
        EXPECT_EQ(mon.hp, max_hp(mon));
        EXPECT_TRUE(mon.experience >= 4 && mon.experience <= 124);
        EXPECT_TRUE(affinity_total(mon) >= 20 && affinity_total(mon) <= 50);
        // What species 0 has learned by level 5: 42@1, 2@1, 36@3 and 3@5.
        EXPECT_THAT(mon.moves, testing::UnorderedElementsAre(full_slot(42), full_slot(2), full_slot(36), full_slot(3)));
        EXPECT_EQ(mon.first_owner, "Sela");
    }
    EXPECT_EQ(GET_CAP_DATA(0), CAPTURE_CAUGHT);
}

TEST_F(Party, AGiftMayHaveAFixedColourAndMovesAndNeedsARow) {
    // The third argument sends the gift to row 6, the first row of the storage, although the party
    // is empty.
    ADD_PLAYER_MONSTER(12, 5, true, 4, {0, 18, 28});
    EXPECT_EQ(game.monsters[6].variant, 4);
    EXPECT_THAT(game.monsters[6].moves, ElementsAre(MoveSlot{0, 35}, MoveSlot{18, 35}, MoveSlot{28, 25}, MoveSlot{}));

    for (int row = 0; row < MONSTER_ROWS; ++row) put(row, 1);
    ADD_PLAYER_MONSTER(20, 5);
    // With no free row a gift leaves no trace in the capture data, while a catch counts as caught
    // even though it returns NONE.
    EXPECT_EQ(GET_CAP_DATA(20), CAPTURE_UNSEEN);
    EXPECT_EQ(CATCH_WILD_MONSTER({.species = 20, .level = 3}, ITEM_CAPTAL), NONE);
    EXPECT_EQ(GET_CAP_DATA(20), CAPTURE_CAUGHT);
}

TEST_F(Party, ACatchKeepsItsStatusUnlessTheHealingCaptalBringsItToTheParty) {
    ADD_WILD_ENEMY_MONSTER(9, 4);
    enemy_record& wild = game.eparty[0];
    wild.hp = 1;
    wild.moves[0].uses = -1;
    wild.status = STATUS_POISON;
    // `at` throws for NONE, so a catch that found no row can't pass unnoticed.
    const auto caught_with = [&](int captal) { return game.monsters.at(CATCH_WILD_MONSTER(wild, captal)); };

    const monster_record caught = caught_with(ITEM_CAPTAL);
    EXPECT_EQ(caught.hp, max_hp(caught));
    EXPECT_EQ(caught.moves[0], full_slot(wild.moves[0].move));
    EXPECT_EQ(caught.status, STATUS_POISON);
    EXPECT_EQ(caught_with(ITEM_HEALING_CAPTAL).status, STATUS_NONE);
    // A full party sends the next catch to the storage, where even the healing captal leaves the
    // poison.
    for (int row = 0; row < PARTY_SIZE; ++row) put(row, 1);
    EXPECT_EQ(caught_with(ITEM_HEALING_CAPTAL).status, STATUS_POISON);
}

TEST_F(Party, TrainersFieldSixAtMostAndStrongerOnesOnHard) {
    game.game_difficulty = DIFFICULTY_HARD;
    Team team;
    // Seven are offered and the seventh, species 6, is turned away. On hard, level 20 becomes 25.
    for (int species = 0; species < 7; ++species) ADD_TRAINER_MONSTER(team, species, 20);
    set_enemy_team(team);
    const enemy_record& last = game.eparty.back();
    EXPECT_EQ(last.species, 5);
    EXPECT_EQ(last.level, 25);
    EXPECT_EQ(last.hp, max_hp(last));
}

}  // namespace
}  // namespace vorlani
