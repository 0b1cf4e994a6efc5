/*
 * Runs the options screen, where one cursor moves over a page header and the eight rows below it.
 * Each step moves the cursor or turns the page, then hands left, right and confirm to the selected
 * row's own functions. Drawing asks each row for its look again, so a change shows without any
 * notification. Page, row and the language at opening sit in `options`, which open_options resets
 * and the controls sheet leaves alone. Going back saves the settings, and enters the room anew if
 * the language is a different one.
 */
#include "menus/options.h"

#include <fmt/format.h>

#include "data/game_state.h"
#include "data/settings.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/controls.h"
#include "menus/arrows.h"
#include "menus/layout.h"
#include "menus/menus.h"
#include "menus/option_rows.h"
#include "menus/window_trial.h"
#include "overworld/player.h"
#include "runtime/room.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr int UI_TITLE = 177, UI_PAGE = 160;

/// The cursor's place above the first row, where left and right turn the page.
constexpr int HEADER = -1;

// The rows keep between the touch buttons of the two lower corners.
constexpr int ROWS_LEFT = 60, ROWS_RIGHT = 200, FIRST_ROW_MIDDLE = 26, ROW_STEP = 13, SELECTED_INDENT = 4;
constexpr Point PREVIEW{213, 21};

struct Options {
    int page = 0;
    int row = HEADER;
    int language_at_opening = LANG_ENGLISH;
} options;

// Null stands for the header, so callers must test the result before using it.
const OptionRow* selected_row() { return options.row == HEADER ? nullptr : &option_row(options.page, options.row); }

void step() {
    const Arrows arrows;
    // During a window trial the cursor and page stay put, but the selected row still gets its keys
    // below; its own functions decide what to ignore.
    if (!window_on_trial()) {
        if (options.row == HEADER) options.page = wrap_round(options.page + arrows.horizontal(), OPTION_PAGES);
        // Rows run from -1 to 7, so they are shifted to 0 to 8 for the wrap and back again. Down
        // from row 7 gives 9, which wraps to 0 and becomes the header; up from the header gives
        // -1, which wraps to 8 and becomes row 7.
        options.row = wrap_round(options.row - HEADER + arrows.vertical(), OPTIONS_PER_PAGE + 1) + HEADER;
    }
    // Looked up after the move, so left or right pressed in the same frame as up or down acts on
    // the row just reached.
    const OptionRow* row = selected_row();
    if (row && row->turn && arrows.horizontal() != 0) row->turn(arrows.horizontal());
    if (press(INPUT_CONFIRM)) {
        sfx(snd_select);
        if (row && row->confirm) row->confirm();
    }
    if (arrows.any()) sfx(snd_select);
}

/// Everyone in the room looked up their lines when they were placed.
void reenter_room() {
    // Without a player in the room, the position already held in `game` is used as it stands.
    if (const Player* player = first<Player>()) {
        game.px = player->x;
        game.py = player->y;
    }
    game.start_x = game.px;
    game.start_y = game.py;
    game.curr_rm = current_room();
    // Going to the room the player is already in rebuilds it, so its people look up their lines in
    // the new language.
    room_goto(game.curr_rm);
}

AfterBack back() {
    sfx(snd_back);
    return_to_pause_menu();
    SAVE_SETTINGS();
    // Compared with the language at opening, not with the last change, so switching away and back
    // again costs no new entry.
    if (text_state.language != options.language_at_opening) reenter_room();
    return AfterBack::GO_ON;
}

void draw_header() {
    const bool selected = options.row == HEADER;
    put_panel({146, 0, 100, 15}, selected ? PANEL_SELECTED : PANEL_PLAIN);
    put_text(196, 6, fmt::format("{} {}/{}", ui_text(UI_PAGE), options.page + 1, OPTION_PAGES),
             {.align = ALIGN_CENTER});
    if (!selected) return;
    // The hop is taken from one arrow and added to the other, so they swing apart and together: x
    // is 149 and 233, then 151 and 231.
    put_sprite(150 - mon_hop(), 3, spr_cursor_black, ARROW_LEFT);
    put_sprite(232 + mon_hop(), 3, spr_cursor_black, ARROW_RIGHT);
}

void draw_row(int index) {
    const OptionRow& row = option_row(options.page, index);
    const OptionLook look = row.look();
    const double middle = FIRST_ROW_MIDDLE + index * ROW_STEP;
    const bool selected = index == options.row;
    // Light grey cannot be read on the gold bar.
    const Color ink = selected && look.ink == INK_DISABLED ? INK_SOFT : look.ink;
    if (selected) {
        put_row_bar({ROWS_LEFT, middle - 6, ROWS_RIGHT - ROWS_LEFT + 2, ROW_STEP});
        put_sprite(ROWS_LEFT + 2, middle - 3, spr_red_arrow, menu_animation());
    } else {
        put_sprite(ROWS_LEFT + 4, middle + 1, spr_list_point);
    }

    font(menu_font());
    // `ticked` is optional: having a value at all means the row shows a checkbox 9 wide, and the
    // value itself picks the frame. Other rows reserve the width of their text.
    const int value_width = look.ticked ? 9 : text_width(look.value);
    if (look.ticked) put_sprite(ROWS_RIGHT - value_width, middle - 4, spr_checkbox_mini, *look.ticked);
    put_text(ROWS_RIGHT, middle, look.value, {.ink = ink, .align = ALIGN_RIGHT});
    const double left = ROWS_LEFT + 8 + (selected ? SELECTED_INDENT : 0);
    // One label is shared with the new game's screen, where a colon leads to its value.
    std::string label = ui_text(row.label);
    if (label.ends_with(':')) label.pop_back();
    // The label gets what the value leaves over. Beside a checkbox that is 200 - 9 - 3 - 68 = 120,
    // or 116 when the selected row is indented.
    put_text(left, middle, label, {.ink = ink, .width = ROWS_RIGHT - value_width - 3 - left});
}

// The theme row previews the current theme. Otherwise the first two pages show the battle preview
// and the last page shows none.
void draw_preview(const OptionRow* row) {
    if (row && is_theme_row(*row)) {
        put_sprite(PREVIEW.x, PREVIEW.y, spr_theme_previews, game.menu_theme);
    } else if (options.page < OPTION_PAGES - 1) {
        put_sprite(PREVIEW.x, PREVIEW.y, spr_battle_previews);
    }
}

void draw_help(const OptionRow& row) {
    const std::string help = ui_text(row.help);
    const bool long_winded = text_state.running_lang;
    put_sprite(0, CONTROL_BAR_TOP, spr_controls);
    put_text(SCREEN_WIDTH / 2, CONTROL_BAR_TOP + 8, long_winded ? to_upper(help) : help,
             {.ink = CREAM, .font = long_winded ? FONT_CAPS : FONT_MAIN, .align = ALIGN_CENTER, .width = 204});
}

void draw() {
    put_sprite(0, 0, spr_options, options.page);
    put_heading(ui_text(UI_TITLE));
    draw_header();
    for (int row = 0; row < OPTIONS_PER_PAGE; ++row) draw_row(row);
    const OptionRow* row = selected_row();
    draw_preview(row);
    // The header has no help line, so the control hints take that place.
    row ? draw_help(*row) : draw_control_hints(screen_origin());
}

AfterBack leave_controls() {
    sfx(snd_back);
    // Sets the screen directly instead of calling open_options, which would send the cursor back
    // to the header of the first page.
    game.pause = PAUSE_OPTIONS;
    return AfterBack::GO_ON;
}

}  // namespace

const Screen options_screen{.id = PAUSE_OPTIONS,
                            .input = InputPass::DRAW,
                            .reset = reset_window_trial,
                            .back = back,
                            .step = step,
                            .draw = draw};

const Screen controls_screen{
    .id = PAUSE_CONTROLS, .back = leave_controls, .draw = [] { draw_controls_sheet(screen_origin()); }};

void open_options() {
    // Members not named here take their defaults, which puts the cursor on the header of page 0.
    options = {.language_at_opening = text_state.language};
    game.pause = PAUSE_OPTIONS;
}

}  // namespace vorlani
