#include "foundation/toolbox.h"

#include "runtime/draw.h"
#include "runtime/room.h"
#include "support/game_fixture.h"

namespace vorlani {
namespace {

using Toolbox = GameFixture;

TEST_F(Toolbox, TheNumberedSheetClearsTheBackground) {
    room_layout().layers.push_back({.name = "Background", .tileset = spr_emote_bubble});
    create<Painter>(0, 0).in_room = generate_numbers;
    step();
    EXPECT_FALSE(tile_layer("Background")->tileset);
    EXPECT_TRUE(drew_text("360"));
}

TEST_F(Toolbox, TheAngleSortsByTheAxisFacingTheViewerWrapsRoundAndTurnsTheView) {
    struct Case {
        double z, depth, wrapped;
    };
    // At (10, 20): -y, x, y, -x by the quarter. The depth is sorted by the angle as it was given, and only then is the
    // angle wrapped for the view: -50 sorts by -x, as 310 does, though the view then turns by 360.
    for (const Case given :
         {Case{0, -20, 0}, {100, 10, 100}, {180, 20, 180}, {300, -10, 300}, {-50, -10, 360}, {400, -20, 0}}) {
        SCOPED_TRACE(given.z);
        Entity& entity = create<Painter>(10, 20);
        double z = given.z;
        depth_3d(entity, z);
        EXPECT_EQ(entity.depth, given.depth);
        EXPECT_EQ(z, given.wrapped);
        EXPECT_EQ(view_angle(), given.wrapped);
    }
}

TEST_F(Toolbox, ATurnedViewTurnsTheWorldButNotTheScreenLayer) {
    constexpr Color SCREEN_LAYER = 0xFF2040;
    Painter& painter = create<Painter>(0, 0);
    painter.in_room = [] { draw_rectangle({0, 0, 16, 16}); };
    painter.on_gui = [] {
        draw_state().color = SCREEN_LAYER;
        draw_rectangle({0, 0, 16, 16});
        draw_state().color = WHITE;
    };
    set_view_angle(180);
    const Image& picture = paint();
    const Image& world = game_picture();
    EXPECT_NE(world.row(world.height - 1)[world.width - 1], world.row(0)[0]);
    EXPECT_EQ(world.row(world.height - 1)[world.width - 1] | OPAQUE, WHITE | OPAQUE);
    EXPECT_EQ(picture.row(0)[0] | OPAQUE, SCREEN_LAYER | OPAQUE) << "the screen layer stays where it was drawn";

    room_goto(current_room());
    step();
    EXPECT_EQ(view_angle(), 0) << "a room starts unturned";
}

}  // namespace
}  // namespace vorlani
