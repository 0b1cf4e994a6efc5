/*
 * Tests the party screen in its three uses, which are reordering, choosing a target for an item
 * and switching in battle, and then the item effects by themselves. The screen tests press keys
 * and compare the party, the bag and the menu state. The effect tests call use_item_on() on a
 * loose record, with no screen involved. A rule that runs through both is that a refused item
 * costs nothing and changes nothing.
 */
#include "menus/party_screen.h"

#include "menus/creature_screens_fixture.h"
#include "menus/item_effects.h"

namespace vorlani {
namespace {

using PartyScreen = CreatureScreensFixture;
using ItemEffects = CreatureScreensFixture;

TEST_F(PartyScreen, ReordersOnlyAmongFilledSlotsAndBackCancels) {
    give_party({0, 3, 6});
    open_party_screen();
    keys("cc rd b");
    EXPECT_EQ(party_species(), (std::vector{0, 3, 6}));
    EXPECT_EQ(game.pause, PAUSE_PARTY);

    open_party_screen();
    // The second press down finds no filled slot below and stays on the third. The two creatures
    // change places: moving the first one along instead would give 3, 6, 0.
    keys("cc drd c");
    EXPECT_EQ(party_species(), (std::vector{6, 3, 0}));
    keys("b");
    EXPECT_EQ(game.pause, PAUSE_MAIN_MENU);
}

TEST_F(PartyScreen, SpendsOnlyItemsThatWorkAndReturnsToTheBagWithTheLast) {
    give_party({0, 3, 6}, 50);
    inv_giveitem(ITEM_HEAL_20, 2);
    game.monsters[1].hp = 0.4;
    game.monsters[2].hp = 1;
    open_item_target(ITEM_HEAL_20);
    // The first creature has full health, and the second counts as fainted with 0.4 left. Both
    // refuse, so neither item is spent.
    keys("cc rcc");
    EXPECT_EQ(inv_count(ITEM_HEAL_20), 2);

    // Health goes from 1 to 21 and the screen stays open because one item is left. The second
    // takes it to 41 and, being the last, leads back to the bag.
    keys("r cc");
    EXPECT_EQ(game.pause, PAUSE_ITEM_TARGET);
    keys("cc");
    EXPECT_EQ(game.monsters[2].hp, 41);
    EXPECT_FALSE(inv_hasitem(ITEM_HEAL_20));
    EXPECT_EQ(game.pause, PAUSE_BAG);
}

TEST_F(PartyScreen, ARefusedItemSaysWhy) {
    // The companion is species 0, so binding a creature of that species again has to be refused.
    game.soul_bind = 0;
    const struct {
        int item;
        monster_record mon;
        const char* why;
    } cases[] = {
        {ITEM_HEAL_20, {.species = 0, .level = 9}, "health is already full"},
        {ITEM_HEAL_20, {.species = 0, .level = 9, .hp = 0.4}, "fainted"},
        {ITEM_LEVEL_RUSH, {.species = 0, .level = 120}, "past level 120"},
        {ITEM_FIRE_BERRY, {.species = 0, .level = 9, .variant = VARIANT_DARK}, "dark Vorlani won't eat"},
        {ITEM_REBIRTH, {.species = 0, .level = 50, .bond = 99}, "fully bonded"},
        {ITEM_SOUL_BIND, {.species = 0, .level = 9}, "already walks behind you"},
        {ITEM_CLEAR_DARK, {.species = 0, .level = 9}, "isn't dark"},
    };
    for (const auto& c : cases) {
        game.monsters[0] = c.mon;
        // Cases that name no health start at 0 and are healed here. The one with 0.4 is left as it
        // is, since it has to count as fainted.
        if (c.mon.hp == 0) heal(game.monsters[0]);
        inv_giveitem(c.item, 1);
        open_item_target(c.item);
        keys("cc");
        EXPECT_TRUE(drew_text(c.why)) << c.item;
        EXPECT_EQ(inv_count(c.item), 1) << c.item;
        keys("r");
        EXPECT_FALSE(drew_text(c.why)) << "until the next key";
        // Takes the item out again, because the same kind comes up in the next case and the count
        // there must be 1.
        inv_spenditem(c.item);
    }
}

TEST_F(PartyScreen, InBattleShowsPagesWithoutChangingAnythingAndSendsInOnlyTheFit) {
    give_party({0, 3, 6});
    game.monsters[1].hp = 0;
    meet_wild_creature();
    // A copy of the whole table, so that a change to any creature is noticed and not just one to
    // the creature shown.
    const auto before = game.monsters;
    battle().command = COMMAND_PARTY;
    keys("c crc");
    ASSERT_EQ(battle().menu, BATTLE_PARTY_INFO);
    keys("cc r ccdc b r crr");
    EXPECT_EQ(game.monsters, before);
    keys("b");
    EXPECT_EQ(battle().menu, BATTLE_PARTY);

    // The first creature is already fighting and the second has fainted, so neither can be sent
    // in.
    keys("cc rcc");
    EXPECT_EQ(battle().menu, BATTLE_PARTY);
    // Once the battler is down someone has to replace it, and the back key no longer leaves the
    // screen.
    battle().battler_dead = true;
    keys("b");
    EXPECT_EQ(battle().menu, BATTLE_PARTY);
    // The cursor was left on the second creature, so one step right reaches the third, which is
    // the battler expected below.
    keys("rcc");
    EXPECT_EQ(battle().menu, BATTLE_SWITCH_IN);
    EXPECT_EQ(battle().battler_to_be, 2);
}

TEST_F(PartyScreen, InBattleSaysWhyOneCannotGoIn) {
    give_party({0, 3});
    game.monsters[1].hp = 0;
    meet_wild_creature();
    battle().command = COMMAND_PARTY;
    keys("c cc");
    EXPECT_TRUE(drew_text("already in the battle"));
    keys("r");
    EXPECT_FALSE(drew_text("already in the battle"));
    keys("cc");
    EXPECT_TRUE(drew_text("fainted"));
    EXPECT_EQ(battle().menu, BATTLE_PARTY);
}

TEST_F(ItemEffects, BerriesGiveMoreToTheirElementsAndStopAtAFullBond) {
    // A grand berry gives 15 points to a creature with none. At 49 points each there is room for
    // one more in each of six stats, so just 6 are gained, and at 50 a berry is refused.
    const struct {
        int berry, points_each, gained;
    } cases[] = {{ITEM_WATER_BERRY, 0, 5},
                 {ITEM_FIRE_BERRY, 0, 10},
                 {ITEM_GRAND_BERRY, 0, 15},
                 {ITEM_GRAND_BERRY, 49, 6},
                 {ITEM_FIRE_BERRY, 50, 0}};
    for (const auto& [berry, points_each, gained] : cases) {
        monster_record fiery{.species = 0, .level = 10};
        fiery.affinity.fill(points_each);
        EXPECT_EQ(use_item_on(fiery, berry) == ItemResult::USED, gained > 0);
        EXPECT_EQ(affinity_total(fiery), points_each * STAT_COUNT + gained);
        EXPECT_LE(std::ranges::max(fiery.affinity), MAX_AFFINITY);
        // Bond is derived from the affinity points, and the two must agree in all five cases.
        EXPECT_EQ(fiery.bond, bond_percent(fiery));
    }
}

TEST_F(ItemEffects, RefusedItemsChangeNothing) {
    // Species 3 with form offset 1 is shown as 4, so the last case is the companion already,
    // although its species number differs.
    game.soul_bind = 4;
    // The two rebirth cases each miss one condition: the first has a full bond at too low a level,
    // the second the level but a bond of 99.
    const std::pair<int, monster_record> cases[] = {
        {ITEM_LEVEL_UP, {.species = 0, .level = 120}},
        {ITEM_LEVEL_RUSH, {.species = 0, .level = 120}},
        {ITEM_REBIRTH, {.species = 0, .level = 5, .bond = 100}},
        {ITEM_REBIRTH, {.species = 0, .level = 50, .bond = 99}},
        {ITEM_CLEAR_DARK, {.species = 0, .level = 9}},
        {ITEM_FIRE_BERRY, {.species = 0, .level = 9, .variant = VARIANT_DARK}},
        {ITEM_SOUL_BIND, {.species = 3, .level = 9, .form_offset = 1}},
    };
    for (const auto& [item, before] : cases) {
        monster_record mon = before;
        EXPECT_EQ(use_item_on(mon, item), ItemResult::REFUSED) << item;
        EXPECT_EQ(mon, before) << item;
    }
}

TEST_F(ItemEffects, HealthFollowsAFallingMaximum) {
    for (const int item : {ITEM_CLEAR_DARK, ITEM_REBIRTH, ITEM_LEVEL_RUSH}) {
        // Starts dark, fully bonded and one level below 120, so that all three items can be used
        // on the same creature.
        monster_record mon{.species = 0, .level = 119, .variant = VARIANT_DARK, .bond = 100};
        mon.affinity.fill(MAX_AFFINITY);
        // Health begins at the old maximum, which makes any fall of the maximum show in the check
        // below.
        heal(mon);
        EXPECT_EQ(use_item_on(mon, item), ItemResult::USED);
        EXPECT_LE(mon.hp, max_hp(mon)) << item;
        EXPECT_LE(mon.level, MAX_ITEM_LEVEL);
        // Each of the three items has to take some affinity away.
        EXPECT_LT(affinity_total(mon), MAX_AFFINITY_TOTAL);
    }
}

}  // namespace
}  // namespace vorlani
