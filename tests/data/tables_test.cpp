/*
 * Checks the game's tables of species, moves, items, areas and elements for missing texts and
 * values out of range. The override tests write movedex.ini into the fixture's memory files and
 * call init_battles, which rebuilds the shared `movedex`. They compare the whole table with
 * BUILT_IN_MOVES, so a change to a row the file doesn't name shows up too.
 */
#include "data/areas.h"
#include "data/move_table.h"
#include "data/moves.h"
#include "data/species.h"
#include "data/startup.h"
#include "foundation/localization.h"
#include "support/game_fixture.h"

namespace vorlani {
namespace {

using Tables = GameFixture;

TEST_F(Tables, EveryRowHasItsTexts) {
    std::vector<std::string> texts;
    for (int id = 0; id < monster_count; ++id) {
        texts.insert(texts.end(), {species_name(id), species_subtitle(id), species_description(id)});
    }
    for (int id = 0; id < MOVE_COUNT; ++id) texts.insert(texts.end(), {move_name(id), move_description(id)});
    for (int id = 0; id < ITEM_COUNT; ++id) texts.insert(texts.end(), {item_name(id), item_description(id)});
    // Texts that start with "Error" count as missing, like empty ones.
    for (const std::string& text : texts) EXPECT_FALSE(text.empty() || text.starts_with("Error")) << text;
}

TEST_F(Tables, AreasNameOnlyRealSpeciesAndLevels) {
    for (const area_entry& area : area_table()) {
        for (const WildSpecies& wild : area.wild) {
            // An entry of weight 0 is unused and may hold any species. An area with only such
            // entries is free in its levels as well.
            if (wild.weight == 0) continue;
            EXPECT_TRUE(is_species(wild.species)) << area.id;
            EXPECT_TRUE(area.lowest_level >= 1 && area.lowest_level <= area.highest_level) << area.id;
        }
    }
}

TEST_F(Tables, EffectivenessMultipliesOverBothElements) {
    EXPECT_EQ(TYPE_EFF(ELEMENT_FIRE, ELEMENT_GRASS, ELEMENT_NONE), 2);
    // Each element gives a factor of 2, so 2 * 2 = 4. In the last case one factor of 0 wipes out
    // the other.
    EXPECT_EQ(TYPE_EFF(ELEMENT_FIRE, ELEMENT_GRASS, ELEMENT_ICE), 4);
    EXPECT_EQ(TYPE_EFF(ELEMENT_FIRE, ELEMENT_WATER, ELEMENT_FAIRY), 0.25);
    EXPECT_EQ(TYPE_EFF(ELEMENT_FIGHTING, ELEMENT_DARK, ELEMENT_GHOST), 0);

    // The third element is compared with the first two: matching the first gives 2, the second 1.5
    // and neither 1.
    EXPECT_EQ(CHECK_STAB(ELEMENT_FIRE, ELEMENT_NONE, ELEMENT_FIRE), 2);
    EXPECT_EQ(CHECK_STAB(ELEMENT_FIRE, ELEMENT_ICE, ELEMENT_ICE), 1.5);
    EXPECT_EQ(CHECK_STAB(ELEMENT_FIRE, ELEMENT_NONE, ELEMENT_ICE), 1);
}

TEST_F(Tables, TheOverrideFileChangesOnlyWhatItNames) {
    put_file("movedex.ini", "[Move_5]\nVal0=Big Bonk\nVal2=spr_over_enemy\nVal4=90\nVal25=-2\n[Move_14]\nVal12=0\n");
    init_battles();

    auto expected = BUILT_IN_MOVES;
    expected[5].anchor = OVER_TARGET;
    expected[5].power = 90;
    expected[5].target_stages[STAGE_DEFENSE] = -2;
    expected[14].status = STATUS_NONE;
    EXPECT_TRUE(movedex == expected);
    EXPECT_EQ(move_name(5), "Big Bonk");
    // Move 5 has its name in text 10 and its description in text 11. Only the name was overridden.
    EXPECT_EQ(move_description(5), move_text(11));

    // Without the file, a new init_battles has to start from the built-in table and not from the
    // rows changed before.
    platform.memory_files.saved.clear();
    init_battles();
    EXPECT_TRUE(movedex == BUILT_IN_MOVES);
    EXPECT_EQ(move_name(5), move_text(10));
}

TEST_F(Tables, OverridesOutOfRangeAreLoggedAndIgnored) {
    put_file("movedex.ini", "[Move_0]\nVal2=spr_logo\nVal3=10\nVal4=1e99\nVal7=13\nVal8=-1\nVal9=many\nVal12=5\n");
    init_battles();
    EXPECT_TRUE(movedex == BUILT_IN_MOVES);
    // The blank after the key keeps "Val2 " from matching a message about Val25.
    for (const char* key : {"Val2 ", "Val3 ", "Val4 ", "Val7 ", "Val8 ", "Val9 ", "Val12 "})
        EXPECT_TRUE(logged(key)) << key;
}

}  // namespace
}  // namespace vorlani
