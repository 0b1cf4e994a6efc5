/*
 * Uses the things that stand about in a room, such as obstacles, shops, pedestals and pickups, and
 * checks both their effect and that the input is free again afterwards. Pedestals and PickUps each
 * add a populate recipe and a helper that plays a whole use, so that a test can repeat it or build
 * the room again. What was taken is kept in files in memory, which is why taking, saving and
 * entering again have to happen in the order shown. The party and the money live in the shared
 * game state and carry over from room to room.
 */
#include <algorithm>

#include "data/party.h"
#include "data/startup.h"
#include "frontend/saving.h"
#include "overworld/ambient.h"
#include "overworld/creatures.h"
#include "overworld/obstacle.h"
#include "overworld/overworld_fixture.h"
#include "overworld/people.h"
#include "overworld/pickup_registry.h"
#include "overworld/pickups.h"
#include "overworld/service_points.h"
#include "overworld/terrain.h"
#include "runtime/files.h"

namespace vorlani {
namespace {

using Things = OverworldFixture;

TEST_F(Things, ATreeInTheWayDarkensWithTheNightAsTheTilesAroundIt) {
    // It stands in front of the player's feet, and its crown rises over them.
    enter(FIELD, [] { place<Obstacle>(2, 3, [](Obstacle& tree) { tree.image_index = Obstacle::SMALL_TREE; }); });
    const Obstacle& tree = *first<Obstacle>();
    // The box includes its right and bottom edges, hence the - 1 for a square of one tile.
    const auto [by_day, by_night] = by_day_and_night({tree.x, tree.y, tree.x + TILE - 1, tree.y + TILE - 1});
    int painted = 0;
    for (std::size_t at = 0; at < by_day.size(); ++at) {
        // This room has no floor: the empty black, and the tree's shadow on it, stay as they are.
        const Pixel day = by_day[at];
        // The three channels together must reach 96 for a pixel to count as part of the tree.
        if ((day & 0xFF) + (day >> 8 & 0xFF) + (day >> 16 & 0xFF) < 3 * 0x20) continue;
        ASSERT_TRUE(as_the_night_tiles(day, by_night[at])) << "pixel " << at;
        ++painted;
    }
    // Without a least number of compared pixels, a tree that was not drawn at all would pass.
    EXPECT_GT(painted, std::ssize(by_day) / 4);
}

TEST_F(Things, AnObstacleOnlyBreaksWithItsOwnTool) {
    inv_giveitem(ITEM_HATCHET);
    enter(FIELD, [] { place<Obstacle>(2, 3, [](Obstacle& rock) { rock.image_index = Obstacle::CRACKED_ROCK; }); });
    confirm();
    read_page();
    EXPECT_FALSE(game.interacting);

    inv_giveitem(ITEM_ROCK_MALLET);
    confirm();
    read_page();
    // The rock stands for 22 frames after the page is closed and is gone on the 23rd, when the
    // input is freed as well.
    step(22);
    EXPECT_TRUE(exists<Obstacle>() && game.interacting);
    step();
    EXPECT_FALSE(exists<Obstacle>() || game.interacting);
}

TEST_F(Things, AShopStaysShutWhileSomethingElseHoldsTheInput) {
    enter(FIELD, [] { place<OpenShop>(2, 3, [](OpenShop& shop) { shop.my_shop = shop_rods; }); });
    // While the input is held the shop must not even lay out its goods, so the first slot stays at
    // NONE.
    game.interacting = true;
    confirm();
    EXPECT_EQ(game.shop[0].item, NONE);
    game.interacting = false;
    confirm();
    EXPECT_EQ(game.shop[0].item, ITEM_ROD);
}

TEST_F(Things, TheFlyerDropsOffAtItsPointAndThenGoes) {
    enter(FIELD);
    // Starts APPROACH pixels to the right of the drop-off point and gets there on the 24th frame,
    // not before.
    create_with<FlightEntrance>(48 + FlightEntrance::APPROACH, 16, [](FlightEntrance& flyer) {
        flyer.dropoff_x = 48;
        flyer.dropoff_obj = [](double x, double y, double depth) { create<Npc>(x, y, depth); };
    });
    step(23);
    EXPECT_FALSE(exists<Npc>());
    step();
    ASSERT_TRUE(exists<Npc>());
    EXPECT_EQ(first<Npc>()->x, 48);
    step(60);
    EXPECT_FALSE(exists<FlightEntrance>());
}

class Pedestals : public OverworldFixture {
public:
    static constexpr int PEDESTAL_KEYS[] = {KEY_LEFT, KEY_UP, KEY_RIGHT};

    Pedestals() {
        for (Element element : {ELEMENT_FIRE, ELEMENT_GRASS, ELEMENT_WATER}) {
            // Takes the first species in mondex whose first element matches, its index being its
            // number. The party is then fire, grass and water, in that order.
            const auto found = std::ranges::find(mondex, element, &species_record::element1);
            ADD_PLAYER_MONSTER(static_cast<int>(found - mondex.begin()), 5);
        }
        const auto populate = [] {
            place<MonsterPuzzle>(1, 2, [](MonsterPuzzle& pedestal) { pedestal.target_element = ELEMENT_FIRE; });
            place<MonsterPuzzle>(2, 1);
            place<MonsterPuzzle>(3, 2, [](MonsterPuzzle& pedestal) { pedestal.target_element = ELEMENT_WATER; });
            place<SlotMachineDoor>(5, 5);
        };
        enter(FIELD, populate, rm_xers_base_02);
    }

    // Faces the pedestal, opens its talk and answers its question. Yes is the lower answer here,
    // hence the KEY_DOWN. The lead creature goes onto an empty pedestal, and a full one gives its
    // creature back to the end of the party.
    void say_yes_to(int key) {
        press_key(key);
        confirm();
        read_page();
        press_key(KEY_DOWN);
        confirm();
    }
};

TEST_F(Pedestals, TheRightThreeOpenTheDoorAndTheHallStaysSealedUntilAllAreBack) {
    // The lead goes first, so fire lands on the upper pedestal and grass on the left one. Water is
    // right, but the door stays shut.
    for (int key : {KEY_UP, KEY_LEFT, KEY_RIGHT}) say_yes_to(key);
    EXPECT_EQ(party_count(), 0);
    EXPECT_TRUE(exists<SlotMachineDoor>());

    // Taking back the upper and then the left one makes the party fire, grass. Giving them out
    // left first then puts both in their places. Water is on its pedestal all the while, so the
    // blocker stays.
    for (int key : {KEY_UP, KEY_LEFT}) say_yes_to(key);
    EXPECT_TRUE(exists<PathBlocker>());
    for (int key : {KEY_LEFT, KEY_UP}) say_yes_to(key);
    EXPECT_FALSE(exists<SlotMachineDoor>());

    for (int key : PEDESTAL_KEYS) say_yes_to(key);
    EXPECT_EQ(party_count(), 3);
    EXPECT_FALSE(exists<PathBlocker>());
}

TEST_F(Pedestals, NoCreatureIsLostWhenTheRoomIsRebuilt) {
    const monster_record lead = game.monsters[0];
    say_yes_to(KEY_LEFT);
    ASSERT_TRUE(pedestal_holds_creature());
    room_goto(rm_xers_base_02);
    step();
    // The creature left the front of the party and comes back at its end, so it is now in the last
    // of three slots.
    EXPECT_EQ(game.monsters[2], lead);
}

TEST_F(Pedestals, AnEmptyOneIgnoresAnEmptyParty) {
    game.monsters = {};
    press_key(KEY_LEFT);
    confirm();
    EXPECT_FALSE(game.interacting);
}

class PickUps : public OverworldFixture {
public:
    static void populate() {
        place<Pickups>(2, 3, [](Pickups& purse) {
            purse.item_to_give = NONE;
            purse.money_to_give = 2000;
            purse.msg1 = "7";
            purse.msg2 = "Two coins";
        });
        place<BerryBush>(1, 2, [](BerryBush& bush) { bush.msg1 = ""; });
    }

    void take_both() {
        enter(FIELD, populate);
        // Opens the purse, turns its page and closes it, which frees the input for the bush on the
        // left. On a second visit to the room the same presses must gain nothing.
        confirm();
        read_page();
        read_page();
        press_key(KEY_LEFT);
        confirm();
    }
};

TEST_F(PickUps, PagesAreLinesOfTheWorldFileOrPlainText) {
    // A page that is a number is looked up as that line of the file, so "7" becomes "Riches".
    // Other text is shown as it stands.
    write_text_file("world.txt", "7 Riches\n");
    enter(FIELD, populate);
    confirm();
    step(30);
    EXPECT_TRUE(drew_text("Riches"));
    confirm();
    step(30);
    EXPECT_TRUE(drew_text("Two coins"));
    confirm();
    EXPECT_FALSE(game.interacting);
}

TEST_F(PickUps, AreTakenOnceAndStayTaken) {
    take_both();
    take_both();
    // 500 at the start and 2000 from the purse, counted once although the room was built and
    // searched twice.
    EXPECT_EQ(game.moni, 2500);
    EXPECT_EQ(inv_count(ITEM_LIGHT_BERRY), 1);
    ASSERT_EQ(all<Pickups>().size(), 1);
    EXPECT_EQ(first<BerryBush>()->image_index, 1);
}

TEST_F(PickUps, OneWithAnItemAndMoneyGivesBoth) {
    enter(FIELD, [] { place<Pickups>(2, 3, [](Pickups& purse) { purse.money_to_give = 2000; }); });
    // Measures the gain rather than the total, so it does not matter how many the player starts
    // with. The item is the default one, as only the money is set.
    const int captals = inv_count(ITEM_CAPTAL);
    confirm();
    EXPECT_EQ(game.moni, 2500);
    EXPECT_EQ(inv_count(ITEM_CAPTAL), captals + 1);
}

TEST_F(PickUps, OneThatAppearsLaterIsRegisteredHoweverManyRowsThereAre) {
    take_both();
    // This room has one pickup where two rows already exist, so comparing the two counts would
    // miss the new one. It has to get a row of its own, number 2.
    enter(FIELD, [] { place<Pickups>(5, 5); });
    EXPECT_NE(read_file(WORLD_WORKING_FILE)->find("2 Availability"), std::string::npos);
}

TEST_F(PickUps, StayWhereTheyAreWhileTheirTakingCannotBeWritten) {
    enter(FIELD, populate);
    // No further change to a file is accepted from here on. A taking that cannot be recorded must
    // give nothing, free the input and show one message.
    platform.memory_files.changes_left = 0;
    confirm();
    step(30);
    EXPECT_EQ(game.moni, 500);
    EXPECT_FALSE(game.interacting);
    EXPECT_EQ(platform.messages, std::vector{ui_text(UI_SAVE_FAILED)});
    press_key(KEY_LEFT);
    confirm();
    EXPECT_EQ(inv_count(ITEM_LIGHT_BERRY), 0);
    EXPECT_EQ(first<BerryBush>()->image_index, 0);

    platform.memory_files.changes_left.reset();
    take_both();
    EXPECT_EQ(game.moni, 2500);
    EXPECT_EQ(inv_count(ITEM_LIGHT_BERRY), 1);
    // One message for each of the two failed tries; the takings that worked add none.
    EXPECT_EQ(platform.messages.size(), 2);
}

TEST_F(PickUps, OnlyAFullSaveCarriesThemIntoTheNextRun) {
    game.save_num = 2;
    ASSERT_TRUE(write_file("save2.sav", "[Player]\n"));
    take_both();
    // An autosave records the takings in a file of its own and must not touch the one that belongs
    // to the slot. The full save below then removes the autosave's file.
    autosave_quietly();
    EXPECT_TRUE(file_exists("world_save_autosave2.sav"));
    EXPECT_FALSE(file_exists("world_save2.sav"));

    ASSERT_TRUE(save());
    EXPECT_FALSE(file_exists("world_save_autosave2.sav"));
    // Drops the record of the current run, so what enter() finds afterwards must have been kept by
    // save().
    delete_file(WORLD_WORKING_FILE);
    enter(FIELD, populate);
    EXPECT_EQ(all<Pickups>().size(), 1);
}

}  // namespace
}  // namespace vorlani
