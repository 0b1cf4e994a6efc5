/*
 * Runs a modal box on a device tracker of its own, apart from the game's. Each update() takes in
 * the devices, edits the entry, moves the selection and may set the answer; paint() then draws the
 * result over a darkened copy of the game's screen. The box is laid out in the picture's own
 * pixels, and fit_picture() maps it to the window both for painting and for reading the pointer,
 * so the two must stay in step.
 */
#include "runtime/prompt.h"

#include <algorithm>
#include <utility>

#include "runtime/draw.h"
#include "runtime/runtime.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr Rect BOX{12, 14, 232, 116};
constexpr Rect FIELD{48, 86, 160, 16};
// The x is only a placeholder, since button_area() works it out from the number of buttons.
constexpr Rect FIRST_BUTTON{0, 107, 56, 17};
constexpr double BUTTON_GAP = 12;
constexpr double MARGIN = 8;
constexpr Color PAPER = 0xF0F8F8;
constexpr Color INK = 0x503633;
constexpr double SHADE = 0.6;

constexpr int LONGEST_ENTRY = 20;
/// What up and down go through, for a player without a keyboard.
constexpr std::u32string_view LETTER_WHEEL = U"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The accepting button must come first: index 0 is what update() and follow_pointer() turn into a
// true answer.
std::vector<std::string_view> buttons_of(Prompt::Kind kind) {
    if (kind == Prompt::YES_NO) return {"Yes", "No"};
    if (kind == Prompt::TEXT_ENTRY) return {"OK", "Cancel"};
    return {"OK"};
}

// Fills the whole area with ink and then all but its outermost pixels, which leaves a border one
// pixel wide.
void paint_frame(Rect area, Color inside) {
    draw_state().color = INK;
    draw_rectangle(area);
    draw_state().color = inside;
    draw_rectangle({area.x + 1, area.y + 1, area.width - 2, area.height - 2});
}

// Gives the middle of the area as the text's position, so it relies on the centred alignment that
// paint() sets.
void paint_label(Rect area, std::string_view text, Color color) {
    draw_state().color = color;
    draw_text(area.x + area.width / 2, area.y + area.height / 2, text, {.wrap = area.width - 2 * MARGIN});
}

}  // namespace

Prompt::Prompt(Kind kind, std::string_view text, std::string_view suggestion, const DeviceState& at_opening)
    : kind_(kind), text_(text), entry_(suggestion), buttons_(buttons_of(kind)) {
    // A question starts on "No", so that a hasty key never agrees to anything.
    if (kind == YES_NO) selected_ = 1;
    // What is down at opening is taken in and then cleared on keys, mouse and pads alike, so that
    // letting go of a key pressed in the game does not answer the box.
    devices_.advance(at_opening);
    devices_.keys.clear(at_opening.keys);
    devices_.mouse.clear(at_opening.mouse_buttons);
    for (int slot = 0; slot < PAD_SLOTS; ++slot) devices_.pads[slot].buttons.clear(at_opening.pads[slot].buttons);
}

bool Prompt::pressed(int key, PadButton button) const {
    return devices_.keys.pressed()[key] ||
           std::ranges::any_of(devices_.pads, [button](const auto& pad) { return pad.buttons.pressed()[button]; });
}

bool Prompt::released(int key, PadButton button) const {
    return devices_.keys.released()[key] ||
           std::ranges::any_of(devices_.pads, [button](const auto& pad) { return pad.buttons.released()[button]; });
}

// The tracker advances first, as every check below reads it. The selection is settled before the
// answer, so a move and a confirmation in one frame go together.
void Prompt::update(const DeviceState& state, std::string_view typed, Size window_size) {
    devices_.advance(state);
    if (kind_ == TEXT_ENTRY) edit_entry(typed);
    if (pressed(KEY_LEFT, PAD_LEFT)) selected_ = 0;
    if (pressed(KEY_RIGHT, PAD_RIGHT)) selected_ = static_cast<int>(buttons_.size()) - 1;
    follow_pointer(window_size);

    // The answer comes on release, or the game would see the same press as its own.
    const bool space_confirms = kind_ != TEXT_ENTRY && devices_.keys.released()[KEY_SPACE];
    // Space is left out for a text entry, where it is a letter to type.
    if (released(KEY_ENTER, PAD_FACE_1) || space_confirms) answer_ = selected_ == 0;
    // Comes last, so that cancelling wins over a confirmation or a click in the same frame.
    if (released(KEY_ESCAPE, PAD_FACE_2) || state.close_requested) answer_ = false;
}

void Prompt::edit_entry(std::string_view typed) {
    if (pressed(KEY_BACKSPACE, PAD_FACE_4) && !entry_.empty()) {
        // The slice is a prefix, so its size in bytes is where the last character begins, and a
        // character of several bytes goes as a whole.
        entry_.resize(text_slice(entry_, 0, text_length(entry_) - 1).size());
    }
    entry_ += typed;
    if (pressed(KEY_INSERT, PAD_FACE_3)) entry_ += to_utf8(LETTER_WHEEL.front());
    if (pressed(KEY_UP, PAD_UP)) roll_last_letter(1);
    if (pressed(KEY_DOWN, PAD_DOWN)) roll_last_letter(-1);
    // Cut after all the edits, so that typing, inserting and a long suggestion meet the same
    // limit.
    entry_.resize(text_slice(entry_, 0, LONGEST_ENTRY).size());
}

// Up from "A", at 10 of 36, gives (10 + 36 + 1) % 36 = 11, "B"; down from "1" gives 35, "Z".
// Adding the count first keeps that step from going below zero in unsigned arithmetic. An empty
// entry, or a last letter that is not on the wheel, becomes "1".
void Prompt::roll_last_letter(int direction) {
    std::u32string letters = to_code_points(entry_);
    if (letters.empty()) letters = U" ";
    const std::size_t at = LETTER_WHEEL.find(letters.back());
    const std::size_t count = LETTER_WHEEL.size();
    letters.back() = LETTER_WHEEL[at == LETTER_WHEEL.npos ? 0 : (at + count + direction) % count];
    entry_ = to_utf8(letters);
}

// Holding the button only moves the selection, and letting go over a button answers; let go
// elsewhere, it answers nothing.
void Prompt::follow_pointer(Size window_size) {
    const bool let_go = devices_.mouse.released()[MOUSE_LEFT];
    if (!let_go && !devices_.mouse.held()[MOUSE_LEFT]) return;
    const Rect picture = fit_picture(window_size);
    // From window to picture pixels: with the picture at x 40 and twice its size, a pointer at 240
    // lands on (240 - 40) / 2 = 100.
    const Point at{(devices_.pointer.x - picture.x) * SCREEN_WIDTH / picture.width,
                   (devices_.pointer.y - picture.y) * SCREEN_HEIGHT / picture.height};
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        const Rect area = button_area(index);
        if (!Box{area.x, area.y, area.x + area.width, area.y + area.height}.contains(at)) continue;
        selected_ = index;
        if (let_go) answer_ = index == 0;
    }
}

Rect Prompt::button_area(int index) const {
    const double pitch = FIRST_BUTTON.width + BUTTON_GAP;
    // The gap after the last button is taken off again: two buttons take 2 * 68 - 12 = 124 pixels.
    const double row_width = pitch * static_cast<double>(buttons_.size()) - BUTTON_GAP;
    Rect area = FIRST_BUTTON;
    area.x = (SCREEN_WIDTH - row_width) / 2 + index * pitch;
    return area;
}

void Prompt::paint_box() const {
    paint_frame(BOX, PAPER);
    // The text gets the space above the field or the buttons, 86 - 14 = 72 pixels high or 107 - 14
    // = 93.
    const double text_bottom = kind_ == TEXT_ENTRY ? FIELD.y : FIRST_BUTTON.y;
    paint_label({BOX.x, BOX.y, BOX.width, text_bottom - BOX.y}, text_, INK);
    if (kind_ == TEXT_ENTRY) {
        paint_frame(FIELD, WHITE);
        paint_label(FIELD, entry_ + "_", INK);
    }
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        const bool selected = index == selected_;
        paint_frame(button_area(index), selected ? INK : PAPER);
        paint_label(button_area(index), buttons_[index], selected ? PAPER : INK);
    }
}

// The drawing state is shared with the game, so it is put aside here and restored before
// returning. A return added in between would leave the game drawing with the box's settings.
Image Prompt::paint(int font, Size window_size) const {
    const DrawState game_state =
        std::exchange(draw_state(), {.font = font, .halign = ALIGN_CENTER, .valign = ALIGN_MIDDLE});
    Image box({SCREEN_WIDTH, SCREEN_HEIGHT});
    {
        const DrawOnto onto(box);
        paint_box();
    }

    Image frame(window_size, OPAQUE);
    const DrawOnto onto(frame);
    // Pixels of another size would not fit the frame's rows, so just after a resize the game is
    // left out.
    if (const Image& behind = runtime().screen(); behind.size() == window_size) frame.pixels = behind.pixels;
    draw_state() = {.color = BLACK, .alpha = SHADE};
    draw_cover();
    draw_image_stretched(box, fit_picture(window_size));
    draw_state() = game_state;
    return frame;
}

}  // namespace vorlani
