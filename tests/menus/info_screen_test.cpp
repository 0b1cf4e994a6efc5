/*
 * Tests the pages about a single creature and the species index through the keys a player would
 * press. Most of the rules checked are limits: how far effort can be raised, which rows open a
 * page, which moves and slots a level allows, and how long a nickname may be. The tests read the
 * creature's record directly, so they notice changes that the screen alone would not show.
 */
#include "menus/info_screen.h"

#include "data/moves.h"
#include "menus/creature_screens_fixture.h"
#include "menus/species_index.h"
#include "menus/training.h"

namespace vorlani {
namespace {

using InfoScreen = CreatureScreensFixture;
using SpeciesIndex = CreatureScreensFixture;

TEST_F(InfoScreen, EffortIsLimitedByLevelAndTakingItOffHealthCapsHealth) {
    give_party({0}, 45);
    monster_record& mon = game.monsters[0];
    open_info_screen(0);
    keys("rr c");
    hold_key(KEY_RIGHT, 300);
    keys("d");
    hold_key(KEY_RIGHT, 300);
    // The first stat stops at its own limit of 200. The second gets what the level leaves over,
    // 25, which makes 225 in all at level 45.
    EXPECT_EQ(mon.effort, (PerStat<int>{200, 25}));

    // Health has to be at the raised maximum first, or taking the effort off would not have to
    // lower it.
    heal(mon);
    keys("u");
    hold_key(KEY_LEFT, 300);
    EXPECT_EQ(mon.effort, (PerStat<int>{0, 25}));
    EXPECT_EQ(mon.hp, max_hp(mon));
    keys("bb");
    EXPECT_EQ(game.pause, PAUSE_PARTY);
}

TEST_F(InfoScreen, OpensOnlyOnARowThatHoldsACreature) {
    give_party({0}, 5);
    game.monsters[storage_row(1, 0, 4)] = game.monsters[0];
    open_info_screen(1);
    EXPECT_EQ(game.pause, PAUSE_NONE);
    // Row 4 of this box is filled and row 5 beside it is empty, so an index that is off by one
    // would open the page.
    open_stored_info_screen(storage_row(1, 0, 5));
    EXPECT_EQ(game.pause, PAUSE_NONE);

    meet_wild_creature();
    // Emptied only now, because the battle needs a creature to start with.
    game.monsters[0] = {};
    battle().menu = BATTLE_PARTY;
    open_info_screen(battle(), 0);
    EXPECT_EQ(battle().menu, BATTLE_PARTY);
}

TEST_F(InfoScreen, LearnsMovesInReachIntoOpenSlotsWithoutRefillingThem) {
    give_party({0}, 7);
    monster_record& mon = game.monsters[0];
    const learnset& entries = movepool[0];
    mon.moves = {};
    open_info_screen(0);
    keys("r c ddd cc");
    // At level 7 the fourth slot takes no move. One row up, the same two presses fill the third.
    EXPECT_TRUE(mon.moves[3].empty());
    keys("u cc");
    EXPECT_EQ(mon.moves[2], full_slot(entries[0].move));

    // Refused because the creature already knows this move in another slot. The next call asks for
    // the last move of the pool.
    EXPECT_FALSE(learn_move(mon, 0, entries[0]));
    EXPECT_FALSE(learn_move(mon, 0, entries.back()));
    // With one use left, changing the move must keep that 1, or swapping moves back and forth
    // would refill them.
    mon.moves[2].uses = 1;
    keys("c d c");
    EXPECT_EQ(mon.moves[2], (MoveSlot{entries[1].move, 1}));
}

TEST_F(InfoScreen, FormsCycleThroughCaughtStagesAndStayWithTheirCreature) {
    give_party({4, 0});
    monster_record& mon = game.monsters[0];
    EXPECT_EQ(next_form_offset(mon), 0);
    game.capture_data.fill(CAPTURE_CAUGHT);

    open_info_screen(0);
    keys("cdc b d");
    // The keys after the choice have already moved on while the change was under way, yet it must
    // land on row 0 and leave row 1 alone.
    step(80);
    EXPECT_EQ(mon.form_offset, 1);
    EXPECT_EQ(game.monsters[1].form_offset, 0);
    // Species 4 goes from offset 0 to 1 and then to -1, so it is shown as 4, 5 and 3 in turn.
    EXPECT_EQ(next_form_offset(mon), -1);

    keys("u cdc bb");
    step(80);
    EXPECT_EQ(mon.form_offset, 1);
}

TEST_F(InfoScreen, NicknamesTakeTwoToTenLettersAndOnlyTheMenuKeyLeaves) {
    give_party({0});
    game.monsters[0].nickname = "Old";
    open_info_screen(0);
    keys("cc c lu c b");
    EXPECT_EQ(game.pause, PAUSE_NICKNAME);
    keys("m");
    EXPECT_EQ(game.pause, PAUSE_MONSTER_INFO);
    EXPECT_EQ(game.monsters[0].nickname, "Old");

    // The letter under the cursor is typed more than ten times, and the surplus is dropped.
    keys("c cccccccccccc lu c");
    EXPECT_EQ(game.monsters[0].nickname, "QQQQQQQQQQ");
    keys("b");
    EXPECT_EQ(game.pause, PAUSE_PARTY);
}

TEST_F(SpeciesIndex, WrapsRoundAndPagesThroughTheCaughtOnly) {
    for (const int species : {3, 10}) CAP_DATA(species, CAPTURE_CAUGHT);
    CAP_DATA(143, CAPTURE_SEEN);
    open_species_index();
    // Going up from the first entry wraps to the last, and confirming there opens no page as that
    // species is not caught. Seen counts 3, 10 and 143.
    keys("uc");
    EXPECT_EQ(game.pause, PAUSE_SPECIES_LIST);
    EXPECT_TRUE(drew_text(species_name(143)) && drew_text("?????") && drew_text("Seen 3"));
    EXPECT_FALSE(drew_text("NO. 001"));

    keys("r c u");
    EXPECT_TRUE(drew_text(species_subtitle(3)));
    // With two caught species, two steps down lead from 3 to 10 and back to 3.
    keys("ddb");
    platform.devices.wheel = 1;
    step();
    EXPECT_TRUE(drew_text("NO. 014"));
    EXPECT_FALSE(drew_text("NO. 010"));
}

}  // namespace
}  // namespace vorlani
