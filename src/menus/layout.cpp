#include "menus/layout.h"

#include <cmath>

#include "foundation/localization.h"
#include "foundation/sprites.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr double BACKDROP_SPEED = 0.15;
double backdrop_drift = 0;

/// From the top of a line to the middle of its capitals.
int capital_middle(Font face) { return face == FONT_MAIN ? 4 : 3; }

void draw_line(double x, double middle, std::string_view words, Font face, const Pen& pen) {
    format(pen.ink, 1, face, pen.align, ALIGN_TOP);
    const Point origin = screen_origin();
    draw_text(origin.x + x, origin.y + middle - capital_middle(face), words);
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

void put_rectangle(Rect area, Color fill, double opacity) {
    format(fill, opacity);
    draw_rectangle(on_screen(area));
    alpha(1);
}

Font menu_font(Font latin) {
    return text_state.language == LANG_JAPANESE || text_state.language == LANG_KOREAN ? FONT_CJK : latin;
}

void put_text(double x, double middle, std::string_view words, const Pen& pen) {
    font(menu_font(pen.font));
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

void draw_scrolling_backdrop(Sprite pattern, int frame) {
    backdrop_drift += BACKDROP_SPEED;
    const double shift = std::floor(backdrop_drift);
    draw_sprite_tiled(pattern, frame, view().x + shift, view().y + shift);
}

void draw_hint_line(std::string_view words) {
    put_rectangle({0, HINT_LINE_TOP, SCREEN_WIDTH, SCREEN_HEIGHT - HINT_LINE_TOP}, INK);
    put_text(SCREEN_WIDTH / 2, HINT_LINE_TOP + 6, words,
             {.ink = CREAM, .align = ALIGN_CENTER, .width = SCREEN_WIDTH - 6});
}

}  // namespace vorlani
