#include "foundation/dialogue.h"

#include <algorithm>
#include <iterator>

#include "foundation/button.h"
#include "foundation/edition.h"
#include "foundation/neighbours.h"
#include "foundation/shortcuts.h"
#include "foundation/sprites.h"
#include "foundation/textbox.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

// In pixels of the picture: x from its left edge, y from its middle.
constexpr Point PAGE_PLACE{26, 31};
constexpr Point NAME_PLACE{213, 7};
constexpr double PORTRAIT_LEFT = 24;
/// The card clear of the up button, and the sign of the confirm button, which it would hide the player left of it.
constexpr double PORTRAIT_LEFT_ASIDE = 44;
constexpr double SIGN_RAISE_ASIDE = 12;
constexpr Point YES_PLACE{215, -12};
constexpr double ANSWER_STEP = 14;
/// On a touch screen the answers move out from under the right thumb, but stay clear of the player in the middle of
/// the picture and of whoever the player talks to.
constexpr double MOBILE_ANSWER_SHIFT = -45;
constexpr double KOREAN_ANSWER_DROP = 3;
constexpr double FOURTH_LINE_RAISE = 7;

double box_drop() { return english() ? 0 : 1; }

Point on_gui(Point place) { return {place.x * gui_scale(), gui_height() / 2 + (place.y + box_drop()) * gui_scale()}; }

void draw_box(int frame) {
    paint(gui_width() / 2, gui_height() + box_drop() * gui_scale(), textbox_sprite(), frame, gui_scale());
}

void draw_label(Point place, std::string_view label) {
    const Point at = on_gui(place);
    draw_text(at.x, at.y, label, {gui_scale(), gui_scale(), LINE_STEP, DIALOGUE_WIDTH});
}

void draw_name(std::string_view name) {
    if (name.empty()) return;
    format(KEEP, KEEP, FONT_MAIN, ALIGN_CENTER);
    draw_label({NAME_PLACE.x, NAME_PLACE.y - speaker_places().name_raise}, name);
    halign(ALIGN_LEFT);
}

void draw_answers() {
    Point place = YES_PLACE;
    if (edition.MOBILE) place.x += MOBILE_ANSWER_SHIFT;
    if (text_state.language == LANG_KOREAN) place.y += KOREAN_ANSWER_DROP;
    draw_label(place, ui_text(UI_YES));
    draw_label({place.x, place.y + ANSWER_STEP}, ui_text(UI_NO));
}

void draw_page(std::string_view words, double progress) {
    const double raise = text_state.running_lang && !text_state.hd_font ? FOURTH_LINE_RAISE : 0;
    const Point at = on_gui({PAGE_PLACE.x, PAGE_PLACE.y - raise});
    text_typing(at.x, at.y, words, progress, gui_scale(), DIALOGUE_WIDTH);
}

}  // namespace

SpeakerPlaces speaker_places(bool aside) {
    if (aside) return {TEXTBOX_NAMED_ASIDE, SIGN_RAISE_ASIDE, PORTRAIT_LEFT_ASIDE};
    return {TEXTBOX_NAMED, 0, PORTRAIT_LEFT};
}

SpeakerPlaces speaker_places() { return speaker_places(touch_buttons_over_dialogue()); }

std::string_view Talker::page() const {
    return msg >= 0 && msg < std::ssize(dialogue) ? dialogue[msg] : std::string_view();
}

int Talker::page_length() const { return text_length(page()); }

void draw_dialogue(Talker& talker) {
    format(INK_DIALOGUE, 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
    if (!talker.scrolling) return;
    if (text_state.language == LANG_KOREAN) font(FONT_CJK);

    const bool asking = talker.typed_out() && talker.yesno != YESNO_NONE && talker.msg == talker.msgs;
    talker.text_progress = std::min<double>(talker.text_progress + TYPING_SPEED, talker.page_length());

    const int frame = asking ? (edition.MOBILE ? TEXTBOX_QUESTION_MOBILE : TEXTBOX_QUESTION) + talker.yesno
                      : talker.my_name.empty() ? TEXTBOX_PLAIN
                                               : speaker_places().named_frame;
    // The box stays while the page types on over it.
    draw_kept_in_box(
        [&] {
            draw_box(frame);
            if (asking) draw_answers();
        },
        frame, asking, edition.MOBILE);
    const bool asks_itself = asking && talker.question;
    const std::string question = asks_itself ? ui_text(*talker.question) : "";
    const std::string_view page = asks_itself ? question : talker.page();
    const double progress = asks_itself ? text_length(question) : talker.text_progress;
    draw_kept_in_box([&] { draw_page(page, progress); }, page, progress);
    if (!asking) {
        const std::string_view name = talker.my_name;
        draw_kept_in_box([&] { draw_name(name); }, name, speaker_places().name_raise);
    }
}

void text_nickname(double x, double y, int row) { text(x, y, creature_display_name(row)); }

}  // namespace vorlani
