/*
 * Runs the paused help screen, a list of topics under category headers with a panel that slides up
 * to show the selected one. Step and draw both rebuild the rows from the main quest's stage, and
 * `tutorial.selected` is an index into that list, headers included. Step sets `reading`, draw
 * turns it into motion by moving `slide`, and step waits for `slide` to reach 1 before it lets the
 * text scroll. TUTORIAL_OPEN() resets this state and stores the number of unlocked entries for
 * TUTORIAL_NEW() to compare with.
 */
#include "menus/tutorial.h"

#include <algorithm>
#include <vector>

#include "data/colors.h"
#include "data/cursor.h"
#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/controls.h"
#include "menus/arrows.h"
#include "menus/layout.h"
#include "menus/menus.h"
#include "runtime/sprite.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

// The value is at once the section's place in the list, the index into CATEGORY_RAMPS, the frame
// of spr_tutorial_topics and the offset to the name and tip lines, so a new order has to be
// carried through all of them.
enum Category { CAT_EXPLORING, CAT_BATTLES, CAT_RAISING, CAT_FRIENDS, CAT_JOURNEY, CATEGORY_COUNT };
constexpr Ramp CATEGORY_RAMPS[CATEGORY_COUNT] = {RAMP_GREEN, RAMP_RED, RAMP_BLUE, RAMP_PINK, RAMP_PURPLE};

struct Entry {
    Category category;
    int stage;  // of the main story, from which it is listed
};
/// Entry i has its title on line 2i of tutorial.txt and its body on the next.
constexpr Entry ENTRIES[] = {{CAT_JOURNEY, 0},  {CAT_EXPLORING, 0}, {CAT_BATTLES, 0},  {CAT_BATTLES, 2},
                             {CAT_BATTLES, 2},  {CAT_RAISING, 4},   {CAT_RAISING, 4},  {CAT_RAISING, 6},
                             {CAT_RAISING, 6},  {CAT_RAISING, 10},  {CAT_BATTLES, 10}, {CAT_RAISING, 16},
                             {CAT_FRIENDS, 16}, {CAT_JOURNEY, 0}};
constexpr int FIRST_CATEGORY_NAME = 100, FIRST_CATEGORY_TIP = 110, UI_HEADING = 635;
constexpr Sprite spr_tutorial_topics{"spr_tutorial_topics"};

constexpr int LIST_TOP = 21, LIST_BOTTOM = 96, ROWS_SHOWN = 6, ROW_STEP = 11, ROW_HEIGHT = 14, HEADER_GAP = 5;
constexpr int PANEL_OPEN_TOP = 18, PANEL_BOTTOM = 125, LINES_SHOWN = 10;
constexpr double OPENING_SPEED = 0.09, CLOSING_SPEED = 0.14, NEARLY_OPEN = 0.99;
constexpr Color HEADER_EDGE = hex(0x393939), INK_UNSELECTED = hex(0x6B5F72), PANEL_FACE = hex(0x17121F);

struct tutorial_row {
    Category category;
    int entry = NONE;

    bool header() const { return entry == NONE; }
};
using Rows = std::vector<tutorial_row>;

struct Tutorial {
    int selected = 0;
    bool reading = false;
    int scroll = 0;
    double slide = 0;
} tutorial;

// A negative quest stage counts as 0, so the four entries of stage 0 are listed from the start and
// the rows are never empty, which indexing by `selected` depends on.
bool unlocked(const Entry& entry) { return std::max(game.quest[QUEST_MAIN], 0) >= entry.stage; }
int TUTORIAL_UNLOCKED() { return std::ranges::count_if(ENTRIES, unlocked); }

std::string TUTORIAL_TITLE(int entry) { return tutorial_text(2 * entry); }
std::string TUTORIAL_BODY(int entry) { return tutorial_text(2 * entry + 1); }

/// The first two sentences.
std::string TUTORIAL_PREVIEW(int entry) {
    const std::string body = TUTORIAL_BODY(entry);
    // Text with an ideographic full stop anywhere is cut at those, other text at periods. The
    // stop's size is added because the ideographic one takes several bytes in UTF-8. "Walk. Run.
    // Rest." has stops at 4 and 9 and yields its first 10 bytes; with a single stop the preview
    // ends there.
    const std::string_view stop = body.find("。") == std::string::npos ? "." : "。";
    const std::size_t first_stop = body.find(stop);
    if (first_stop == std::string::npos) return body;
    const std::size_t second_stop = body.find(stop, first_stop + 1);
    return body.substr(0, (second_stop == std::string::npos ? first_stop : second_stop) + stop.size());
}

Rows TUTORIAL_ROWS() {
    Rows rows;
    for (int category = 0; category < CATEGORY_COUNT; ++category) {
        for (int index = 0; index < std::ssize(ENTRIES); ++index) {
            const Entry& entry = ENTRIES[index];
            if (entry.category != category || !unlocked(entry)) continue;
            // ENTRIES mixes the categories, so the outer loop gathers them. A header goes in just
            // before the first unlocked entry of its category, so none stands over nothing. Stage
            // 0 gives seven rows: three headers and four entries.
            if (rows.empty() || rows.back().category != category) rows.push_back({entry.category});
            rows.push_back({entry.category, index});
        }
    }
    return rows;
}

/// The y of each row that fits in the list's window when it starts at `top`.
std::vector<int> row_positions(const Rows& rows, int top) {
    std::vector<int> positions;
    int y = LIST_TOP;
    for (int row = top; row < std::ssize(rows) && row < top + ROWS_SHOWN; ++row, y += ROW_STEP) {
        if (row > 0 && rows[row].header()) y += HEADER_GAP;
        if (y + ROW_HEIGHT > LIST_BOTTOM) break;
        positions.push_back(y);
    }
    return positions;
}

/// The selected row sits as far down the window as it can.
int first_row_shown(const Rows& rows) {
    // Computed afresh rather than stored, since the number of rows that fit varies with the
    // headers among them. At stage 0 five rows fit from row 0, so selecting row 5 moves the top to
    // 1, from where rows 1 to 5 fit.
    int top = 0;
    while (top + std::ssize(row_positions(rows, top)) <= tutorial.selected) ++top;
    return top;
}

int text_left() { return touch_buttons_shown() ? 63 : 12; }
int text_room() { return touch_buttons_shown() ? 141 : 226; }

std::vector<std::string> lines_of(std::string_view words) {
    // wrap_text() is given only a width, so the font is set first. The lines are copied into
    // strings because callers pass a temporary body, which is gone once their statement ends.
    font(menu_font());
    const std::vector<std::string_view> lines = wrap_text(words, text_room());
    return {lines.begin(), lines.end()};
}

int last_scroll(int entry) { return std::max<int>(0, std::ssize(lines_of(TUTORIAL_BODY(entry))) - LINES_SHOWN); }

void step_reading(int entry) {
    if (back_or_menu_pressed() || press(INPUT_CONFIRM)) {
        tutorial.reading = false;
        tutorial.scroll = 0;
        return sfx(snd_back);
    }
    if (tutorial.slide < 1) return;
    const int wanted = std::clamp(tutorial.scroll + Arrows().vertical(), 0, last_scroll(entry));
    if (wanted != tutorial.scroll) sfx(snd_switch_sel);
    tutorial.scroll = wanted;
}

void step_tutorial_screen() {
    const Rows rows = TUTORIAL_ROWS();
    if (tutorial.reading) return step_reading(rows[tutorial.selected].entry);
    if (back_or_menu_pressed()) {
        unpause();
        return clear(INPUT_CONFIRM);
    }
    const Arrows arrows;
    if (const int move = arrows.vertical()) {
        tutorial.selected = wrap_round(tutorial.selected + move, rows.size());
        sfx(snd_switch_sel);
    }
    // Headers can be selected, to show their category's tip, but not opened. The row's `entry` is
    // therefore a valid index when `reading` is set.
    if ((press(INPUT_CONFIRM) || arrows.right) && !rows[tutorial.selected].header()) {
        tutorial.reading = true;
        sfx(snd_confirm_dialogue);
    }
}

void draw_row(const tutorial_row& row, int y, bool selected) {
    const int middle = y + 6;
    if (selected) put_sprite(row.header() ? 54 : 79, y + 3, spr_red_arrow, menu_animation());
    if (!row.header()) {
        if (!selected) put_sprite(83, y + 7, spr_list_point);
        return put_text(selected ? 92 : 88, middle, TUTORIAL_TITLE(row.entry),
                        {.ink = selected ? INK : INK_UNSELECTED});
    }
    const std::string name = to_upper(tutorial_text(FIRST_CATEGORY_NAME + row.category));
    for (int dx : {-1, 0, 1})
        for (int dy : {-1, 0, 1}) put_text(68 + dx, middle + dy, name, {.ink = HEADER_EDGE});
    put_text(68, middle, name, {.ink = col[CATEGORY_RAMPS[row.category]][1]});
}

void draw_list(const Rows& rows) {
    int row = first_row_shown(rows);
    for (int y : row_positions(rows, row)) {
        draw_row(rows[row], y, row == tutorial.selected);
        ++row;
    }
    if (row < std::ssize(rows)) put_sprite(236, 82, spr_cursor_white, ARROW_DOWN);
}

void draw_body(int entry) {
    const std::vector<std::string> lines = lines_of(TUTORIAL_BODY(entry));
    // The wrap width is 141 with touch buttons and 226 without, so the body can lose lines while
    // it is open, and the scroll has to be limited again before drawing.
    tutorial.scroll = std::min(tutorial.scroll, last_scroll(entry));
    for (int line = 0; line < LINES_SHOWN && tutorial.scroll + line < std::ssize(lines); ++line)
        put_text(text_left(), PANEL_OPEN_TOP + 8 + line * LINE_STEP, lines[tutorial.scroll + line], {.ink = WHITE});
    if (tutorial.scroll > 0) put_sprite(240, PANEL_OPEN_TOP + 4, spr_cursor_white, ARROW_UP);
    if (tutorial.scroll < last_scroll(entry))
        put_sprite(touch_buttons_shown() ? 208 : 240, 114, spr_cursor_white, ARROW_DOWN);
}

void draw_reading_panel(const tutorial_row& row, double openness) {
    const double top = round(LIST_BOTTOM + (PANEL_OPEN_TOP - LIST_BOTTOM) * openness);
    put_rectangle({4, top, SCREEN_WIDTH - 8, PANEL_BOTTOM + 1 - top}, col[RAMP_PURPLE][1]);
    put_rectangle({5, top + 1, SCREEN_WIDTH - 10, PANEL_BOTTOM - 1 - top}, PANEL_FACE);
    if (openness >= NEARLY_OPEN && !row.header()) return draw_body(row.entry);
    put_text_box({1.0 * text_left(), top + 4, 1.0 * text_room(), 24},
                 row.header() ? tutorial_text(FIRST_CATEGORY_TIP + row.category) : TUTORIAL_PREVIEW(row.entry),
                 {.ink = WHITE});
}

void draw_tutorial_screen() {
    // Opening from 0 takes 12 draws of 0.09, closing from 1 takes 8 of 0.14. The cubic below eases
    // both ends: 0.5 stays 0.5 and 0.9 becomes 0.972. The eleventh opening draw passes
    // NEARLY_OPEN, and the body replaces the preview.
    tutorial.slide = std::clamp(tutorial.slide + (tutorial.reading ? OPENING_SPEED : -CLOSING_SPEED), 0.0, 1.0);
    const double openness = tutorial.slide * tutorial.slide * (3 - 2 * tutorial.slide);
    const Rows rows = TUTORIAL_ROWS();
    const tutorial_row& row = rows[tutorial.selected];

    put_sprite(0, 0, spr_options, sprite_info(spr_options).frames - 1);
    put_sprite(6, 22, spr_tutorial_topics, row.category);
    draw_control_hints(screen_origin());
    put_heading(openness >= NEARLY_OPEN && !row.header() ? TUTORIAL_TITLE(row.entry) : ui_text(UI_HEADING));
    draw_list(rows);
    draw_reading_panel(row, openness);
}

}  // namespace

const Screen tutorial_screen{.id = PAUSE_TUTORIAL, .step = step_tutorial_screen, .draw = draw_tutorial_screen};

// Counts are compared, not entries: a visit at stage 0 stores four, stage 2 unlocks six, and this
// stays true until the next visit.
bool TUTORIAL_NEW() { return TUTORIAL_UNLOCKED() > game.tut_seen; }

void TUTORIAL_OPEN() {
    tutorial = {};
    game.tut_seen = TUTORIAL_UNLOCKED();
    game.pause = PAUSE_TUTORIAL;
    sfx(snd_open_pc);
    clear(INPUT_CONFIRM);
}

}  // namespace vorlani
