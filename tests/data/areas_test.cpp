/*
 * Tests what the current area decides: the wild creatures, the backdrop, the music, and the room
 * to which the player returns. The tests set game.area, and the darkness where it matters, before
 * they ask, since the functions take these from the shared game state.
 */
#include "data/areas.h"

#include <algorithm>
#include <map>

#include "foundation/sprites.h"
#include "runtime/sprite.h"

#include "support/game_fixture.h"

namespace vorlani {
namespace {

using Areas = GameFixture;

TEST_F(Areas, WildCreaturesComeByWeight) {
    game.area = 2;
    std::map<int, int> species, levels;
    for (int i = 0; i < 3200; ++i) {
        const WildEncounter wild = roll_wild_encounter().value();
        ++species[wild.species];
        ++levels[wild.level];
    }
    EXPECT_EQ(species.size(), 5u);
    // Species 14 is expected in 7 of 16 draws and 45 in 1 of 16. The margins are more than four
    // standard deviations, about 28 for the 1400, so chance hardly ever breaks them.
    EXPECT_NEAR(species[14], 1400, 120);
    EXPECT_NEAR(species[45], 200, 60);
    // No level besides 1 and 2 may come up.
    EXPECT_EQ(levels[1] + levels[2], 3200);
    EXPECT_NEAR(levels[1], 1600, 120);
}

TEST_F(Areas, TownsUnknownAreasAndPeaksWithoutTheHagstoneAreQuiet) {
    for (int area : {1, 25, NONE, 52}) {
        game.area = area;
        EXPECT_FALSE(roll_wild_encounter()) << area;
    }
    // The area is still 52 from the last round, so the stone alone makes the difference.
    inv_giveitem(ITEM_HAGSTONE);
    EXPECT_TRUE(roll_wild_encounter());
}

TEST_F(Areas, TheBackdropFollowsTheCurrentAreaAndTheNightButNotNameLookups) {
    game.area = 3;
    // Darkness of 0.5 still has the day's backdrop, and 0.6 has the night's.
    game.night_time = 0.5;
    EXPECT_EQ(area_music(), snd_route_03);
    EXPECT_EQ(game.battle_background, 1);
    game.night_time = 0.6;
    refresh_battle_background();
    EXPECT_EQ(game.battle_background, 12);

    EXPECT_EQ(area_name(AREA_SECOND_REGION), "Lilygrove");
    EXPECT_EQ(game.nurse_room, rm_houses);
    game.area = 25;
    EXPECT_EQ(area_name(game.area), AREA_NOT_SET);
    EXPECT_EQ(area_music(), snd_rural_02);
    EXPECT_EQ(game.battle_background, 12);
}

TEST_F(Areas, EveryBackdropIsAFrameOfTheBackdropSheet) {
    EXPECT_EQ(sprite_info(spr_battlebacks).frames, BATTLE_BACKDROPS) << "a save's backdrop is held within them";
    for (const area_entry& area : area_table()) {
        // Frames count from 0, so the highest backdrop must stay below their number.
        EXPECT_LT(std::max(area.day_backdrop, area.night_backdrop), BATTLE_BACKDROPS) << area.id;
    }
}

TEST_F(Areas, OnlyCrossingTheRegionBorderMovesTheRestPoint) {
    const struct {
        int from, to;
        bool moves;
    } cases[] = {{89, 90, true}, {90, 89, true}, {111, 89, true}, {90, 90, false}, {91, 90, false}, {75, 89, false}};
    for (const auto& test : cases) {
        // Put back in each round, so that a move in one case cannot show up in the next.
        game.nurse_room = rm_houses;
        game.area = test.from;
        enter_area(test.to);
        EXPECT_EQ(game.area, test.to);
        EXPECT_EQ(game.nurse_room == rm_houses_1, test.moves) << test.from << " to " << test.to;
    }
}

}  // namespace
}  // namespace vorlani
