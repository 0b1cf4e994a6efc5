/*
 * Steps small drawn rooms frame by frame and compares the camera, the view and what depends on
 * them with exact pixel values, a tile being 16 pixels and the view 256 by 144.
 */
#include "battle/battle.h"
#include "battle/entry.h"
#include "foundation/toolbox.h"
#include "overworld/ambient.h"
#include "overworld/overworld_fixture.h"

namespace vorlani {
namespace {

using View = OverworldFixture;

TEST_F(View, TheNumberedSheetTakesTheCameraAway) {
    enter(FIELD);
    ASSERT_TRUE(exists<Camera>());
    create<Painter>(0, 0).in_room = generate_numbers;
    step();
    EXPECT_FALSE(exists<Camera>());
}

TEST_F(View, FollowsForAMomentIntoASceneThenGoesWhereItIsTold) {
    enter(FIELD);
    Camera& camera = *first<Camera>();
    game.interacting = true;
    player().target_x += 3 * TILE;
    step(60);
    // The player is on the way to x 80, yet the camera comes to rest at 51, only 19 pixels past
    // where it began.
    EXPECT_EQ(camera.x, 2 * TILE + 19);

    camera.override_y = 132;
    camera.cam_speed = 5;
    step();
    // At a cam_speed of 5 this frame covers a twenty-fifth of the way: 100 / 25 = 4 pixels. A
    // speed of 0 then jumps to the goal at once.
    EXPECT_EQ(camera.y, 32 + 100 / 25);
    camera.cam_speed = 0;
    step();
    EXPECT_EQ(view(), (Rect{51 - 128, 132 - 72, 256, 144}));

    game.interacting = false;
    step();
    EXPECT_EQ(camera.x, player().x);
}

TEST_F(View, ABattleOnTheMapIsHeldAtTheNearestMarker) {
    ADD_PLAYER_MONSTER(3, 5);
    ADD_WILD_ENEMY_MONSTER(12, 3);
    game.world_battle = true;
    // The farther marker is placed first, so simply taking the first one would fail.
    enter(FIELD, [] {
        place<WorldBattlePoints>(20, 20);
        place<WorldBattlePoints>(4, 4);
    });
    first<Camera>()->start_battle();
    step(50);
    ASSERT_TRUE(exists<Battle>());
    EXPECT_EQ(current_room(), rm_worldmap);
    EXPECT_EQ(first<Battle>()->x, 64 - 120);
}

TEST_F(View, TheRoomBlockerFramesTheCellThatThePlayerIsIn) {
    enter(FIELD, [] { create<RoomBlocker>(-1000, -1000); });
    player().place_at(SCREEN_WIDTH, 2 * SCREEN_HEIGHT);
    step();
    EXPECT_EQ((Point{first<RoomBlocker>()->x, first<RoomBlocker>()->y}), (Point{256, 288}));
}

}  // namespace
}  // namespace vorlani
