#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/localization.h"
#include "runtime/draw.h"

namespace vorlani {

/// Characters typed in a frame.
inline constexpr double TYPING_SPEED = 1.5;
/// The width of a page in the dialogue box.
inline constexpr int DIALOGUE_WIDTH = 202;

/// The values of Talker::yesno.
enum YesNo { YESNO_NONE = -1, YESNO_YES, YESNO_NO };

/// The frames of spr_textbox and spr_textbox_jp. A question's frame is followed by its twin with "no" highlighted.
enum TextboxFrame {
    TEXTBOX_PLAIN = 0,
    TEXTBOX_QUESTION = 1,
    TEXTBOX_QUESTION_MOBILE = 3,
    TEXTBOX_NAMED = 5,
    TEXTBOX_NAMED_ASIDE = 6,
};

/// Where a box shows who speaks, in pixels of the picture: its frame with the name sign, how much higher the name goes
/// than on the plain sign, and the left edge of the speaker's card. While the touch buttons are drawn over the box, the
/// card and the sign keep clear of them; on every other page they stay in their usual places.
struct SpeakerPlaces {
    TextboxFrame named_frame = TEXTBOX_NAMED;
    double name_raise = 0;
    double portrait_x = 0;
};
/// Aside only while the box waits for an answer with the touch buttons shown.
SpeakerPlaces speaker_places();
SpeakerPlaces speaker_places(bool aside);

/// What the dialogue box shows of whoever speaks. The talking entities derive from it and turn the pages themselves.
struct Talker {
    Pages dialogue;
    /// The page shown, and the last page.
    int msg = 0, msgs = 0;
    /// Characters of the page typed so far.
    double text_progress = 0;
    /// The box is drawn only while this is set.
    bool scrolling = true;
    /// The highlighted answer, when the last page is a question.
    int yesno = YESNO_NONE;
    /// A line of ui.txt that asks in place of the last page while the answers show, when that page asks nothing.
    std::optional<int> question;
    std::string my_name;

    /// Empty when there is no such page.
    std::string_view page() const;
    int page_length() const;
    bool typed_out() const { return text_progress >= page_length(); }
};

/// Draws a part of a text box that is kept from frame to frame (draw_kept()) while these parts, the language and the
/// font stay the same.
template <typename... Parts>
void draw_kept_in_box(const std::function<void()>& draw, const Parts&... parts) {
    draw_kept(kept_key(text_state.language, text_state.running_lang, text_state.hd_font, parts...), draw);
}

/// Draws the box on the GUI layer and types on.
void draw_dialogue(Talker& talker);

/// The first `progress` characters, wrapped to width x scale by the rules of the language, in its font.
void text_typing(double x, double y, std::string_view words, double progress, double scale, double width);
/// The lines that text_typing() sets the text in.
std::vector<std::string_view> typed_lines(std::string_view words, double width);
/// How many lines text_typing() sets the text in, and whether a word of it passes the right edge.
struct TypedShape {
    int lines = 0;
    bool too_wide = false;
};
TypedShape typed_shape(std::string_view words, double width);

/// The nickname of the creature in that row of the creature table, or else its species' name.
void text_nickname(double x, double y, int row);

}  // namespace vorlani
