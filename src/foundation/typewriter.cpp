#include <algorithm>

#include "foundation/dialogue.h"
#include "foundation/shortcuts.h"
#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

/// The last few characters of a text appear together.
constexpr int FINAL_RUSH = 10;
constexpr int HD_FACTOR = 6;
constexpr double KOREAN_LINE_STEP = 12;
/// What a text editor leaves of a character it could not convert.
constexpr char32_t LOST_CHARACTER = U'▯';

/// How a language is set. Lengths are in the font's own pixels.
struct Setting {
    int font = KEEP;
    /// Font pixels to one pixel of the picture.
    int detail = 1;
    Point start;
    double line_step = LINE_STEP;
    double width = 0;
};

Setting current_setting(double width) {
    const bool japanese = text_state.language == LANG_JAPANESE;
    const bool korean = text_state.language == LANG_KOREAN;
    if (!text_state.hd_font) {
        // A line of Hangul is a row of full blocks, so it stands lower in the box and further from the next line.
        if (korean) return {.font = FONT_CJK, .line_step = KOREAN_LINE_STEP, .width = width};
        if (japanese) return {.font = FONT_CJK, .start = {0, -2}, .width = width};
        return {.width = width};
    }
    const double raise = korean ? 40 : japanese ? 26 : 24;
    return {.font = korean ? FONT_HD_KOREAN : FONT_HD,
            .detail = HD_FACTOR,
            .start = {-4 * HD_FACTOR, HD_FACTOR - raise},
            .line_step = 12 * HD_FACTOR,
            .width = (japanese ? 210.0 : 216.0) * HD_FACTOR};
}

/// Japanese breaks between any two characters. Its width is counted from the pen's zero, not from the line's start.
std::vector<std::string_view> wrap_anywhere(std::string_view words, const Setting& setting) {
    std::vector<std::string_view> lines;
    const char* line_start = words.data();
    double pen = setting.start.x;
    while (!words.empty()) {
        const char* here = words.data();
        const char32_t code = take_code_point(words);
        const int advance = code == U'\n' ? 0 : glyph_width(code);
        if (code == U'\n' || pen + advance > setting.width) {
            lines.emplace_back(line_start, here);
            line_start = code == U'\n' ? words.data() : here;
            pen = setting.start.x;
        }
        pen += advance;
    }
    lines.emplace_back(line_start, words.data());
    return lines;
}

/// Japanese is cut between any two characters, but a line of Latin letters that it shows, such as a name or a line
/// kept in English, is cut at its blanks as everywhere else.
bool breaks_anywhere(std::string_view words) {
    if (text_state.language != LANG_JAPANESE) return false;
    constexpr char32_t FIRST_JAPANESE = U'\u3000';
    while (!words.empty()) {
        if (take_code_point(words) >= FIRST_JAPANESE) return true;
    }
    return false;
}

std::vector<std::string_view> lines_of(std::string_view words, const Setting& setting) {
    return breaks_anywhere(words) ? wrap_anywhere(words, setting) : wrap_text(words, setting.width);
}

/// Does the work in the font of the language's setting, and puts the font back.
template <class Work>
auto in_setting(double width, Work work) {
    const Setting setting = current_setting(width);
    const int former_font = draw_state().font;
    font(setting.font);
    auto result = work(setting);
    font(former_font);
    return result;
}

/// Draws what the lines hold of `typed`, the beginning of the text that they were cut from.
void type_lines(Point at, const std::vector<std::string_view>& lines, std::string_view typed, double line_step,
                double scale) {
    const char* const end = typed.data() + typed.size();
    for (std::string_view line : lines) {
        for (double x = at.x; !line.empty() && line.data() < end;) {
            const char32_t code = take_code_point(line);
            if (code == LOST_CHARACTER) debug_log(to_utf8(code));
            draw_glyph(x, at.y, code, scale);
            x += glyph_width(code) * scale;
        }
        at.y += line_step * scale;
    }
    note_drawn_text(typed);
}

}  // namespace

void text_typing(double x, double y, std::string_view words, double progress, double scale, double width) {
    const Setting setting = current_setting(width);
    const int former_font = draw_state().font;
    font(setting.font);

    const double glyph_scale = scale / setting.detail;
    const Point at{x + setting.start.x * glyph_scale, y + setting.start.y * glyph_scale};
    const bool whole = progress + FINAL_RUSH >= text_length(words);
    const std::string_view typed =
        whole ? words : words.substr(0, text_slice(words, 0, std::max(0.0, progress)).size());

    if (whole && !breaks_anywhere(words)) {
        draw_text(at.x, at.y, words, {glyph_scale, glyph_scale, setting.line_step, setting.width});
    } else {
        // The finished text's own lines, so that no word jumps when the typing ends.
        type_lines(at, lines_of(words, setting), typed, setting.line_step, glyph_scale);
    }
    font(former_font);
}

std::vector<std::string_view> typed_lines(std::string_view words, double width) {
    return in_setting(width, [words](const Setting& setting) { return lines_of(words, setting); });
}

TypedShape typed_shape(std::string_view words, double width) {
    return in_setting(width, [words](const Setting& setting) {
        TypedShape shape;
        for (std::string_view line : lines_of(words, setting)) {
            ++shape.lines;
            shape.too_wide |= setting.start.x + text_width(line) > setting.width;
        }
        return shape;
    });
}

}  // namespace vorlani
