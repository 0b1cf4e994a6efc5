/*
 * Draws the pictures, bars and shortened texts that the creature screens share. Battle pictures
 * and minis both go through put_cell(), which cuts one square out of a sheet, and both bars go
 * through put_bar(). Callers give positions on the screen, and the functions that draw part of a
 * sheet turn them into room positions themselves. Texts are measured in the current font, so the
 * font has to be set before fitting; fitted() does that for the menu font.
 */
#include "menus/creature_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/game_state.h"
#include "foundation/localization.h"
#include "foundation/utilities.h"
#include "runtime/draw.h"
#include "runtime/sprite.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr Color BAR_TRACK = hex(0x45395A);
constexpr Color BAR_HEALTHY = hex(0x5DBB54), BAR_HURT = hex(0xFFD447), BAR_FAILING = hex(0xE5484D);
constexpr Color BAR_EXPERIENCE = hex(0x5FB4FF);
constexpr Color CHOSEN_LINE = hex(0xFFE27A);

constexpr int HOBBLE_FRAMES = 10;
constexpr int HOBBLE[] = {0, 1, 2, 1, 0, -1, -2, -1};

/// Turned about its centre, not about the corner that a part is placed by.
void put_cell(Point centre, Sprite sheet, int species, int variant, const Look& look) {
    const double side = sprite_info(sheet).width / SHEET_COLUMNS;
    // Species run along the rows of the sheet: the remainder is the column and the whole quotient
    // the row. With 10 columns, species 23 would be in column 3 of row 2. The variant is the
    // frame.
    const Rect cell{species % SHEET_COLUMNS * side, species / SHEET_COLUMNS * side, side, side};
    // The part is placed by its corner, so the vector from the centre to that corner is turned by
    // the angle first. Without a turn the corner is half a side up and left. A negative xscale
    // makes `across` negative and moves the corner to the right, so a mirrored picture keeps its
    // centre.
    const double across = side * look.xscale / 2, down = side * look.yscale / 2;
    const double radians = look.angle * std::numbers::pi / 180;
    const double sine = std::sin(radians), cosine = std::cos(radians);
    const Point origin = screen_origin();
    draw_sprite_part(sheet, variant, cell, origin.x + centre.x - across * cosine - down * sine,
                     origin.y + centre.y + across * sine - down * cosine, look);
}

/// A rectangle without its four corner pixels.
void put_rounded(Rect area, Color fill) {
    put_rectangle({area.x + 1, area.y, area.width - 2, area.height}, fill);
    put_rectangle({area.x, area.y + 1, area.width, area.height - 2}, fill);
}

void put_bar(Rect area, double fraction, Color fill) {
    put_rounded(area, INK);
    Rect inside{area.x + 1, area.y + 1, area.width - 2, area.height - 2};
    put_rectangle(inside, BAR_TRACK);
    // Rounded up, so that anything above 0 shows at least one pixel: 1% of 40 pixels is 0.4 and is
    // drawn as 1. The clamp keeps values beyond the maximum inside the frame.
    inside.width = std::ceil(inside.width * std::clamp(fraction, 0.0, 1.0));
    if (inside.width == 0) return;
    put_rectangle(inside, fill);
    put_rectangle({inside.x, inside.y, inside.width, 1}, WHITE, 0.45);
}

}  // namespace

void put_creature(Point centre, int species, int variant, Look look) {
    // Cancels the scale of the sheet in use: with a battle_scale of 2, a look at scale 1 is drawn
    // at 0.5. The scale therefore has to belong to game.monster_sprite.
    look.xscale /= game.battle_scale;
    look.yscale /= game.battle_scale;
    put_cell(centre, game.monster_sprite, species, variant, look);
}

void put_mini(Point centre, int species, int variant, Color tint) {
    put_cell(centre, spr_monsters_mini, species, variant, {.tint = tint});
}

void put_portrait_strip(Point centre, int species, int height, double opacity) {
    const double side = sprite_info(spr_monsters_portraits).width, band = height;
    const Rect place = on_screen({centre.x - side / 2, centre.y - height / 2, side, band});
    // The band's start is cut to a whole pixel: 17 out of a side of 64 begins at 23, not at 23.5.
    draw_sprite_part(spr_monsters_portraits, species, {0, std::floor((side - band) / 2), side, band}, place.x, place.y,
                     {.alpha = opacity});
}

void put_centred(Point centre, Sprite sprite, double frame) {
    const SpriteInfo& info = sprite_info(sprite);
    // A sprite is placed by its origin, so the origin is added back before half the size is taken
    // off. The result is centred wherever the origin lies.
    put_sprite(centre.x + info.origin.x - info.width / 2, centre.y + info.origin.y - info.height / 2, sprite, frame);
}

void put_element(Point centre, Element element, Color ink) {
    if (element == ELEMENT_NONE) return;
    put_centred(centre, spr_icon_types, element);
    put_text(centre.x + 10, centre.y, element_string[element], {.ink = ink});
}

void put_health_bar(Rect area, const monster_record& mon) {
    const double left = percentage(max_hp(mon), round(mon.hp));
    // The limits belong to the lower colour: 20 of 40 is already BAR_HURT, and exactly a fifth is
    // BAR_FAILING. The health is rounded as in health_text(), so bar and number agree.
    put_bar(area, left, left > 0.5 ? BAR_HEALTHY : left > 0.2 ? BAR_HURT : BAR_FAILING);
}

void put_experience_bar(Rect area, const monster_record& mon) {
    put_bar(area, percentage(exp_needed(mon.level), mon.experience), BAR_EXPERIENCE);
}

void put_chosen_line(Rect area) {
    put_rounded(area, CHOSEN_LINE);
    put_sprite(area.x + 1, area.y + std::floor(area.height / 2) - 3, spr_cursor_white, ARROW_RIGHT);
}

std::string health_text(const monster_record& mon) { return fmt::format("{}/{}", round(mon.hp), max_hp(mon)); }

std::string level_text(int level) { return fmt::format("{} {}", ui_text(UI_LEVEL), level); }

std::string OBC_FIT_TEXT(std::string_view words, int width) {
    if (text_width(words) <= width) return std::string(words);
    // The longest beginning that fits with the dots after it, found in one pass: measuring each candidate whole would
    // take a long name's length squared. Only the last line of a beginning grows, and the dots go on that one.
    const int dots = text_width("..");
    const int length = text_length(words);
    int earlier_lines = 0, last_line = 0;
    std::size_t kept_bytes = 0;
    std::string_view rest = words;
    // Stops one short of the whole text, which has already proved too wide. It does not end at the
    // first beginning that fails, because a full line may have no room for the dots and still fit
    // once a line break moves them to the next. With glyphs of 6 pixels, dots of 12 and a width of
    // 30, "ABCDEFG" becomes "ABC..".
    for (int kept = 1; kept < length; ++kept) {
        const char32_t code = take_code_point(rest);
        if (code == '\n') {
            earlier_lines = std::max(earlier_lines, last_line);
            last_line = 0;
        } else {
            last_line += glyph_width(code);
        }
        // At least one character stays, whether it fits or not.
        if (kept == 1 || std::max(earlier_lines, last_line + dots) <= width) kept_bytes = words.size() - rest.size();
    }
    // The cut is counted in bytes but falls between whole characters. A single character is
    // returned as it is, even if too wide.
    return length < 2 ? std::string(words) : std::string(words.substr(0, kept_bytes)) + "..";
}

std::string fitted(std::string_view words, int width) {
    font(menu_font());
    return OBC_FIT_TEXT(words, width);
}

int next_hobble() {
    // One counter serves all callers, so two calls in a frame double the speed. A full cycle takes
    // 80 calls, 10 for each of the 8 steps.
    static int frame = 0;
    frame = (frame + 1) % (HOBBLE_FRAMES * std::ssize(HOBBLE));
    return HOBBLE[frame / HOBBLE_FRAMES];
}

}  // namespace vorlani
