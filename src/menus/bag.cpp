/*
 * Shows the bag one pocket at a time and lets the player use an item, on a creature where it is
 * meant for one. The file-wide cursor holds the pocket, the row and the prompt: step moves it,
 * back unwinds it level by level, and draw reads it. Both step and draw rebuild the rows from
 * game.inv, so no list is kept between frames. A row of TABS means the cursor is on the pocket
 * tabs and must not be used as an index.
 */
#include "menus/bag.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "data/game_state.h"
#include "data/party.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/controls.h"
#include "menus/arrows.h"
#include "menus/creature_art.h"
#include "menus/field_items.h"
#include "menus/menus.h"
#include "menus/party_screen.h"

namespace vorlani {
namespace {

constexpr int UI_FIRST_POCKET = 180, UI_USE_IT = 190;
constexpr Sprite spr_item_off{"spr_item_off"};

constexpr int COLUMNS = 6, PAGE_SIZE = 2 * COLUMNS;
/// The cursor's place above the first row.
constexpr int TABS = -1;

constexpr Point FIRST_CELL{68, 28};
constexpr int CELL_STEP = 22, TAB_STEP = 22;
constexpr Rect DESCRIPTION{67, 88, 136, 32};
constexpr int DETAIL_CENTER = 134;

enum class Prompt { CLOSED, YES, NO };

struct BagCursor {
    int pocket = POCKET_CAPTALS;
    int row = TABS;
    Prompt prompt = Prompt::CLOSED;
} cursor;

/// The open pocket in the bag's order, filled up to whole pages with empty rows.
std::vector<bag_slot> pocket_rows() {
    // Thirteen items give 24 rows and none give 12, so row 0 exists and a whole page can be
    // indexed. Without the test for empty, 0 % 12 would end the loop at once.
    std::vector<bag_slot> rows;
    for (const bag_slot& slot : game.inv)
        if (is_item(slot.item) && itemdex[slot.item].pocket == cursor.pocket) rows.push_back(slot);
    while (rows.empty() || rows.size() % PAGE_SIZE != 0) rows.emplace_back();
    return rows;
}

void step_tabs(const Arrows& arrows) {
    if (press(INPUT_CONFIRM) || arrows.down) {
        cursor.row = 0;
    } else if (const int way = arrows.horizontal()) {
        cursor.pocket = wrap_round(cursor.pocket + way, POCKET_TABS);
        sfx(snd_knch);
    }
}

void move_over_rows(const Arrows& arrows, int row_count) {
    // Left and right run on across line and page ends, from 5 to 6 or 11 to 12, and stop at the
    // first and last row. Up from rows 0 to 5 goes to the tabs; down from 6 gives 12, on the next
    // page.
    cursor.row = std::clamp(cursor.row + repeated_horizontal(), 0, row_count - 1);
    if (arrows.up) {
        cursor.row = cursor.row < COLUMNS ? TABS : cursor.row - COLUMNS;
    } else if (arrows.down && cursor.row + COLUMNS < row_count) {
        cursor.row += COLUMNS;
    }
}

void confirm_item(int item) {
    // Items not meant for creatures are used at once. For the others the first confirm opens the
    // prompt on YES; the next opens the choice of target or, on NO, closes the prompt.
    if (!is_for_creatures(item)) return use_field_item(item);
    sfx(snd_select);
    if (cursor.prompt == Prompt::YES) return open_item_target(item);
    cursor.prompt = cursor.prompt == Prompt::CLOSED ? Prompt::YES : Prompt::CLOSED;
}

void step() {
    const Arrows arrows;
    if (cursor.row == TABS) return step_tabs(arrows);

    const std::vector<bag_slot> rows = pocket_rows();
    // An open prompt takes over left and right, so the cursor stays on the item asked about.
    if (cursor.prompt == Prompt::CLOSED) {
        move_over_rows(arrows, std::ssize(rows));
    } else if (arrows.horizontal() != 0) {
        cursor.prompt = cursor.prompt == Prompt::YES ? Prompt::NO : Prompt::YES;
    }
    if (arrows.any()) sfx(snd_switch_sel);

    // The move above may have put the cursor on the tabs, so that is tested before rows is
    // indexed.
    if (cursor.row == TABS || rows[cursor.row].empty() || !press(INPUT_CONFIRM)) return;
    // Using the item can change the bag, so rows may be out of date afterwards and the pocket is
    // read again below.
    confirm_item(rows[cursor.row].item);
    clear(INPUT_CONFIRM);
    // The last item of the last page may have been used up.
    if (cursor.row >= std::ssize(pocket_rows())) cursor.row = TABS;
}

// Steps back one level per call: from the prompt to the row, from the row to the tabs, from the
// tabs to the pause menu.
AfterBack back() {
    if (cursor.prompt != Prompt::CLOSED) {
        cursor.prompt = Prompt::CLOSED;
        return AfterBack::STOP;
    }
    if (cursor.row == TABS) {
        sfx(snd_back);
        return_to_pause_menu();
    }
    cursor.row = TABS;
    return AfterBack::GO_ON;
}

Point cell_corner(int row) {
    // Row 8 is the third cell of the second line: x = 68 + 2 * 22 = 112, y = 28 + 1 * 22 = 50. Row
    // 15, on the second page, starts again at the first line: 134, 28.
    return {FIRST_CELL.x + row % COLUMNS * CELL_STEP, FIRST_CELL.y + row % PAGE_SIZE / COLUMNS * CELL_STEP};
}

void draw_page(const std::vector<bag_slot>& rows) {
    const int page = std::max(cursor.row, 0) / PAGE_SIZE;
    for (int row = page * PAGE_SIZE; row < (page + 1) * PAGE_SIZE; ++row) {
        const Point corner = cell_corner(row);
        if (row == cursor.row) put_panel({corner.x - 1, corner.y - 1, 23, 23}, PANEL_SELECTED);
        if (rows[row].empty()) continue;
        put_sprite(corner.x + 2, corner.y + 2, spr_items, rows[row].item);
        if (rows[row].item == ITEM_EXP_ORB && !game.orbs_on) put_sprite(corner.x + 11, corner.y + 11, spr_item_off);
    }
    if (std::ssize(rows) == PAGE_SIZE) return;
    put_panel({216, 66, 32, 15}, PANEL_DARK);
    put_text(231, 73, fmt::format("{}/{}", page + 1, rows.size() / PAGE_SIZE), {.ink = CREAM, .align = ALIGN_CENTER});
}

void draw_details(const bag_slot& slot) {
    if (slot.empty()) return;
    put_sprite(215, 26, spr_items, slot.item, {.xscale = 2, .yscale = 2});
    put_text(DETAIL_CENTER, 79, fmt::format("{} x{}", item_name(slot.item), slot.count),
             {.ink = CREAM, .align = ALIGN_CENTER, .width = DESCRIPTION.width - 4});
    if (cursor.prompt == Prompt::CLOSED) return put_text_box(DESCRIPTION, item_description(slot.item));
    put_text(DETAIL_CENTER, 95, ui_text(UI_USE_IT), {.align = ALIGN_CENTER, .width = DESCRIPTION.width});
    put_yes_no(DETAIL_CENTER, 111, cursor.prompt == Prompt::YES);
}

void draw_party() {
    for (int row = 0; row < PARTY_SIZE; ++row) {
        const monster_record& mon = party()[row];
        if (!mon.empty()) put_mini({14.0 + row % 3 * 16, 35.0 + row / 3 * 18}, mon.species, mon.variant);
    }
}

void draw() {
    draw_scrolling_backdrop(spr_looping_backpack);
    put_sprite(0, 0, spr_inventory, cursor.pocket);
    put_text(246, 9, ui_text(UI_FIRST_POCKET + cursor.pocket), {.ink = CREAM, .align = ALIGN_RIGHT, .width = 76});
    draw_control_hints(screen_origin());
    draw_party();

    const std::vector<bag_slot> rows = pocket_rows();
    draw_page(rows);
    // On the tabs, the pocket's first item is described.
    draw_details(rows[std::max(cursor.row, 0)]);
    const Point finger = cursor.row == TABS ? Point{19.0 + cursor.pocket * TAB_STEP, 0} : cell_corner(cursor.row);
    put_sprite(finger.x + mon_hop(), finger.y + 11, spr_cursor);
}

}  // namespace

const Screen bag_screen{.id = PAUSE_BAG, .input = InputPass::DRAW, .back = back, .step = step, .draw = draw};

void open_bag() {
    cursor = {};
    game.pause = PAUSE_BAG;
}

void return_to_bag_item() {
    // Pocket and row are kept, so the prompt opens again where the player left it.
    cursor.prompt = Prompt::YES;
    game.pause = PAUSE_BAG;
}

void return_to_bag_pockets() {
    // Only the pocket is kept; the row and the prompt fall back to their defaults.
    cursor = {.pocket = cursor.pocket};
    game.pause = PAUSE_BAG;
}

}  // namespace vorlani
