/*
 * Writes key, pad and pointer state to the platform, lets step() take it in, and checks what the
 * input functions then report.
 */
#include "runtime/devices.h"

#include "runtime/draw.h"
#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

using Input = RuntimeFixture;

// The letters can stand together: a key newly down is both pressed and held, "PH".
std::string state_of(int key) {
    return std::string(key_pressed(key) ? "P" : "") + (key_held(key) ? "H" : "") + (key_released(key) ? "R" : "");
}

TEST_F(Input, AKeyIsPressedThenHeldThenReleased) {
    for (const auto& [down, expected] : {std::pair{true, "PH"}, {true, "H"}, {false, "R"}, {false, ""}}) {
        set_key(KEY_RIGHT_SHIFT, down);
        step();
        for (int key : {KEY_RIGHT_SHIFT, KEY_SHIFT, KEY_ANY}) EXPECT_EQ(state_of(key), expected) << key;
        for (int key : {-1, +KEY_LEFT_SHIFT, 1000}) EXPECT_EQ(state_of(key), "") << key;
    }
}

TEST_F(Input, AClearedKeyIsUntouchedUntilItGoesDownAgain) {
    set_key('E', true);
    step();
    key_clear('E');
    EXPECT_EQ(last_key(), 'E');
    // Still down in the first round, the key reports nothing until it has gone up.
    for (const auto& [down, expected] : {std::pair{true, ""}, {false, ""}, {true, "PH"}}) {
        set_key('E', down);
        step();
        EXPECT_EQ(state_of('E'), expected);
    }
}

TEST_F(Input, PullingOutAPadLetsGoOfEverything) {
    platform.devices.pads[3] = {.connected = true, .buttons = 1U << PAD_LEFT, .stick = {0.2, -0.9}};
    set_pad_dead_zone(3, 0.3);
    step();
    EXPECT_TRUE(pad_pressed(3, PAD_LEFT));
    // The dead zone works on each axis alone: 0.2 is under 0.3 and becomes 0, while -0.9 stays as
    // it is.
    EXPECT_EQ(pad_stick(3), (Point{0, -0.9}));

    platform.devices.pads[3].connected = false;
    step();
    EXPECT_TRUE(pad_released(3, PAD_LEFT));
    EXPECT_EQ(pad_stick(3), Point{});
    EXPECT_FALSE(pad_connected(PAD_SLOTS));
}

TEST_F(Input, ThePointerIsMappedThroughBlackBarsAndTheView) {
    window().resize({1000, 288});
    set_view({100, 50, 256, 144});
    // The 256x144 view is shown at twice its size, 512 wide, which leaves bars of 244. So 21 and
    // 41 halve to 10 and 20, added to the view's corner at 100, 50.
    platform.devices.pointer = {244 + 21, 41};
    step();
    EXPECT_EQ(mouse_position(), (Point{110, 70}));
    tap(255, 0);
    EXPECT_EQ(mouse_position(), (Point{355, 50}));
    EXPECT_TRUE(mouse_released());
}

}  // namespace
}  // namespace vorlani
