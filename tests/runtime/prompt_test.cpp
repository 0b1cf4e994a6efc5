/*
 * Drives a Prompt through made-up device states, passed to update() one at a time, and reads what
 * it answered or what was entered. An answer stays empty until a press settles it.
 */
#include "runtime/prompt.h"

#include "support/runtime_fixture.h"

namespace vorlani {
namespace {

constexpr Size WINDOW{512, 288};

// Presses and then lets go, since a press counts only if it was not down before. The pointer stays
// where it was.
void give(Prompt& prompt, const DeviceState& down) {
    prompt.update(down, "", WINDOW);
    prompt.update({.pointer = down.pointer}, "", WINDOW);
}

DeviceState key(int code) { return {.keys = std::bitset<KEY_COUNT>().set(code)}; }
// Places are given on a screen of 256 by 144 and doubled to fit the window.
DeviceState click(double x, double y) { return {.mouse_buttons = 1U << MOUSE_LEFT, .pointer = {2 * x, 2 * y}}; }

DeviceState pad(PadButton button) {
    DeviceState state;
    // Not the first pad, so that reading only that one would fail.
    state.pads[2] = {.connected = true, .buttons = 1U << button};
    return state;
}

TEST(Prompt, AQuestionIsAnsweredByKeysPadOrPointer) {
    // No is chosen at first, so Enter alone gives false. Escape and closing the window give false
    // even after a move to yes, and a click beside both answers gives none.
    const std::pair<std::vector<DeviceState>, std::optional<bool>> cases[] = {
        {{key(KEY_ENTER)}, false},
        {{key(KEY_LEFT), key(KEY_SPACE)}, true},
        {{key(KEY_LEFT), key(KEY_ESCAPE)}, false},
        {{pad(PAD_LEFT), pad(PAD_FACE_1)}, true},
        {{click(90, 115)}, true},
        {{click(160, 115)}, false},
        {{click(128, 50)}, std::nullopt},
        {{key(KEY_LEFT), {.close_requested = true}}, false},
    };
    for (const auto& [inputs, answer] : cases) {
        Prompt prompt(Prompt::YES_NO, "Sure?", "", {});
        for (const DeviceState& input : inputs) give(prompt, input);
        EXPECT_EQ(prompt.answer(), answer);
    }
}

TEST(Prompt, TheKeyThatOpenedItDoesNotAnswerIt) {
    // Told that Enter is already down, the prompt waits for its release and a new press.
    Prompt prompt(Prompt::MESSAGE, "Hello", "", key(KEY_ENTER));
    give(prompt, key(KEY_ENTER));
    EXPECT_EQ(prompt.answer(), std::nullopt);
    give(prompt, key(KEY_ENTER));
    EXPECT_EQ(prompt.answer(), true);
}

TEST(Prompt, TextIsTypedOrRolledInWithThePad) {
    Prompt prompt(Prompt::TEXT_ENTRY, "Name?", "a", {});
    // The typed é is two bytes in UTF-8, and neither may be left in the entry.
    prompt.update({}, " é", WINDOW);
    for (const auto& input : {key(KEY_SPACE), key(KEY_BACKSPACE), pad(PAD_FACE_3), pad(PAD_UP)}) give(prompt, input);
    EXPECT_EQ(prompt.entry(), "a 2");
    EXPECT_EQ(prompt.answer(), std::nullopt);
}

}  // namespace
}  // namespace vorlani
