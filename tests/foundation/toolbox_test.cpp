#include "foundation/toolbox.h"

#include <functional>

#include "overworld/camera.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "support/game_fixture.h"

namespace vorlani {
namespace {

/// Draws what a test gives it, in the world.
struct Painter : Entity {
    std::function<void()> each_draw;

    void draw() override {
        if (each_draw) each_draw();
    }
};

using Toolbox = GameFixture;

TEST_F(Toolbox, TheNumberedSheetClearsTheBackgroundAndTheCamera) {
    room_layout().layers.push_back({.name = "Background", .tileset = spr_emote_bubble});
    create<Camera>(128, 72);
    create<Painter>(0, 0).each_draw = generate_numbers;
    step();
    EXPECT_FALSE(tile_layer("Background")->tileset);
    EXPECT_FALSE(exists<Camera>());
    EXPECT_TRUE(drew_text("360"));
}

TEST_F(Toolbox, TheAngleSortsByTheAxisFacingTheViewerWrapsRoundAndTurnsTheView) {
    struct Case {
        double z, depth, wrapped;
    };
    // At (10, 20): -y, x, y, -x by the quarter.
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
    create<Painter>(0, 0).each_draw = [] { draw_rectangle({0, 0, 16, 16}); };
    set_view_angle(180);
    const Image& picture = paint();
    const Image& world = game_picture();
    EXPECT_NE(world.row(world.height - 1)[world.width - 1], world.row(0)[0]);
    EXPECT_EQ(world.row(world.height - 1)[world.width - 1] | OPAQUE, WHITE | OPAQUE);
    EXPECT_FALSE(picture.pixels.empty());

    room_goto(current_room());
    step();
    EXPECT_EQ(view_angle(), 0) << "a room starts unturned";
}

}  // namespace
}  // namespace vorlani
