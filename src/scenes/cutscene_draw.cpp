/*
 * Draws what the scene's entries have put on show, and moves it on while drawing: typing, picture
 * frames, the chosen row, flash and fades all advance here. Places are in picture pixels and are
 * scaled only when drawn. The early pass lays down painting, text box and choices in that order;
 * the late pass puts flash, fade and narration over them, so narration can be read on a covered
 * screen. CutsceneFade is an entity of its own that only asks whether a Cutscene exists.
 */
#include <algorithm>
#include <string>

#include "foundation/dialogue.h"
#include "foundation/input.h"
#include "foundation/shortcuts.h"
#include "foundation/sprites.h"
#include "foundation/textbox.h"
#include "overworld/figures.h"
#include "runtime/entities.h"
#include "runtime/sprite.h"
#include "runtime/utf8.h"
#include "scenes/cutscene.h"

namespace vorlani {
namespace {

// In pixels of the 256 x 144 picture.
constexpr Point BOX_PLACE{128, 144};
constexpr double PORTRAIT_TOP = 44;
constexpr Point NAME_PLACE{213, 80};
constexpr Point PAGE_PLACE{26, 103};
constexpr Point CHOICES_PLACE{128, 114};
constexpr Point CHOICE_CURSOR_PLACE{120, 117};
constexpr Point NARRATION_PLACE{128, 84};
constexpr Point BLINKY_PLACE{240, 134};
constexpr double TRANSLATED_BOX_RAISE = 3;
constexpr double TALL_BOX_RAISE = 7;
constexpr double BLANK_BOX_CHOICE_RAISE = 8;
constexpr double CHOICE_CURSOR_STEP = 12;
/// Hangul stands high in its line, and the cursor points at its middle.
constexpr double KOREAN_CURSOR_RAISE = 5;
constexpr int CHOICE_CURSOR_FRAME = 2;
constexpr double CHOICE_WIDTH = 208;
constexpr double NARRATION_WIDTH = 224;

constexpr double FLASH_STEP = 0.025;
constexpr double FLASH_STRENGTH = 0.75;
/// A lifted fade lingers unseen for a moment before it goes.
constexpr double FADE_GONE = -0.2;

bool korean() { return text_state.language == LANG_KOREAN; }
bool cjk() { return korean() || text_state.language == LANG_JAPANESE; }
double box_raise() { return english() ? 0 : TRANSLATED_BOX_RAISE; }

// y grows downwards, so a negative raise lowers the place; the choice rows rely on that.
Point raised(Point place, double pixels) { return {place.x, place.y - pixels}; }

void put_sprite(Point place, Sprite sprite, int frame) { gui_paint(place.x, place.y, sprite, frame, gui_scale()); }

void put_text(Point place, std::string_view words, double width) {
    gui_text(place.x, place.y, words, gui_scale(), width);
}

}  // namespace

void Cutscene::draw_gui() {
    alpha();
    if (painting.sprite) draw_painting();
    if (!msg.empty()) draw_text_box();
    if (offers_choice()) draw_choices();
}

void Cutscene::draw_painting() {
    // paint_scale divides the GUI width: at 1024 wide and a paint_scale of 256, the sprite is
    // drawn at 4 times its size.
    paint(painting.at.x, painting.at.y, painting.sprite, std::max(painting.animate, 0),
          gui_width() / painting.paint_scale);
    if (painting.animate == NONE || !tick(painting.animate_inc, painting.animate_speed)) return;
    ++painting.animate;
    if (painting.end_on_animation_end && painting.animate > sprite_info(painting.sprite).frames) painting = {};
}

void Cutscene::draw_text_box() {
    text_progress = std::min<double>(text_progress + TYPING_SPEED, text_length(msg));
    const SpeakerPlaces speaker = speaker_places();
    const Sprite box = narrative_msg.empty() ? textbox_sprite() : spr_textbox;
    // The box and the sign stay while the page types on over them.
    format(INK_DIALOGUE, 1, FONT_MAIN, ALIGN_CENTER, ALIGN_TOP);
    draw_kept_in_box(
        [&] {
            {
                // The inner block ends the palette's life before the name is written, so it spans
                // the box and the portrait alone.
                const RegionPalette palette;
                put_sprite(raised(BOX_PLACE, box_raise()), box, my_name.empty() ? TEXTBOX_PLAIN : speaker.named_frame);
                if (portrait != NONE) {
                    const double raise = cjk() || text_state.running_lang ? TALL_BOX_RAISE : 0;
                    put_sprite({speaker.portrait_x, PORTRAIT_TOP - raise}, spr_character_portraits_dialogue, portrait);
                }
            }
            put_text(raised(NAME_PLACE, box_raise() + speaker.name_raise), my_name, DIALOGUE_WIDTH);
        },
        box.name(), my_name, portrait, speaker.named_frame, speaker.name_raise, speaker.portrait_x);

    format(KEEP, KEEP, korean() ? FONT_CJK : FONT_MAIN, ALIGN_LEFT);
    draw_kept_in_box(
        [&] {
            const bool four_lines = text_state.running_lang && !text_state.hd_font;
            // In a translation with four lines the raises add up, 3 + 7, and the page starts at
            // 103 - 10 = 93.
            const Point page = raised(PAGE_PLACE, box_raise() + (four_lines ? TALL_BOX_RAISE : 0));
            text_typing(page.x * gui_scale(), page.y * gui_scale(), msg, text_progress, gui_scale(), DIALOGUE_WIDTH);
        },
        msg, text_progress);
}

void Cutscene::draw_choices() {
    // Rows count up to the first empty string, so choices must be filled from the front without
    // gaps; four filled ones give 4.
    const int count = static_cast<int>(std::ranges::find(choice, "") - choice.begin());
    // A message of one space still opens a box, so in a translation its rows go up 8 + 3 = 11;
    // with no message at all they go up 8.
    const double raise = (trim(msg).empty() ? BLANK_BOX_CHOICE_RAISE : 0) + (msg.empty() ? 0 : box_raise());
    format(INK_DIALOGUE, 1, korean() ? FONT_CJK : FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
    std::string lines;
    for (int line = 0; line < count; ++line) lines += kept_key(choice[line]);
    draw_kept_in_box(
        [&] {
            // Rows of Hangul would touch at the usual step, so they take the cursor's.
            const double step = korean() ? CHOICE_CURSOR_STEP : LINE_STEP;
            for (int line = 0; line < count; ++line) {
                put_text(raised(CHOICES_PLACE, raise - line * step), choice[line], CHOICE_WIDTH);
            }
            const double cursor_raise = raise + (korean() ? KOREAN_CURSOR_RAISE : 0) - sel * CHOICE_CURSOR_STEP;
            put_sprite(raised(CHOICE_CURSOR_PLACE, cursor_raise), spr_cursor_black, CHOICE_CURSOR_FRAME);
        },
        lines, raise, sel);

    // Read after drawing, so a move shows on the next frame. The ends do not wrap.
    if (press(INPUT_UP) && sel > 0) --sel;
    if (press(INPUT_DOWN) && sel + 1 < count) ++sel;
}

void Cutscene::draw_gui_late() {
    if (flash > 0) {
        fill_screen(flash * FLASH_STRENGTH, WHITE);
        flash -= FLASH_STEP;
    }

    // The step comes before the test for the ends, or a fade just begun at 0 or 1 would be
    // cancelled before it moved. The clamp yields exactly 0 or 1, so the equality tests hold.
    fade_alph = std::clamp(fade_alph + fade, 0.0, 1.0);
    if (fade_alph == 0 || fade_alph == 1) fade = 0;
    fill_screen(fade_alph, static_cast<int>(fade_color));

    if (!narrative_msg.empty()) draw_narration();
}

void Cutscene::draw_narration() {
    narrative_alph = std::clamp(narrative_alph + narrative_incr, 0.0, 1.0);
    format(static_cast<int>(narrative_color), narrative_alph, cjk() ? FONT_CJK : FONT_MAIN, ALIGN_CENTER, ALIGN_MIDDLE);
    if (narrative_alph > 0) put_text(NARRATION_PLACE, narrative_msg, NARRATION_WIDTH);
    format(WHITE, 1, KEEP, ALIGN_LEFT, ALIGN_TOP);

    if (!input_waiting || offers_choice()) return;
    // Set again on each draw until on_alarm has moved blinky off NONE; from then on the alarm
    // renews itself.
    if (blinky == NONE) alarm[TIMER_BLINK] = 1;
    put_sprite(BLINKY_PLACE, spr_blinky, std::max(blinky, 0));
}

void CutsceneFade::draw_late() {
    if (!exists<Cutscene>()) fade = -SCENE_FADE_STEP;
    if (fade_alph < FADE_GONE) destroy(*this);
    // There is no floor here, because the value has to sink below FADE_GONE. From 1 it is clear
    // after 67 steps and past -0.2 after 81.
    fade_alph = std::min(fade_alph + fade, 1.0);
    if (fade_alph == 1) fade = 0;
    fill_screen(std::max(fade_alph, 0.0), static_cast<int>(fade_color));
}

}  // namespace vorlani
