/*
 * Draws sprites, panels, bars and text at positions counted from a corner, which the drawing
 * methods add to what they are given, so a part can be laid out from its own zero point. Text is
 * placed by its baseline: the font is set first, and its depth is then taken off to find the top.
 */
#include "battle/screen/painter.h"

#include "data/game_state.h"
#include "foundation/localization.h"
#include "runtime/sprite.h"

namespace vorlani {
namespace {

constexpr int CAPITAL_HEIGHT = 7;

/// Of the current font, from the point that a text is drawn at.
int baseline_depth() {
    switch (draw_state().font) {
        case FONT_SMALL: return 8;
        case FONT_CJK: return 4;
        default: return 10;
    }
}

}  // namespace

void use_font(int wanted) { font(text_state.language == LANG_KOREAN ? FONT_CJK : wanted); }

void Painter::sprite(double x, double y, Sprite sprite, int frame, const Look& look) const {
    draw_sprite(sprite, frame, corner_.x + x, corner_.y + y, look);
}

void Painter::panel(Rect area, PanelStyle style) const {
    alpha(1);
    paint_panel({corner_.x + area.x, corner_.y + area.y, area.width, area.height}, style);
}

void Painter::bar(double x, double y, Sprite sprite, int frame, double fraction, int width) const {
    alpha(1);
    paint_healthbar(corner_.x + x, corner_.y + y, sprite, std::min(fraction, 1.0), frame, width);
}

void Painter::cell(Point centre, Sprite sheet, int index, int frame, const Look& look) const {
    if (index < 0) return;
    const double side = static_cast<double>(sprite_info(sheet).width) / SHEET_COLUMNS;
    // Cells count along the rows, so index SHEET_COLUMNS + 2 is the third cell of the second row.
    const Rect part{index % SHEET_COLUMNS * side, index / SHEET_COLUMNS * side, side, side};
    // The half size keeps the sign of the scale: at xscale -1 a cell 56 wide starts 28 to the
    // right of its centre and extends leftwards.
    draw_sprite_part(sheet, frame, part, round(corner_.x + centre.x - look.xscale * side / 2),
                     round(corner_.y + centre.y - look.yscale * side / 2), look);
}

void Painter::creature(Point centre, int species, int variant, Look look) const {
    // A cell 112 wide at a battle_scale of 2 comes out 56 wide, so a finer sheet does not enlarge
    // the creature.
    look.xscale /= game.battle_scale;
    look.yscale /= game.battle_scale;
    cell(centre, game.monster_sprite, species, variant, look);
}

void Painter::write(double x, double baseline, std::string_view words, Lettering style) const {
    format(style.ink, 1, KEEP, style.align, ALIGN_TOP);
    // Figures keep their small font in every language too: the Korean one would run three-figure health over the
    // experience bar.
    const bool figures_only = words.find_first_not_of("0123456789/.") == words.npos;
    style.in_every_language || figures_only ? font(style.font) : use_font(style.font);
    // The depth depends on the font set just above: a baseline of 10 starts FONT_SMALL at 2 and
    // FONT_CJK at 6.
    draw_text(corner_.x + x, corner_.y + baseline - baseline_depth(), words);
}

void Painter::write_centred(Rect area, std::string_view words, Color ink) const {
    use_font(FONT_MAIN);
    format(ink, 1, KEEP, ALIGN_CENTER, ALIGN_TOP);
    // The wrapping depends on the font too. For one line in an area at 108 and 36 high, the top
    // falls at 122.5, is cut to 122, and the baseline is 129.
    const int lines = static_cast<int>(wrap_text(words, area.width).size());
    const int height = (lines - 1) * LINE_STEP + CAPITAL_HEIGHT;
    const int first_baseline = static_cast<int>(area.y + (area.height - height) / 2) + CAPITAL_HEIGHT;
    draw_text(corner_.x + round(area.x + area.width / 2), corner_.y + first_baseline - baseline_depth(), words,
              {.separation = LINE_STEP, .wrap = area.width});
}

}  // namespace vorlani
