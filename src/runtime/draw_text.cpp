/*
 * Measures, wraps and draws text in the current font. Measuring and drawing both break lines
 * through wrap_text() and add up the same glyph advances, so a size asked for beforehand fits what
 * is then drawn with the same font and wrap width. draw_text() notes the text, wraps it, shifts
 * each line by its alignment and hands glyph after glyph to put_glyph(). The font comes from
 * draw_state(), so it must be set before measuring as well as before drawing.
 */
#include <algorithm>
#include <utility>

#include "runtime/canvas.h"
#include "runtime/draw.h"
#include "runtime/font.h"
#include "runtime/runtime.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

/// Japanese has no spaces, so a line may end before any character but a closing mark.
bool may_begin_line(char32_t code) {
    const bool japanese = (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
    // A closing mark stays with the character before it. With glyphs 10 wide and a wrap of 20,
    // "あい。" passes the edge at the mark, but the last break allowed is before い, so the lines are
    // "あ" and "い。".
    return japanese && std::u32string_view(U"、。！？」』）ー").find(code) == std::u32string_view::npos;
}

/// Takes the first line off a text without line breaks. A word wider than the line passes the edge.
std::string_view take_line(std::string_view& text, double wrap) {
    std::size_t line_end = 0, next_start = 0;
    int width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t at = text.size() - rest.size();
        const char32_t code = take_code_point(rest);
        width += glyph_width(code);
        if (code == ' ' || may_begin_line(code)) {
            line_end = at;
            next_start = code == ' ' ? at + 1 : at;
        }
        // A space may hang over the edge, as it is dropped when the line breaks there. Without
        // line_end > 0, a first Japanese character wider than the line would give an empty line
        // and leave the text as long as before, so wrap_text() would never finish.
        if (width > wrap && line_end > 0 && code != ' ') {
            return std::exchange(text, text.substr(next_start)).substr(0, line_end);
        }
    }
    return std::exchange(text, {});
}

int line_width(std::string_view line) {
    int width = 0;
    while (!line.empty()) width += glyph_width(take_code_point(line));
    return width;
}

double line_step(double separation) { return separation < 0 ? font_height(draw_state().font) : separation; }

int height_of(std::size_t lines, double separation) {
    return round(static_cast<double>(lines - 1) * line_step(separation)) + font_height(draw_state().font);
}

/// How much of a text's width or height lies before its anchor; whole pixels, so that it stays crisp.
int lead(int length, int alignment) { return length * alignment / 2; }

void put_glyph(const Glyph& glyph, double x, double y, double xscale, double yscale) {
    const Canvas& canvas = runtime().canvas();
    const Rect to{x + glyph.left * xscale, y + glyph.top * yscale, glyph.width * xscale, glyph.height * yscale};
    blit_glyph(canvas.target(), glyph, canvas.target().place(to), {canvas.state.color, canvas.state.alpha});
}

}  // namespace

int glyph_width(char32_t code) { return font_glyph(draw_state().font, code).advance; }

std::vector<std::string_view> wrap_text(std::string_view text, double wrap) {
    std::vector<std::string_view> lines;
    // With <= an empty text still gives one empty line, as does the end of a text after a final
    // line break. The views point into `text`, which must outlive them.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        do {
            lines.push_back(wrap < 0 ? std::exchange(paragraph, {}) : take_line(paragraph, wrap));
        } while (!paragraph.empty());
        start = end + 1;
    }
    return lines;
}

int text_width(std::string_view text, double wrap) {
    int widest = 0;
    for (std::string_view line : wrap_text(text, wrap)) widest = std::max(widest, line_width(line));
    return widest;
}

int text_height(std::string_view text, double separation, double wrap) {
    return height_of(wrap_text(text, wrap).size(), separation);
}

void note_drawn_text(std::string_view text) {
    Canvas& canvas = runtime().canvas();
    if (canvas.composing()) canvas.note_composed_text(text);
    // An outlined text is drawn five times over and is still one text.
    std::vector<std::string>& texts = canvas.texts_so_far;
    if (!text.empty() && (texts.empty() || texts.back() != text)) texts.emplace_back(text);
}

void draw_glyph(double x, double y, char32_t code, double scale) {
    if (runtime().canvas().painting()) put_glyph(font_glyph(draw_state().font, code), x, y, scale, scale);
}

void draw_text(double x, double y, std::string_view text, const TextStyle& style) {
    // Comes before the check, so that the text is listed even when nothing is painted.
    note_drawn_text(text);
    if (!runtime().canvas().painting()) return;
    const DrawState& state = draw_state();
    const std::vector<std::string_view> lines = wrap_text(text, style.wrap);
    double pen_y = y - lead(height_of(lines.size(), style.separation), state.valign) * style.yscale;
    for (std::string_view line : lines) {
        double pen_x = x - lead(line_width(line), state.halign) * style.xscale;
        while (!line.empty()) {
            const Glyph& glyph = font_glyph(state.font, take_code_point(line));
            put_glyph(glyph, pen_x, pen_y, style.xscale, style.yscale);
            pen_x += glyph.advance * style.xscale;
        }
        pen_y += line_step(style.separation) * style.yscale;
    }
}

}  // namespace vorlani
