/*
 * Walks the storage screen with strings of key letters and checks where the creatures end up.
 * Within a visit, a string continues from the cursor and the lifted creature that the last one
 * left, so a change to the grid or its buttons shifts the ones after it.
 */
#include "menus/storage.h"

#include "frontend/saving.h"
#include "menus/creature_screens_fixture.h"

namespace vorlani {
namespace {

using Storage = CreatureScreensFixture;

TEST_F(Storage, CarriesCreaturesBetweenBoxesAndNeverEmptiesTheParty) {
    give_party({0, 3});
    open_remote_storage();
    keys("uurc c l u l d c");
    EXPECT_EQ(game.monsters[storage_row(11, 0, 2)].species, 0);
    EXPECT_EQ(party_species(), std::vector{3});

    // The same attempt with the last creature in the party must leave it there.
    keys("uurc c l c");
    EXPECT_EQ(party_species(), std::vector{3});
    keys("lll c uu c u c");
    EXPECT_EQ(party_species(), (std::vector{0, 3}));
    keys("b");
    EXPECT_EQ(game.pause, PAUSE_DEVICE);
}

TEST_F(Storage, NeitherClosesNorSavesWhileACreatureIsLifted) {
    give_party({0});
    ADD_PLAYER_MONSTER(3, 5, true);
    open_storage();
    keys("c bm");
    EXPECT_EQ(game.pause, PAUSE_STORAGE_PC);
    EXPECT_FALSE(save());
    keys("c");
    EXPECT_TRUE(save());
    keys("uuuc");
    EXPECT_EQ(game.pause, PAUSE_NONE);
}

TEST_F(Storage, ACappedCollectionKeepsOnlyTheFirstSlotEitherWayOut) {
    game.game_capped_monsters = true;
    give_party({0});
    for (const char* way_out : {"b", "uuuc"}) {
        // Both rows are filled again on each pass, because leaving the screen empties the second.
        game.monsters[6] = {.species = 3, .level = 5};
        game.monsters[7] = {.species = 6, .level = 5};
        open_storage();
        keys("r c l c r c");
        keys(way_out);
        EXPECT_EQ(game.monsters[6].species, 6);
        EXPECT_TRUE(game.monsters[7].empty());
    }
}

TEST_F(Storage, TheSummaryChangesNothingButEffort) {
    give_party({0});
    ADD_PLAYER_MONSTER(3, 2, true);
    // The whole record is compared at the end, so a change to anything but the attack effort
    // fails.
    monster_record expected = game.monsters[6];
    expected.effort[STAT_ATTACK] = 10;
    open_remote_storage();
    keys("uuc c");
    ASSERT_EQ(game.pause, PAUSE_PC_SUMMARY);
    keys("ccu r ccc r c d rrr bb");
    EXPECT_EQ(game.pause, PAUSE_STORAGE_PC);
    EXPECT_EQ(game.monsters[6], expected);
}

}  // namespace
}  // namespace vorlani
