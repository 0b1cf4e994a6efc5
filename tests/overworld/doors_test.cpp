/*
 * Walks the player over doors, pads, portals and gates in small drawn rooms, and checks when they
 * fire and where the player ends up. A typical case places a door through enter(), steps onto it
 * with walk(), lets the Transfer run out in wait_for_fade() and reads position() in tiles. Doors,
 * scenes, talks and menus share the flag game.interacting, so several cases check who holds it
 * afterwards. A room on the far side has to be given to define() before a door leads into it.
 */
#include "overworld/doors.h"

#include "overworld/overworld_fixture.h"
#include "overworld/people.h"
#include "scenes/scene.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

class Doors : public OverworldFixture {
public:
    // The offset is added to the place of the partner door, not to this door's own: with {TILE,
    // 0}, a partner at column 35 puts the player at column 36. With both facings set, left wins on
    // arrival.
    static void door(int column, int row, Room room, int num, Point offset = {}) {
        place<DoorBase>(column, row, [=](DoorBase& placed) {
            placed.room_to_go_to = room;
            placed.image_index = num;
            placed.x_offset = offset.x;
            placed.y_offset = offset.y;
            placed.face_up = placed.face_left = true;
        });
    }

    // Call it once a door has fired, since a missing Transfer is a failure here. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void wait_for_fade() {
        ASSERT_TRUE(exists<Transfer>());
        ASSERT_TRUE(step_until([] { return !exists<Transfer>(); }));
        EXPECT_FALSE(game.interacting);
    }
};

TEST_F(Doors, LeadToTheSameNumberInAnotherRoomAndDoNotSendTheArrivalBack) {
    define(rm_houses, FIELD, [] {
        door(1, 1, rm_worldmap, 2);
        door(4, 4, rm_worldmap, 3);
    });
    enter(FIELD, [] { door(2, 3, rm_houses, 3); });
    set_key(KEY_DOWN, true);
    step(30);
    EXPECT_EQ(position(), (Point{2, 3})) << "a held direction must not walk past the door";
    set_key(KEY_DOWN, false);
    wait_for_fade();
    // The player now stands on door 3 of the other room, which would lead straight back if
    // arriving could fire it.
    step(5);
    EXPECT_EQ(current_room(), rm_houses);
    EXPECT_EQ(position(), (Point{4, 4}));
    EXPECT_EQ(player().dir, DIR_LEFT);
    EXPECT_FALSE(exists<Transfer>());
}

TEST_F(Doors, AMenuOpenedAsTheStepEndsGivesWayToThemAndToScenes) {
    const std::function<void()> underfoot[] = {
        [] {
            place<CutsceneTrigger>(
                2, 3, [](auto& it) { it.script_to_execute = [](Scene& scene) { scene.END_SCENE(WHERE_IT_IS); }; });
        },
        [] { door(2, 3, rm_houses, 1); },
    };
    for (const auto& populate : underfoot) {
        game.interacting = false;
        enter(FIELD, populate);
        hold_key(KEY_DOWN, 1);
        // Stops one pixel before the end of the step, so that Escape is down in the very frame in
        // which the player reaches the tile.
        ASSERT_TRUE(step_until([] { return player().y == player().target_y - 1; }));
        set_key(KEY_ESCAPE, true);
        step();
        set_key(KEY_ESCAPE, false);
        EXPECT_TRUE(game.interacting);
        EXPECT_EQ(game.pause, PAUSE_NONE);
    }
}

TEST_F(Doors, WithinARoomTheyWakeTheFarEnd) {
    // 41 columns of 16 pixels make 656, against a view 256 wide, so the partner at column 35 and
    // the Npc at column 38 start far out of sight.
    const std::string row(40, '.');
    enter({"@" + row, "." + row}, [] {
        door(0, 1, rm_worldmap, 1, {TILE, 0});
        door(35, 1, rm_worldmap, 1);
        place<Npc>(38, 0);
    });
    walk(KEY_DOWN);
    wait_for_fade();
    EXPECT_EQ(position(), (Point{36, 1}));
    EXPECT_EQ(first<Camera>()->x, player().x);
    EXPECT_TRUE(exists<Npc>());
}

TEST_F(Doors, OneThatThePlayerWalkedOffStaysArmed) {
    enter(FIELD, [] { door(2, 2, rm_worldmap, 1); });
    step(5);
    EXPECT_FALSE(exists<Transfer>()) << "arriving on a door fires nothing";
    // Stepping off the tile arms the door, so the player who is put back on it is sent away in the
    // next frame.
    walk(KEY_RIGHT);
    player().arrive_at(2 * TILE, 2 * TILE, DIR_DOWN);
    step();
    EXPECT_TRUE(exists<Transfer>());
}

TEST_F(Doors, OneWithoutAPartnerGivesTheScreenBack) {
    enter(FIELD, [] { door(2, 3, rm_worldmap, 1); });
    walk(KEY_DOWN);
    wait_for_fade();
    EXPECT_EQ(position(), (Point{2, 3}));
}

TEST_F(Doors, ATalkBegunUnderTheLastOfTheFadeKeepsTheInput) {
    enter(FIELD, [] { door(2, 3, rm_worldmap, 1); });
    walk(KEY_DOWN);
    ASSERT_TRUE(step_until([] { return !game.interacting; }));
    // Plays the part of a talk that begins as soon as the input is free. The end of the fade must
    // not free the input a second time.
    game.interacting = true;
    step(60);
    EXPECT_TRUE(game.interacting);
}

TEST_F(Doors, OnlyACoordinatesDoorTakesTheHovercraft) {
    game.hovercraft = true;
    define(rm_caves, FIELD);
    enter(FIELD, [] {
        door(2, 3, rm_caves, 1);
        place<CoordinatesDoor>(2, 4, [](CoordinatesDoor& warp) {
            warp.room_to_go_to = rm_caves;
            warp.x_cord = 5 * TILE;
        });
    });
    // The first step reaches the plain door without effect, the second the warp. Its y_cord is not
    // set, and the arrival is in row 0.
    walk(KEY_DOWN);
    EXPECT_FALSE(exists<Transfer>());
    walk(KEY_DOWN);
    wait_for_fade();
    EXPECT_EQ(current_room(), rm_caves);
    EXPECT_EQ(position(), (Point{5, 0}));
}

TEST_F(Doors, APadFiresOnlyWhileAllItsPlatesGlow) {
    enter(FIELD, [] { place<TeleportPrep>(3, 2, [](TeleportPrep& pad) { pad.image_xscale = 3; }); });
    // The plates lie at columns 3 to 5. Two are lit, 300 frames let them go dark, and the step
    // onto column 5 then lights just one. Walking back over 4 and 3 completes the set.
    walk(KEY_RIGHT, 2);
    step(300);
    walk(KEY_RIGHT);
    EXPECT_FALSE(exists<Transfer>());
    walk(KEY_LEFT, 2);
    wait_for_fade();
    EXPECT_EQ(position(), (Point{0, 0}));
}

TEST_F(Doors, PortalsNeedTheHagstoneAndNeverTrapThePlayer) {
    const auto populate = [] {
        place<FairyPortal>(2, 3, [](FairyPortal& portal) { portal.reciever = 1; });
        place<FairyPortal>(5, 1, [](FairyPortal& portal) { portal.reciever = 2; });
        place<FairyPortal>(4, 1, [](FairyPortal& portal) {
            portal.send = false;
            portal.reciever = 1;
            portal.x_offset = TILE;
        });
    };
    enter(FIELD, populate);
    EXPECT_FALSE(exists<FairyPortal>());

    inv_giveitem(ITEM_HAGSTONE);
    enter(FIELD, populate);
    walk(KEY_DOWN);
    // Here the offset of the receiving portal counts: column 4 plus one tile is 5, the very tile
    // on which the portal with reciever 2 stands.
    EXPECT_EQ(position(), (Point{5, 1}));
    step(25);
    walk(KEY_DOWN);
    EXPECT_EQ(position(), (Point{5, 2})) << "the portal that was landed on leads nowhere";
}

TEST_F(Doors, CityGatesOpenFromEitherSide) {
    for (auto [start, key, end] : {std::array{0, +KEY_DOWN, 13}, {13, KEY_UP, 0}}) {
        Plan road(14, "..");
        road[start][0] = '@';
        enter(road, [] { place<CityDoors>(0, 6); });
        hold_key(key, 300);
        EXPECT_EQ(position().y, end);
    }
}

}  // namespace
}  // namespace vorlani
