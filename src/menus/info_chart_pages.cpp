/*
 * Draws two pages of the info screen: the training points of a creature, and the chart of how its
 * element fares against the others. Both read the InfoView they are given and leave it unchanged;
 * info_screen.cpp moves the selections in it. The points page draws a line with a slider per stat.
 * The chart is two rows of cells numbered through, and the cell number decides place, direction of
 * attack, factor and hint.
 */
#include <fmt/format.h>

#include "foundation/localization.h"
#include "menus/info_pages.h"
#include "menus/training.h"
#include "runtime/devices.h"

namespace vorlani {
namespace {

constexpr int UI_ATTACKING = 143, UI_DEFENDING = 144;
constexpr int UI_POINT_AT_ELEMENT = 323, UI_TAKES = 324, UI_TIMES = 325, UI_FROM_MOVES = 326, UI_DEALS = 327,
              UI_TO_TARGETS = 328;
constexpr int UI_FREE_POINTS = 821, UI_START_EDITING = 822, UI_EDITING = 823;

// The right edges of the points page's columns, and its sliders.
constexpr double STAT_COLUMN = 148, AFFINITY_COLUMN = 174, EFFORT_COLUMN = 200;
// At 4.33 points a pixel, the 58 pixels of track stand for about 251 points.
constexpr double TRACK_LEFT = 22, TRACK_LENGTH = 58, POINTS_PER_PIXEL = 4.33;
constexpr Color AFFINITY_FILL = hex(0xF27BB0), EFFORT_FILL = hex(0x5FB4FF);
enum Knob { KNOB_RESTING, KNOB_HELD };

constexpr Rect CHART_NOTE{4, 114, 249, 29};
constexpr Color FACTOR_HIGH = hex(0xFFD447), FACTOR_LOW = hex(0x8FD3FF), FACTOR_NONE = hex(0xFF8F80);

void draw_slider(double middle, int affinity, int effort, Knob knob) {
    // With affinity 31 and effort 100 the bar is 30 pixels long (131 / 4.33 = 30.25), and the
    // affinity part covers its first 7, leaving 23 for effort.
    const double filled = round((effort + affinity) / POINTS_PER_PIXEL);
    put_rectangle({TRACK_LEFT - 1, middle - 2, TRACK_LENGTH + 2, 5}, INK);
    put_rectangle({TRACK_LEFT, middle - 1, filled, 3}, EFFORT_FILL);
    // Drawn after the effort bar, which starts at the same left edge and would otherwise hide it.
    put_rectangle({TRACK_LEFT, middle - 1, 1.0 * round(affinity / POINTS_PER_PIXEL), 3}, AFFINITY_FILL);
    put_centred({TRACK_LEFT + filled, middle}, spr_slider_button, knob);
}

void draw_points_line(const InfoView& screen, Stat stat) {
    const monster_record& mon = screen.mon();
    // The stat's number sets the height. It also has to match the stat's place in ALL_STATS, since
    // the info screen uses stat_line as an index there to find the stat to train.
    const double middle = 50 + 13 * static_cast<int>(stat);
    const bool chosen = stat == screen.stat_line;
    const bool editing = chosen && screen.page == INFO_PAGE_POINTS_EDIT;
    if (editing) {
        put_chosen_line({10, middle - 6, 193, 13});
    } else if (chosen) {
        put_sprite(11, middle - 3, spr_cursor_white, 2);
    }
    const Pen figures{.ink = editing ? INK : theme_inks().text, .align = ALIGN_RIGHT};
    put_text(87, middle, stat_name_string[stat], {.ink = editing ? INK : theme_inks().label});
    put_text(STAT_COLUMN, middle, std::to_string(GET_STAT(mon, stat)), figures);
    put_text(AFFINITY_COLUMN, middle, std::to_string(mon.affinity[stat]), figures);
    put_text(EFFORT_COLUMN, middle, std::to_string(mon.effort[stat]), figures);
    draw_slider(middle, mon.affinity[stat], mon.effort[stat], editing ? KNOB_HELD : KNOB_RESTING);
}

/// Cells are counted as InfoView::element_selection is.
bool is_attacker(int cell) { return cell >= ELEMENT_COUNT; }

// Cell 3 lies in the upper row at x 65; the cell ELEMENT_COUNT places further on lies right below
// it at y 78.
Rect cell_area(int cell) { return {11.0 + 18 * (cell % ELEMENT_COUNT), is_attacker(cell) ? 78.0 : 33.0, 18, 28}; }

double factor(Element own, int cell) {
    const int other = cell % ELEMENT_COUNT;
    // The chart is indexed by attacker first and defender second, so the lower row, where the
    // other element attacks, swaps the two.
    return is_attacker(cell) ? typechart[other][own] : typechart[own][other];
}

// Whole factors lose their decimals: 2 reads "2", while 0.5 reads "0.50".
std::string factor_text(double value) { return fmt::format("{:.{}f}", value, value == round(value) ? 0 : 2); }

Color factor_ink(double value) {
    // The neutral factor is picked out first; of the rest, 2 gets the high ink, 0.5 the low one
    // and 0 the one for no effect.
    if (value == 1) return hex(0xAEB0C8);
    return value > 1 ? FACTOR_HIGH : value > 0 ? FACTOR_LOW : FACTOR_NONE;
}

void draw_cell(Element own, int cell, bool marked) {
    const Rect area = cell_area(cell);
    const double centre = area.x + area.width / 2;
    if (marked) put_panel({area.x - 1, area.y - 1, area.width + 3, area.height + 3}, PANEL_SELECTED);
    put_centred({centre, area.y + 9}, spr_icon_types, cell % ELEMENT_COUNT);
    put_rectangle({area.x + 1, area.y + 17, area.width - 2, 9}, INK);

    // Figures are the same in every language, and only the small font fits "0.50" under an icon.
    const Point origin = screen_origin();
    format(factor_ink(factor(own, cell)), 1, FONT_SMALL, ALIGN_CENTER, ALIGN_TOP);
    draw_text(origin.x + centre, origin.y + area.y + 16, factor_text(factor(own, cell)));
}

int attacker_under_pointer() {
    // Starts past the upper row, so pointing at one of the creature's own attacks marks nothing.
    for (int cell = ELEMENT_COUNT; cell < 2 * ELEMENT_COUNT; ++cell) {
        const Rect area = on_screen(cell_area(cell));
        if (Box{area.x, area.y, area.x + area.width, area.y + area.height}.contains(mouse_position())) return cell;
    }
    return NONE;
}

std::string cell_hint(Element own, int cell) {
    return fmt::format("{} {}{} {} {}", ui_text(is_attacker(cell) ? UI_TAKES : UI_DEALS),
                       factor_text(factor(own, cell)), ui_text(UI_TIMES), element_string[cell % ELEMENT_COUNT],
                       ui_text(is_attacker(cell) ? UI_FROM_MOVES : UI_TO_TARGETS));
}

}  // namespace

void draw_points_page(const InfoView& screen) {
    const ThemeInks& inks = theme_inks();
    const monster_record& mon = screen.mon();
    put_card({4, 17, 249, 126});
    put_mini({18, 30}, mon.species, mon.variant);
    put_text(30, 25, species_name(mon.species), {.ink = inks.text});
    put_text(30, 35, level_text(mon.level), {.ink = inks.label});
    put_text(AFFINITY_COLUMN, 35, "AP's", {.ink = inks.label, .align = ALIGN_RIGHT});
    put_text(EFFORT_COLUMN, 35, "EP's", {.ink = inks.label, .align = ALIGN_RIGHT});

    put_paragraph(227, 47, ui_text(UI_FREE_POINTS), {.ink = inks.label, .align = ALIGN_CENTER, .width = 42});
    put_panel({211, 65, 33, 18}, PANEL_SELECTED);
    put_text(227, 73, std::to_string(available_points(mon)), {.align = ALIGN_CENTER});

    put_well({8, 42, 197, 82});
    for (const Stat stat : ALL_STATS) draw_points_line(screen, stat);
    // In battle the points can't be edited, so the line about editing is left out.
    if (screen.mode == InfoMode::BATTLE) return;
    put_text(128, 131, ui_text(screen.page == INFO_PAGE_POINTS_EDIT ? UI_EDITING : UI_START_EDITING),
             {.ink = inks.text, .align = ALIGN_CENTER, .width = 236});
}

void draw_elements_page(const InfoView& screen) {
    const bool stored = screen.mode == InfoMode::STORED;
    const Element own = mondex[screen.mon().species].element1;
    // A stored creature's chart follows the pointer and may have nothing marked. Otherwise the
    // selection moved by the keys is a cell number from 0 upwards, so the prompt to point at an
    // element is for stored creatures.
    const int marked = stored ? attacker_under_pointer() : screen.element_selection;

    put_card({4, 17, 249, 96});
    const std::string attacking = ui_text(UI_ATTACKING);
    put_text(12, 25, stored ? attacking : fmt::format("{}: {}", attacking, element_string[own]),
             {.ink = theme_inks().label});
    put_text(12, 70, ui_text(UI_DEFENDING), {.ink = theme_inks().label});
    for (int cell = 0; cell < 2 * ELEMENT_COUNT; ++cell) draw_cell(own, cell, cell == marked);

    put_card(CHART_NOTE);
    put_note(CHART_NOTE, marked == NONE ? ui_text(UI_POINT_AT_ELEMENT) : cell_hint(own, marked), 200);
}

}  // namespace vorlani
