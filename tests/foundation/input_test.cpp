/*
 * Drives simulated keys, pads and taps frame by frame and checks what logical queries such as
 * press, held and release answer. Tests set the device state first and then call step(), so that
 * the queries answer for the new frame; questions that must be asked during a frame run in the
 * probe's each_update callback. The cases go from single keys through sticks and repeats to touch
 * buttons and typed names.
 */
#include "foundation/input.h"

#include <gmock/gmock.h>

#include "data/game_state.h"
#include "foundation/button.h"
#include "foundation/rooms.h"
#include "foundation/text_entry.h"
#include "runtime/room.h"
#include "support/foundation_fixture.h"

namespace vorlani {
namespace {

using testing::ElementsAre;

class LogicalInput : public FoundationFixture {
public:
    DeviceState::Pad& pad(int slot = 0) {
        platform.devices.pads[slot].connected = true;
        return platform.devices.pads[slot];
    }

    /// The frames, counted from 0, in which the query answered yes.
    std::vector<int> frames_with(const std::function<bool()>& query, int frames) {
        // The query runs inside each step, so hits gets the number of the frame in progress. The
        // callback holds references to locals and must be unset before returning.
        std::vector<int> hits;
        int frame = 0;
        probe.each_update = [&] {
            if (query()) hits.push_back(frame);
        };
        for (; frame < frames; ++frame) step();
        probe.each_update = nullptr;
        return hits;
    }

    bool tap_presses(int code, double x, double y) {
        bool pressed = false;
        probe.each_update = [&] { pressed |= press(code); };
        tap(x, y);
        probe.each_update = nullptr;
        return pressed;
    }

    void show_touch_buttons() {
        edition.MOBILE = true;
        ensure_touch_buttons(0);
        step();
    }
};

TEST_F(LogicalInput, EscapeOpensTheMenuButOnlyHoldsBack) {
    set_key(KEY_ESCAPE, true);
    step();
    // Escape serves both codes, yet only the menu gets a press; back is merely held. Clearing back
    // takes the menu's press away too.
    EXPECT_TRUE(press(INPUT_MENU));
    EXPECT_FALSE(press(INPUT_BACK));
    EXPECT_TRUE(held(INPUT_BACK));
    EXPECT_FALSE(press_any());
    EXPECT_FALSE(press(1009));
    clear(INPUT_BACK);
    EXPECT_FALSE(press(INPUT_MENU));
}

TEST_F(LogicalInput, AnyKeyMeansTheOneThatWentDownLastInTheFrame) {
    // The flag belongs to the last key of each list: A and space count for press_any, while Enter
    // and 1 do not, whatever went down before them.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{'A', KEY_ENTER}, false}, {{KEY_ENTER, 'A'}, true}, {{'Z', '1'}, false}, {{'1', KEY_SPACE}, true}};
    for (const auto& [order, counts] : cases) {
        for (int key : order) set_key(key, true);
        step();
        EXPECT_EQ(last_key(), order.back());
        EXPECT_EQ(press_any(), counts) << order.back();
        for (int key : order) set_key(key, false);
        step();
    }
}

TEST_F(LogicalInput, AClearedPadButtonIsHiddenFromPressForOneFrame) {
    pad().buttons.set(PAD_FACE_1).set(PAD_STICK_CLICK).set(PAD_RIGHT);
    step();
    // All three codes are cleared, but only confirm loses its press; run and right still report
    // theirs.
    for (int code : {INPUT_CONFIRM, INPUT_RUN, INPUT_RIGHT}) clear(code);
    EXPECT_FALSE(press(INPUT_CONFIRM));
    EXPECT_TRUE(held(INPUT_CONFIRM));
    EXPECT_TRUE(mouse());
    EXPECT_TRUE(press(INPUT_RUN));
    EXPECT_TRUE(press(INPUT_RIGHT));

    pad().buttons.reset();
    step();
    pad().buttons.set(PAD_FACE_1);
    step();
    EXPECT_TRUE(press(INPUT_CONFIRM));
}

TEST_F(LogicalInput, AHeldStickRepeatsAndReportsOneDirectionAFrame) {
    pad().stick = {0, 0.8};
    EXPECT_THAT(frames_with([] { return press(INPUT_DOWN); }, 25), ElementsAre(0, 10, 20));

    // Up and right are pushed together; up is reported in the first frame and right waits for the
    // second.
    pad().stick = {0.8, -0.8};
    step();
    EXPECT_TRUE(press(INPUT_UP));
    EXPECT_FALSE(press(INPUT_RIGHT));
    step();
    EXPECT_TRUE(press(INPUT_RIGHT));

    // At 0.3 the stick no longer counts as pushed right, while -0.8 keeps up held, so right alone
    // is released, and in frame 0 only.
    pad().stick = {0.3, -0.8};
    EXPECT_THAT(frames_with([] { return release(INPUT_RIGHT) && !release(INPUT_UP); }, 3), ElementsAre(0));
}

TEST_F(LogicalInput, HoldStepWaitsThenRepeatsAndAnswersOneAsker) {
    set_key('S', true);
    // The second call in a frame must answer no, because the first has used up the step. With a
    // first wait of 24 the hits are 0, 24, 29 and 34, all within the 37 frames.
    const auto hits = frames_with([] { return HOLD_STEP(INPUT_DOWN) && !HOLD_STEP(INPUT_DOWN); }, 37);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0], 0);
    EXPECT_NEAR(hits[1], 24, 1);
    EXPECT_EQ(hits[3] - hits[2], 5);
}

TEST_F(LogicalInput, AdoptsAPadThatIsPluggedInOrPushedRight) {
    pad(3);
    step();
    EXPECT_EQ(input_state.controller, 3);
    pad(5).stick = {1, 0};
    step();
    EXPECT_TRUE(press(INPUT_RIGHT));
    EXPECT_EQ(input_state.controller, 5);
}

TEST_F(LogicalInput, TapsReachTheTouchButtons) {
    EXPECT_FALSE(tap_presses(INPUT_CONFIRM, 215, 95));
    show_touch_buttons();
    const std::pair<int, Point> spots[] = {
        {INPUT_UP, {31, 75}},       {INPUT_DOWN, {31, 120}},  {INPUT_LEFT, {8, 97}},  {INPUT_RIGHT, {55, 97}},
        {INPUT_CONFIRM, {215, 95}}, {INPUT_BACK, {238, 115}}, {INPUT_MENU, {10, 135}}};
    // Seven codes are tried against seven spots, 49 taps, so a button that also answered a
    // neighbour's tap would show.
    for (const auto& [code, _] : spots) {
        for (const auto& [owner, spot] : spots) EXPECT_EQ(tap_presses(code, spot.x, spot.y), code == owner) << code;
    }
    EXPECT_FALSE(tap_presses(INPUT_CONFIRM, 128, 40));
}

TEST_F(LogicalInput, ATapAnywhereAdvancesAConversation) {
    show_touch_buttons();
    game.interacting = true;
    game.interact = &probe;
    step();
    EXPECT_TRUE(tap_presses(INPUT_CONFIRM, 128, 40));
    game = {};
    step();
    EXPECT_FALSE(tap_presses(INPUT_CONFIRM, 128, 40));
}

TEST_F(LogicalInput, TheToggleHidesTheButtonsUntilATapElsewhere) {
    show_touch_buttons();
    for (int taps = 0; taps < 2; ++taps) {
        tap(240, 135);
        for (const Button* button : all<Button>()) EXPECT_FALSE(button->shown);
    }
    tap(128, 40);
    for (const Button* button : all<Button>()) EXPECT_TRUE(button->shown);
}

TEST_F(LogicalInput, AHiddenSetStaysHiddenInTheNextRoom) {
    probe.persistent = true;
    show_touch_buttons();
    tap(240, 135);
    room_goto(rm_houses);
    step();
    // As the next room's camera asks for a set, the one there is kept, and takes the camera's depth.
    ensure_touch_buttons(TOUCH_DEPTH_IN_FRONT);
    ensure_touch_buttons(0);
    step();
    // A second set would double this count; the depth of 0 checked below comes from the later of
    // the two calls.
    ASSERT_EQ(all<Button>().size(), std::size_t{TOUCH_PAD_TOGGLE + 1});
    for (const Button* button : all<Button>()) {
        EXPECT_FALSE(button->shown);
        EXPECT_EQ(button->depth, 0);
    }
}

TEST_F(LogicalInput, APadTakesTheButtonsOutOfReachUntilTheNextTap) {
    show_touch_buttons();
    pad();
    press_pad(PAD_FACE_3);
    EXPECT_FALSE(tap_presses(INPUT_CONFIRM, 215, 95));
    EXPECT_TRUE(tap_presses(INPUT_CONFIRM, 215, 95));
}

TEST_F(LogicalInput, TypedNamesStayUnderTheirLimit) {
    std::string name = "é";
    probe.each_update = [&] { name = get_name(name, 4); };
    // With a limit of 4, the B finds no room after éa1.
    for (int key : {'A', '1', 'B'}) press_key(key);
    EXPECT_EQ(name, "éa1");
    for (int presses = 0; presses < 4; ++presses) press_key(KEY_BACKSPACE);
    EXPECT_EQ(name, "");
}

}  // namespace
}  // namespace vorlani
