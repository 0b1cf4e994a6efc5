/*
 * Draws menu parts at positions on the 256 x 144 screen by adding the view's corner, and makes
 * text fit its place in every language. put_text, put_paragraph and put_text_box choose the font
 * and the lines, and draw_line places each line. Widths depend on the font set last, so font() has
 * to come before measuring or wrapping. draw_overlay_message is the exception: it works in GUI
 * coordinates and leaves the view out.
 */
#include "menus/layout.h"

#include <algorithm>
#include <cmath>

#include "foundation/button.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sprites.h"
#include "runtime/entities.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr double BACKDROP_SPEED = 0.15;
// Shared by all backdrops and not reset here, so the pattern carries on when another screen opens.
double backdrop_drift = 0;

constexpr Sprite spr_row_bar{"spr_row_bar"};
constexpr int SMALL_LINE_STEP = 7, KANA_LINE_STEP = 9;

/// From the top of a line to the middle of its capitals.
int capital_middle(Font face) {
    // FONT_CJK serves two languages whose capitals sit at different heights. For a middle of 118
    // the line starts at 117 in Korean, at 113 in Japanese, and at 112 in FONT_MAIN.
    if (face == FONT_CJK) return text_state.language == LANG_KOREAN ? 1 : 5;
    return face == FONT_SMALL ? 5 : 6;
}

void draw_line(double x, double middle, std::string_view words, Font face, const Pen& pen) {
    format(pen.ink, pen.opacity, face, pen.align, ALIGN_TOP);
    const Point origin = screen_origin();
    draw_text(origin.x + x, origin.y + middle - capital_middle(face), words);
    alpha(1);
}

}  // namespace

Point screen_origin() { return {view().x, view().y}; }

Rect on_screen(Rect area) { return {view().x + area.x, view().y + area.y, area.width, area.height}; }

void put_sprite(double x, double y, Sprite sprite, double frame, const Look& look) {
    draw_sprite(sprite, frame, view().x + x, view().y + y, look);
}

void put_panel(Rect area, PanelStyle style) {
    alpha(1);
    paint_panel(on_screen(area), style);
}

void put_row_bar(Rect area) { draw_panel(spr_row_bar, 0, on_screen(area), 2); }

void put_rectangle(Rect area, Color fill, double opacity) {
    format(fill, opacity);
    draw_rectangle(on_screen(area));
    alpha(1);
}

Rect between_touch_buttons(Rect area) {
    constexpr double LEFT = 44, RIGHT = 224;
    // The area's own x and width are dropped while the buttons show: whatever came in is then 180
    // wide from x = 44.
    return touch_buttons_shown() ? Rect{LEFT, area.y, RIGHT - LEFT, area.height} : area;
}

// Japanese and Korean get FONT_CJK whichever Latin font is asked for, so FONT_SMALL makes nothing
// smaller there.
Font menu_font(Font latin) {
    return text_state.language == LANG_JAPANESE || text_state.language == LANG_KOREAN ? FONT_CJK : latin;
}

void put_text(double x, double middle, std::string_view words, const Pen& pen) {
    font(menu_font(pen.font));
    // The width is measured in the normal font only. A line too wide for the small font as well is
    // still drawn whole.
    draw_line(x, middle, words, menu_font(text_width(words) > pen.width ? FONT_SMALL : pen.font), pen);
}

int put_paragraph(double x, double middle, std::string_view words, const Pen& pen, int line_step) {
    const Font face = menu_font(pen.font);
    font(face);
    int lines = 0;
    for (std::string_view line : wrap_text(words, pen.width))
        draw_line(x, middle + line_step * lines++, line, face, pen);
    return lines;
}

void put_text_box(Rect area, std::string_view words, Pen pen) {
    pen.width = area.width;
    font(menu_font(pen.font));
    int line_step = LINE_STEP;
    // The first wrap only tests the fit. If it fails, Latin text goes to the small font with steps
    // of 7, Japanese keeps its font with steps of 9, and Korean keeps both its font and LINE_STEP.
    if (std::ssize(wrap_text(words, pen.width)) * line_step > area.height) {
        pen.font = FONT_SMALL;
        if (text_state.language == LANG_JAPANESE) line_step = KANA_LINE_STEP;
        if (menu_font() != FONT_CJK) line_step = SMALL_LINE_STEP;
    }
    font(menu_font(pen.font));
    // Wrapped again because lines break elsewhere in the small font.
    std::vector<std::string_view> lines = wrap_text(words, pen.width);
    // Only whole lines count: a height of 30 with steps of 7 holds 4. The minimum keeps resize
    // from adding empty lines.
    lines.resize(std::min<std::size_t>(lines.size(), area.height / line_step));
    const double x = area.x + (pen.align == ALIGN_CENTER ? std::floor(area.width / 2) : 0);
    double middle = area.y + line_step / 2;
    for (std::string_view line : lines) {
        draw_line(x, middle, line, menu_font(pen.font), pen);
        middle += line_step;
    }
}

void put_yes_no(double center, double middle, bool yes_chosen, Color ink) {
    constexpr int APART = 48;
    // With a center of 128, yes starts at 98 and no at 146, and the cursor stands 10 to the left
    // of the chosen one.
    const double yes_x = center - 30;
    put_text(yes_x, middle, ui_text(UI_YES), {.ink = ink});
    put_text(yes_x + APART, middle, ui_text(UI_NO), {.ink = ink});
    put_sprite(yes_x - 10 + (yes_chosen ? 0 : APART), middle - 3, spr_cursor_white, ARROW_CHOSEN);
}

void put_heading(std::string_view words) {
    put_text(SCREEN_WIDTH / 2, 6, words, {.ink = WHITE, .align = ALIGN_RIGHT, .width = 124});
}

void draw_overlay_message(std::string_view words, double shade, double scale) {
    constexpr int WIDTH = 220, LINE_HEIGHT = 12;
    fill_screen(shade, BLACK);
    format(WHITE, 1, menu_font(), ALIGN_CENTER, ALIGN_MIDDLE);
    draw_text(gui_width() / 2, gui_height() / 2, words, {scale, scale, LINE_HEIGHT, WIDTH});
    format(WHITE, 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
}

void draw_scrolling_backdrop(Sprite pattern, int frame) {
    backdrop_drift += BACKDROP_SPEED;
    // The drift adds up in fractions but is drawn in whole pixels, so the pattern moves one pixel
    // about every 7 calls.
    const double shift = std::floor(backdrop_drift);
    draw_sprite_tiled(pattern, frame, view().x + shift, view().y + shift);
}

void draw_hint_line(std::string_view words) {
    put_rectangle({0, HINT_LINE_TOP, SCREEN_WIDTH, SCREEN_HEIGHT - HINT_LINE_TOP}, INK);
    put_text(SCREEN_WIDTH / 2, HINT_LINE_TOP + 6, words,
             {.ink = CREAM, .align = ALIGN_CENTER, .width = SCREEN_WIDTH - 6});
}

}  // namespace vorlani
