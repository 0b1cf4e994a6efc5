/*
 * Draws the storage screen from a StorageView and the creature table, and changes neither. The
 * slot and button positions come from three small functions, which the pictures and the hand
 * share, so both move together when a position is changed. The layers are painted from back to
 * front, with the hand last so that nothing covers it.
 */
#include "menus/storage_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/areas.h"
#include "data/game_state.h"
#include "foundation/localization.h"
#include "menus/creature_art.h"

namespace vorlani {
namespace {

constexpr int UI_BOX = 824, UI_CLOSE = 825, UI_MOVE_MODE = 826, UI_VIEW_MODE = 827, UI_PARTY_BUTTON = 828;

constexpr Sprite spr_pc_scanner{"spr_pc_scanner"};
// Passed as frame numbers of spr_pc_cursor, so the order has to match the sprite.
enum Hand { HAND_POINTING, HAND_HOLDING, HAND_LOOKING };

constexpr Point BOX_CORNER{82, 19};
constexpr Point LABEL{150, 29};
constexpr double BUTTON_STEP = 45, HAND_HEIGHT = 13;

Point box_slot(int line, int column) { return {98.0 + 21 * column, 49.0 + 20 * line}; }
Point party_slot(int row) { return {237, 17.0 + 22 * row}; }
// Buttons start 45 apart and are 44 wide, which leaves a gap of 1: the first spans 83 to 127, the
// second starts at 128.
Rect button_area(int button) { return {BOX_CORNER.x + 1 + BUTTON_STEP * button, 2, BUTTON_STEP - 1, 16}; }

void put_slot_highlight(Point centre) { put_panel({centre.x - 11, centre.y - 10, 22, 21}, PANEL_SELECTED); }

void draw_buttons(const StorageView& screen) {
    // In the order of StorageButton, which indexes it. The middle label names the mode that is on,
    // not the one a press would bring.
    const int labels[] = {UI_CLOSE, screen.view_monster ? UI_VIEW_MODE : UI_MOVE_MODE, UI_PARTY_BUTTON};
    for (int button = 0; button < PC_BUTTON_COUNT; ++button) {
        const Rect area = button_area(button);
        put_panel(area, screen.zone == StorageZone::BUTTONS && screen.button == button ? PANEL_SELECTED : PANEL_PLAIN);
        put_text(area.x + area.width / 2, area.y + 7, ui_text(labels[button]),
                 {.align = ALIGN_CENTER, .width = area.width - 6});
    }
}

void draw_box(const StorageView& screen) {
    // Only the first region has a picture for each box; elsewhere frame 0 serves them all.
    put_sprite(BOX_CORNER.x, BOX_CORNER.y, spr_pc, game.area < AREA_SECOND_REGION ? screen.box : 0);
    put_centred(LABEL, spr_pc_box, screen.box);
    put_text(LABEL.x, LABEL.y - 1, fmt::format("{} {}", ui_text(UI_BOX), screen.box + 1), {.align = ALIGN_CENTER});
    // Painted before the creatures so that it lies beneath them.
    if (screen.zone == StorageZone::BOX) put_slot_highlight(box_slot(screen.line, screen.column));

    for (int line = 0; line < BOX_LINES; ++line) {
        for (int column = 0; column < BOX_COLUMNS; ++column) {
            const int row = storage_row(screen.box, line, column);
            const monster_record& mon = game.monsters[row];
            const Point centre = box_slot(line, column);
            if (!mon.empty()) put_mini(centre, mon.species, mon.variant);
            // Marks the rows that are emptied when the screen closes, whether or not a creature is
            // in them.
            if (game.game_capped_monsters && row > LAST_CAPPED_ROW) {
                put_centred({centre.x + 5, centre.y + 5}, spr_monster_remove_pc);
            }
        }
    }
}

void draw_party_column(const StorageView& screen) {
    put_panel({220, 2, 35, 141}, PANEL_ACCENT);
    for (int row = 0; row < PARTY_SIZE; ++row) {
        const Point centre = party_slot(row);
        const bool chosen = screen.zone == StorageZone::PARTY && screen.party_row == row;
        put_panel({centre.x - 14, centre.y - 11, 28, 22}, chosen ? PANEL_SELECTED : PANEL_INSET);
        // The party is the first PARTY_SIZE rows of the same table that holds the boxes.
        const monster_record& mon = game.monsters[row];
        if (mon.empty()) continue;
        put_portrait_strip(centre, mon.species, 18, 0.5);
        put_mini(centre, mon.species, mon.variant);
    }
}

void draw_details(const monster_record& mon) {
    constexpr int LEFT = 8, WIDTH = 68;
    const Pen pen{.ink = WHITE, .width = WIDTH};
    put_creature({41, 104}, mon.species, mon.variant);
    // The name is fitted to 64 of the 68 so that the slash still has room.
    put_text(LEFT, 11, fitted(monster_name(mon), WIDTH - 4) + "/", pen);
    put_text(LEFT, 22, species_name(mon.species), pen);
    put_text(LEFT, 33, ui_text(UI_LEVEL_SHORT) + std::to_string(mon.level), pen);
    put_element({LEFT + 6, 47}, mondex[mon.species].element1, WHITE);
    put_element({LEFT + 6, 61}, mondex[mon.species].element2, WHITE);
}

void draw_details_panel(const StorageView& screen) {
    put_panel({2, 2, 79, 141}, PANEL_DARK);
    put_sprite(6, 71, spr_pc_scanner);
    // A carried creature comes before the one under the cursor, so its details stay in view while
    // a place is sought. row() is NONE on the header and the buttons and must be ruled out before
    // it is used as an index.
    if (screen.carry.active()) {
        draw_details(*screen.carry.mon);
    } else if (screen.row() != NONE && !game.monsters[screen.row()].empty()) {
        draw_details(game.monsters[screen.row()]);
    }
}

void draw_hand(const StorageView& screen) {
    if (screen.zone == StorageZone::BUTTONS) {
        const Rect button = button_area(screen.button);
        // Flipped upside down, so that the hand points at the button from below.
        return put_sprite(button.x + button.width - 6, button.y + 11, spr_pc_cursor, HAND_POINTING, {.yscale = -1});
    }
    const bool on_header = screen.zone == StorageZone::HEADER;
    const Point slot = screen.zone == StorageZone::PARTY ? party_slot(screen.party_row)
                                                         : box_slot(on_header ? -1 : screen.line, screen.column);
    if (screen.carry.active()) {
        put_mini({slot.x + 4, slot.y - 4}, screen.carry.mon->species, screen.carry.mon->variant);
        // The hand is painted over the creature it holds and never goes above y = 13: in the first
        // party slot 17 - 5 would give 12.
        put_sprite(slot.x + 7, std::max(slot.y - 5, HAND_HEIGHT), spr_pc_cursor, HAND_HOLDING);
    } else if (on_header) {
        // With nothing carried the hand rests beside the label, whatever the column.
        put_sprite(LABEL.x + 28, LABEL.y, spr_pc_cursor, HAND_POINTING);
    } else {
        put_sprite(slot.x + 5, slot.y - 4, spr_pc_cursor, screen.view_monster ? HAND_LOOKING : HAND_POINTING);
    }
}

}  // namespace

void draw_storage(const StorageView& screen) {
    draw_scrolling_backdrop(spr_looping_monsters);
    draw_buttons(screen);
    draw_box(screen);
    draw_party_column(screen);
    draw_details_panel(screen);
    draw_hand(screen);
}

}  // namespace vorlani
