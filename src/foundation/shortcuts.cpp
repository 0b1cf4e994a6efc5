/*
 * Sets the shared draw state and draws sprites, panels and text with it. color(), alpha(), font()
 * and the alignment setters write to draw_state(), where a value stays in force for later draws
 * until something replaces it. The shortest forms of paint() and text() take their position from
 * the calling entity. text() uses a given position directly, whereas the gui_text() family
 * multiplies it by gui_scale() first.
 */
#include "foundation/shortcuts.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "foundation/localization.h"
#include "foundation/sprites.h"
#include "runtime/entities.h"
#include "runtime/font.h"
#include "runtime/sprite.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

/// FONT_CJK with its digits and Latin letters level with Hangul, which lies higher in its line than kana does.
constexpr int FONT_CJK_KOREAN = 7;
constexpr int KOREAN_DROP = 6;
constexpr int LARGEST_TEXT_SCALE = 20;
constexpr int MISSING_SPRITE_PERIOD = 360;
constexpr int PANEL_BORDER = 5;

// Keeps what follows the last colon: "vorlani::Player" gives "Player". Without a colon rfind()
// returns npos, and npos + 1 wraps to 0, so the whole name stays.
std::string kind_name(const Entity& entity) {
    const char* mangled = typeid(entity).name();
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = full ? full.get() : mangled;
    return name.substr(name.rfind(':') + 1);
}

/// A sprite that is asked for in every frame must not flood the log.
void report_missing(Sprite sprite) {
    Entity* caller = calling_entity();
    if (!caller) return debug_log("Sprite not found.");
    // The counter belongs to the entity, so all its missing sprites share one count. It counts
    // reports, not frames: the first is logged, then the 361st.
    if (caller->missing_sprite_counter == 0) {
        caller->missing_sprite_counter = MISSING_SPRITE_PERIOD;
        debug_log(fmt::format("Sprite {} from {} was not found.", sprite.name(), kind_name(*caller)));
    }
    --caller->missing_sprite_counter;
}

void paint_or_report(double x, double y, Sprite sprite, double frame, const Look& look) {
    if (!sprite_exists(sprite)) return report_missing(sprite);
    draw_sprite(sprite, frame, x, y, look);
}

Point caller_position() {
    const Entity* caller = calling_entity();
    return caller ? Point{caller->x, caller->y} : Point{};
}

// Depends on the font in force, so FONT_CJK must be set before text() is called for the drop to
// apply.
double language_drop() { return draw_state().font == FONT_CJK && text_state.language == LANG_KOREAN ? KOREAN_DROP : 0; }

// One number serves two purposes: 1.5 is a scale, and so is 20, while 200 is a wrapping width at
// scale 1.
TextStyle scaled_or_wrapped(double number) {
    return number > LARGEST_TEXT_SCALE ? TextStyle{1, 1, LINE_STEP, number} : TextStyle{number, number};
}

void draw_gui_text(double x, double y, std::string_view words, const TextStyle& style) {
    // Only the position is scaled; the text's own scale and wrapping width are passed on
    // unchanged.
    draw_text(x * gui_scale(), y * gui_scale(), words, style);
}

}  // namespace

void color(int value) {
    if (value != KEEP) draw_state().color = value == 1 ? WHITE : value;
}

void alpha(double value) { draw_state().alpha = value; }

void font(int index) { font(index, text_state.language); }

void font(int index, int language) {
    if (index == KEEP) return;
    // The Korean file goes into the same font slot, so draw_state().font is FONT_CJK either way
    // and language_drop() can test for it.
    if (index == FONT_CJK) set_font_file(FONT_CJK, language == LANG_KOREAN ? FONT_CJK_KOREAN : index);
    draw_state().font = index;
}

void halign(int alignment) {
    if (alignment >= ALIGN_LEFT && alignment <= ALIGN_RIGHT) draw_state().halign = static_cast<HAlign>(alignment);
}

void valign(int alignment) {
    if (alignment >= ALIGN_TOP && alignment <= ALIGN_BOTTOM) draw_state().valign = static_cast<VAlign>(alignment);
}

void format(int new_color, double new_alpha, int new_font, int horizontal, int vertical) {
    color(new_color);
    // alpha() has no KEEP test of its own, unlike color() and font().
    if (new_alpha != KEEP) alpha(new_alpha);
    font(new_font);
    halign(horizontal);
    valign(vertical);
}

void fill_screen() {
    // The cover is drawn with the colour and alpha set beforehand, so the reset to opaque white
    // has to follow it.
    draw_cover();
    format(WHITE, 1);
}

void fill_screen(double cover_alpha, int cover_color) {
    alpha(cover_alpha);
    color(cover_color);
    fill_screen();
}

void paint() {
    if (const Entity* caller = calling_entity()) paint(caller->sprite_index);
}

void paint(Sprite sprite) {
    const Point at = caller_position();
    paint_or_report(at.x, at.y, sprite, 0, {.alpha = draw_state().alpha});
}

void paint(double x, double y, Sprite sprite, double frame) {
    if (!sprite_exists(sprite)) return debug_log("Sprite not found.");
    draw_sprite(sprite, frame, x, y, {.alpha = draw_state().alpha});
}

void paint(double x, double y, Sprite sprite, double frame, double scale) {
    paint_or_report(x, y, sprite, frame, {.xscale = scale, .yscale = scale, .alpha = draw_state().alpha});
}

void paint(double x, double y, Sprite sprite, double frame, double xscale, double yscale, Color tint, double angle) {
    paint_or_report(x, y, sprite, frame, {xscale, yscale, angle, tint});
}

void paint_sprite_part(double x, double y, Sprite sprite, double frame, double left, double top, double width,
                       double height) {
    draw_sprite_part(sprite, frame, {left, top, width, height}, x, y, {.alpha = draw_state().alpha});
}

void paint_healthbar(double x, double y, Sprite sprite, double fraction, double frame, double full_width) {
    const SpriteInfo& bar = sprite_info(sprite);
    // At fraction 0.5 a 96-pixel bar shows its left 48 pixels. A width of 0 or less draws nothing.
    const int width = round((full_width == KEEP ? bar.width : full_width) * fraction);
    if (width > 0) paint_sprite_part(x, y, sprite, frame, 0, 0, width, bar.height);
}

void paint_from_index(double x, double y, Sprite sheet, double index) {
    paint_from_index(x, y, sheet, index, 0, 1, 1, WHITE, draw_state().alpha);
}

void paint_from_index(double x, double y, Sprite sheet, double index, double frame) {
    paint_from_index(x, y, sheet, index, frame, 1, 1);
}

void paint_from_index(double x, double y, Sprite sheet, double index, double frame, double xscale, double yscale,
                      Color tint, double opacity) {
    const double side = static_cast<double>(sprite_info(sheet).width) / SHEET_COLUMNS;
    // The index is rounded up and held at 0 or more, then split: 2.3 becomes cell 3, and
    // SHEET_COLUMNS + 2 is row 1, column 2.
    const auto [row, column] = std::div(std::max(0, static_cast<int>(std::ceil(index))), SHEET_COLUMNS);
    // Half a cell, so that at equal scales the cell is centred on x and y: a side of 32 at scale 1
    // shifts it by 16 both ways.
    const double offset = xscale * side / 2;
    draw_sprite_part(sheet, frame, {column * side, row * side, side, side}, round(x - offset), round(y - offset),
                     {.xscale = xscale, .yscale = yscale, .tint = tint, .alpha = opacity});
}

void paint_panel(Rect area, PanelStyle style, double scale) { draw_panel(spr_panel, style, area, PANEL_BORDER, scale); }

void text(std::string_view words) {
    const Point at = caller_position();
    draw_text(at.x, at.y, words);
}

void text(double x, double y, std::string_view words) { draw_text(x, y + language_drop(), words); }

void text(double x, double y, std::string_view words, double scale_or_width) {
    draw_text(x, y + language_drop(), words, scaled_or_wrapped(scale_or_width));
}

void text(double x, double y, std::string_view words, double scale, double width) {
    draw_text(x, y + language_drop(), words, {scale, scale, LINE_STEP, width});
}

void outline(double x, double y, Color edge, Color face, std::string_view words, double scale, double separation,
             double width, bool diagonals) {
    const TextStyle style{scale, scale, separation, width};
    draw_state().color = edge;
    // steps is 1 for the four straight neighbours, 2 for the corners and 0 for the centre, which
    // is left for the face.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int steps = std::abs(dx) + std::abs(dy);
            if (steps == 1 || (steps == 2 && diagonals)) draw_text(x + dx, y + dy, words, style);
        }
    }
    // The face goes last to lie over the edge copies, and its colour stays set afterwards.
    draw_state().color = face;
    draw_text(x, y, words, style);
}

// A GUI twice as wide as SCREEN_WIDTH gives 2, so gui_text() at (10, 20) draws at (20, 40). The
// height plays no part.
double gui_scale() { return gui_width() / SCREEN_WIDTH; }

void gui_text(double x, double y, std::string_view words) { draw_gui_text(x, y, words, {}); }

void gui_text(double x, double y, std::string_view words, double scale_or_width) {
    draw_gui_text(x, y, words, scaled_or_wrapped(scale_or_width));
}

void gui_text(double x, double y, std::string_view words, double scale, double width) {
    gui_text(x, y, words, scale, scale, width);
}

void gui_text(double x, double y, std::string_view words, double xscale, double yscale, double width) {
    gui_text_ext(x, y, words, xscale, yscale, width, LINE_STEP);
}

void gui_text_ext(double x, double y, std::string_view words, double xscale, double yscale, double width,
                  double separation) {
    draw_gui_text(x, y, words, {xscale, yscale, separation, width});
}

}  // namespace vorlani
