/*
 * Checks walking in small rooms drawn as strings, in which @ is the player's tile and # a wall.
 * The tests enter a room, press or hold keys for a counted number of frames, and compare the tile
 * reached or the state left behind. position() counts in tiles and player().x and y in pixels,
 * sixteen to the tile, so a walked step takes 16 frames and a run one 8. People, cliffs and the
 * like are put in by the callback given to enter().
 */
#include <algorithm>

#include "battle/entry.h"
#include "foundation/button.h"
#include "overworld/overworld_fixture.h"
#include "overworld/people.h"
#include "overworld/terrain.h"

namespace vorlani {
namespace {

using Walking = OverworldFixture;

TEST_F(Walking, ChainsStepsWithoutAPauseAndRunsAtTwiceTheSpeed) {
    enter({"@", ".", ".", ".", ".", ".", "."});
    set_key(KEY_DOWN, true);
    // The first frame only takes up the press. The 32 after it cover two tiles at one pixel a
    // frame, with none lost between the steps.
    step(1 + 2 * 16);
    EXPECT_EQ(position(), (Point{0, 2}));

    step(3);
    // Three frames have brought y from 32 to 35. At two pixels a frame an odd coordinate would
    // miss the tile's edge, so the next frame still walks, to 36.
    set_key(KEY_SHIFT, true);
    step();
    EXPECT_EQ(player().y, 36) << "running must wait for an even coordinate";
    // Six frames at two pixels lead from 36 to 48 and eight more to 64, which is row 4.
    step(6 + 8);
    EXPECT_EQ(position(), (Point{0, 4}));
}

TEST_F(Walking, ThePadAndTheTouchButtonsSteerToo) {
    enter(FIELD);
    const auto buttons = all<Button>();
    const Button* right = *std::ranges::find(buttons, TOUCH_RIGHT, &Button::kind);
    // The button lies in room coordinates, so the view's corner is taken off before pointing at
    // it.
    point_at(right->x - view().x + 12, right->y - view().y + 12);
    platform.devices.mouse_buttons.set(MOUSE_LEFT, true);
    step(3);
    platform.devices.mouse_buttons.set(MOUSE_LEFT, false);
    // The button is already up, but a step once begun runs on to the next tile.
    step(20);
    EXPECT_EQ(position(), (Point{3, 2}));

    platform.devices.pads[0].connected = true;
    step(2);
    press_pad(PAD_RIGHT);
    step(20);
    EXPECT_EQ(position(), (Point{4, 2}));
}

TEST_F(Walking, ATapTurnsAndAHoldSteps) {
    enter(FIELD);
    hold_key(KEY_LEFT, 2);
    EXPECT_EQ(player().dir, DIR_LEFT);
    EXPECT_FALSE(player().moving);

    // Without the delay there is no time left for a mere turn, and one press sets off at once.
    game.move_delay = 0;
    press_key(KEY_UP);
    EXPECT_TRUE(player().moving);
}

TEST_F(Walking, TheNewestDirectionWinsAndOppositesCancel) {
    enter(FIELD);
    set_key(KEY_RIGHT, true);
    step(5);
    set_key(KEY_UP, true);
    step(16);
    EXPECT_EQ(player().dir, DIR_UP);
    // Right has been held all along, so it takes over again as soon as the newer key is let go.
    set_key(KEY_UP, false);
    step(16);
    EXPECT_EQ(player().dir, DIR_RIGHT);

    // Right, left and down are now all held. The step under way ends at column 4, row 1, and the
    // player then stays there: the cancelled pair does not give way to down, though the tile below
    // is open.
    set_key(KEY_LEFT, true);
    set_key(KEY_DOWN, true);
    step(40);
    EXPECT_EQ(position(), (Point{4, 1}));
}

TEST_F(Walking, WallsPeopleAndTheRoomsEdgeStopIt) {
    enter({"@#", ".."}, [] { place<Npc>(0, 1); });
    // Up and left meet the room's edge, right the wall and down the person.
    for (int key : {KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_DOWN}) hold_key(key, 20);
    EXPECT_EQ(position(), (Point{0, 0}));
}

TEST_F(Walking, TheHovercraftHasWallsOfItsOwn) {
    game.hovercraft = true;
    enter({"@#.~."});
    hold_key(KEY_RIGHT, 100);
    // It crosses the # that stops a walker and halts before the ~.
    EXPECT_EQ(position(), (Point{2, 0}));
}

TEST_F(Walking, ALedgeIsOnlyCrossedFromAbove) {
    enter(FIELD, [] { place<Cliff>(2, 3); });
    walk(KEY_DOWN);
    // The step down from row 2 passes over the cliff on row 3 and ends on row 4.
    EXPECT_EQ(position(), (Point{2, 4}));
    walk(KEY_UP);
    EXPECT_EQ(position(), (Point{2, 4}));
}

TEST_F(Walking, CornerAssistSlidesRoundWallsButNotRoundPeople) {
    game.buttery_movement = true;
    // The start is the @ of each plan. With both corners open, as in the first case, the slide
    // goes left; with one open it goes there; with none the player stays. Moving left or right,
    // the slide is up or down instead.
    const struct {
        Plan plan;
        int key;
        Point expected;
    } cases[] = {
        {{"...", ".#.", ".@."}, KEY_UP, {0, 2}},   {{"...", "##.", ".@."}, KEY_UP, {2, 2}},
        {{"...", "###", ".@."}, KEY_UP, {1, 2}},   {{".@.", "##.", "..."}, KEY_DOWN, {2, 0}},
        {{"#..", "#@.", "..."}, KEY_LEFT, {1, 2}}, {{"..#", ".@#", "..#"}, KEY_RIGHT, {1, 1}},
    };
    for (const auto& [plan, key, expected] : cases) {
        enter(plan);
        walk(key);
        EXPECT_EQ(position(), expected) << plan[0] << plan[1] << plan[2];
    }

    enter(FIELD, [] { place<Npc>(2, 1); });
    walk(KEY_UP);
    EXPECT_EQ(position(), (Point{2, 2}));
}

TEST_F(Walking, SurfingTakesABoardAndARunUp) {
    const Plan shore{"@.#...."};
    const auto populate = [] {
        place<SurfingTrigger>(1, 0, [](auto& launch) { launch.x_jump = 3; });
        place<SurfingStop>(3, 0, [](auto& stop) { stop.x_jump = -3; });
    };
    game.CAPS_LOCKED = true;
    enter(shore, populate);
    walk(KEY_RIGHT);
    EXPECT_FALSE(game.surfing);

    inv_giveitem(ITEM_SURFBOARD);
    game.CAPS_LOCKED = false;
    enter(shore, populate);
    walk(KEY_RIGHT);
    step(5);
    // Board in hand, but shift comes only when the player already stands on the trigger, so there
    // is no run up.
    hold_key(KEY_SHIFT, 5);
    EXPECT_FALSE(game.surfing);

    // Stepping off and coming back at a run enters the trigger afresh. It lies in column 1 and
    // jumps 3, hence column 4.
    walk(KEY_LEFT);
    game.CAPS_LOCKED = true;
    walk(KEY_RIGHT);
    EXPECT_TRUE(game.surfing);
    EXPECT_EQ(position(), (Point{4, 0}));

    // One step left reaches the stop in column 3, whose jump of -3 leads back to column 0.
    walk(KEY_LEFT);
    step(2);
    EXPECT_FALSE(game.surfing);
    EXPECT_EQ(position(), (Point{0, 0}));
}

TEST_F(Walking, ACreatureMetAtTheWatersEdgeIsFoughtBeforeTheLanding) {
    ADD_PLAYER_MONSTER(3, 5);
    game.area = 2;
    game.surfing = game.CAPS_LOCKED = true;
    inv_giveitem(ITEM_SURFBOARD);
    enter({"@\"#."}, [] { place<SurfingStop>(1, 0, [](auto& stop) { stop.x_jump = 2; }); });
    player().encounter_steps = 1;
    hold_key(KEY_RIGHT, 3);
    ASSERT_TRUE(step_until([] { return current_room() == rm_battle; }));
    // The battle must start from column 1, where grass and stop share a tile, and not from column
    // 3, where the jump would land.
    EXPECT_EQ(snap_to_tile(game.start_x), TILE);
    EXPECT_TRUE(game.surfing);
}

TEST_F(Walking, TheSixteenthGrassStepMeetsACreatureUnlessTheCrystalHums) {
    ADD_PLAYER_MONSTER(3, 5);
    game.area = 2;
    game.blight_crystal = 3;
    enter({"@" + std::string(25, '"')});
    // The first three steps use up the crystal and do not count towards the meeting; fifteen
    // counted ones follow, and the next is the sixteenth.
    walk(KEY_RIGHT, 3 + 15);
    EXPECT_EQ(game.blight_crystal, NONE);
    EXPECT_FALSE(exists<BattleTransition>());
    walk(KEY_RIGHT);
    EXPECT_TRUE(exists<BattleTransition>());
}

TEST_F(Walking, TheGrassOverTheFeetDarkensWithTheNightAsTheGroundDoes) {
    enter({"@\"\"\""});
    walk(KEY_RIGHT);
    // The lower half of the tile that the player stands on: the figure's legs and the blades at rest.
    const Point feet{player().x, player().y + TILE / 2};
    const auto [by_day, by_night] = by_day_and_night({feet.x, feet.y, feet.x + TILE - 1, feet.y + TILE / 2 - 1});
    // The figure keeps its colours; the ground and the grass on it take those of the night tiles.
    int darkened = 0;
    for (std::size_t at = 0; at < by_day.size(); ++at) {
        if (by_night[at] == by_day[at]) continue;
        ASSERT_TRUE(as_the_night_tiles(by_day[at], by_night[at])) << "pixel " << at;
        ++darkened;
    }
    // Without a least number of changed pixels, a picture that did not darken at all would pass
    // the loop above.
    EXPECT_GT(darkened, std::ssize(by_day) / 4);
}

TEST_F(Walking, OnlyAnOpenWhirlpoolBites) {
    ADD_PLAYER_MONSTER(3, 5);
    game.area = 2;
    // With its alarm idle the whirlpool does not open by itself; the test sets the open frame by
    // hand below.
    enter(FIELD, [] { place<Whirlpool>(2, 3).alarm[0] = TIMER_IDLE; });
    walk(KEY_DOWN);
    EXPECT_FALSE(exists<BattleTransition>());
    walk(KEY_UP);
    first<Whirlpool>()->image_index = 5;
    walk(KEY_DOWN);
    EXPECT_TRUE(exists<BattleTransition>());
}

TEST_F(Walking, FarThingsSleepUntilThePlayerComesNear) {
    enter({"@" + std::string(20, '.')}, [] { place<Npc>(18, 0); });
    // exists() passes over sleepers. At 18 tiles the person sleeps, at 16 it is awake.
    EXPECT_FALSE(exists<Npc>());
    walk(KEY_RIGHT, 2);
    EXPECT_TRUE(exists<Npc>());
}

TEST_F(Walking, MaikoKeepsHerPlaceAndNeverRuns) {
    game.CAPS_LOCKED = true;
    enter(FIELD, [] { place<Maiko>(4, 1); });
    hold_key(KEY_DOWN, 8);
    // Half a tile in eight frames is the walking pace; a run would have covered the whole tile.
    EXPECT_EQ(position(), (Point{4, 1.5}));
}

class Partner : public OverworldFixture {
public:
    // The partner is the player's creature, so it has to be there before a test enters its room.
    Partner() { ADD_PLAYER_MONSTER(3, 5); }
};

TEST_F(Partner, FollowsATileBehindAndOnlyBlocksAFreshPress) {
    game.partner_collision = true;
    enter(FIELD);
    walk(KEY_RIGHT, 2);
    EXPECT_EQ(player().follower_x, 3 * TILE);

    // The partner stands in column 3. Ten frames of a fresh press do not get past it, while the 25
    // below do, and the two change places.
    hold_key(KEY_LEFT, 10);
    EXPECT_EQ(position(), (Point{4, 2}));
    step(20);
    hold_key(KEY_LEFT, 25);
    step(16);
    EXPECT_EQ(position(), (Point{3, 2}));
    EXPECT_EQ(player().follower_x, 4 * TILE);
}

TEST_F(Partner, EndsOnlyItsOwnTalk) {
    enter(FIELD);
    walk(KEY_RIGHT, 2);
    press_key(KEY_LEFT);
    confirm();
    EXPECT_TRUE(player().talking_to_mon && game.interacting);
    confirm();
    EXPECT_FALSE(player().talking_to_mon || game.interacting);

    // This talk belongs to somebody else, so the partner must leave the flag alone.
    game.interacting = true;
    confirm();
    EXPECT_TRUE(game.interacting);
}

TEST_F(Partner, CaughtInPassingItsTalkCanStillBeEnded) {
    enter(FIELD);
    player().place_follower(player().x, player().y + TILE);
    // A target one tile off leaves the partner in the middle of a step when it is spoken to.
    player().follower_tarx += TILE;
    confirm();
    ASSERT_TRUE(player().talking_to_mon);
    confirm();
    EXPECT_FALSE(player().talking_to_mon || game.interacting);
}

TEST_F(Partner, RemembersTheFramesOfStepsOnly) {
    enter(FIELD);
    walk(KEY_RIGHT, 2);
    const auto walked = player().a_follower_action;
    // Thirty frames of standing must not push the frames of the last steps out of the record.
    step(30);
    EXPECT_TRUE(std::ranges::count(walked, Player::STANDING_FRAME) < 8 && player().a_follower_action == walked);
}

}  // namespace
}  // namespace vorlani
