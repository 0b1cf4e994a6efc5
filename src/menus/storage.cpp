/*
 * Runs the storage screen, where creatures are lifted, put down or looked at. The whole state is
 * one StorageView, which draw_storage() only reads. Each step handles confirm first and then the
 * arrows, through one function for each zone. The buttons can't be reached while a creature is
 * carried, and back is refused then, so the screen doesn't close with one in hand.
 */
#include "menus/storage.h"

#include <algorithm>

#include "data/game_state.h"
#include "foundation/sound.h"
#include "frontend/neighbours.h"
#include "menus/arrows.h"
#include "menus/info_screen.h"
#include "menus/menus.h"
#include "menus/storage_view.h"

namespace vorlani {
namespace {

/// Where the cursor comes back down from the header, after reaching it from the first and from the last line.
constexpr int COLUMN_FROM_TOP = 2, COLUMN_FROM_BOTTOM = 3;

StorageView screen;
bool physical_pc = false;

void open(bool at_pc, bool view_monster) {
    screen = {};
    screen.view_monster = view_monster;
    physical_pc = at_pc;
    game.pause = PAUSE_STORAGE_PC;
}

void close(Sound sound) {
    // Clearing confirm keeps the press that closed the screen from being read again.
    sfx(sound);
    clear(INPUT_CONFIRM);
    physical_pc ? unpause() : return_to_device();
    if (!game.game_capped_monsters) return;
    // In a capped game whatever lies beyond the last allowed row is removed on closing, so the
    // player has until then to rearrange.
    for (int row = LAST_CAPPED_ROW + 1; row < MONSTER_ROWS; ++row) RMV_PLAYER_MONSTER(row);
}

void go_to_box(int column) {
    screen.zone = StorageZone::BOX;
    screen.line = 0;
    screen.column = column;
}

void go_to_party() {
    screen.zone = StorageZone::PARTY;
    screen.party_row = 0;
    // Entering the party always means moving creatures, so the viewing mode ends here.
    screen.view_monster = false;
}

void press_button() {
    if (screen.button == PC_BUTTON_CLOSE) {
        close(snd_close);
    } else if (screen.button == PC_BUTTON_MODE) {
        screen.view_monster = !screen.view_monster;
        sfx(snd_select);
        go_to_box(0);
    } else {
        go_to_party();
        sfx(snd_knch);
    }
}

void press_slot(int row) {
    const bool filled = !game.monsters[row].empty();
    // The first creature can't be lifted while the second row is empty, which keeps one in the
    // party.
    const bool only_one_in_party = row == 0 && game.monsters[1].empty();
    if (screen.view_monster) {
        if (filled) open_stored_info_screen(row);
        clear(INPUT_CONFIRM);
    } else if (screen.carry.active()) {
        // The cry is looked up before DROP(), while the carry still has its creature.
        sfx(species_cry(screen.carry.mon->species).sound);
        screen.carry.DROP(row);
    } else if (filled && !only_one_in_party) {
        screen.carry.PICKUP(row);
        sfx(snd_select);
    }
}

void move_on_buttons(const Arrows& arrows) {
    if (arrows.left || arrows.right) sfx(snd_switch_sel);
    // Stops at the first and last button instead of wrapping.
    screen.button = std::clamp(screen.button + arrows.horizontal(), 0, PC_BUTTON_COUNT - 1);
    if (arrows.up) screen.button = PC_BUTTON_CLOSE;
    if (arrows.down) screen.zone = StorageZone::HEADER;
}

void move_on_header(const Arrows& arrows) {
    if (arrows.horizontal() != 0) {
        // A capped game stays in its box, so left and right move the column there. Otherwise they
        // turn to another box.
        if (game.game_capped_monsters) {
            screen.column = wrap_round(screen.column + arrows.horizontal(), BOX_COLUMNS);
        } else {
            screen.box = wrap_round(screen.box + arrows.horizontal(), BOX_COUNT);
        }
        sfx(game.game_capped_monsters ? snd_switch_sel : snd_knch);
    }
    if (arrows.vertical() == 0) return;
    sfx(snd_switch_sel);
    if (arrows.down) {
        // Comes down on the first line. A carried creature goes up to the party instead of the
        // buttons.
        go_to_box(screen.column);
    } else if (screen.carry.active()) {
        go_to_party();
    } else {
        screen.zone = StorageZone::BUTTONS;
        screen.button = PC_BUTTON_MODE;
    }
}

void move_in_box(const Arrows& arrows) {
    sfx(snd_switch_sel);
    screen.column = wrap_round(screen.column + arrows.horizontal(), BOX_COLUMNS);
    if (const int line = screen.line + arrows.vertical(); line >= 0 && line < BOX_LINES) {
        screen.line = line;
    } else {
        screen.zone = StorageZone::HEADER;
        screen.column = arrows.up ? COLUMN_FROM_TOP : COLUMN_FROM_BOTTOM;
    }
}

void move_in_party(const Arrows& arrows) {
    sfx(snd_switch_sel);
    screen.party_row = wrap_round(screen.party_row + arrows.vertical(), PARTY_SIZE);
    // Either side leads to the first line of the box, in its last column.
    if (arrows.left || arrows.right) go_to_box(BOX_COLUMNS - 1);
}

void step() {
    if (press(INPUT_CONFIRM)) {
        if (screen.zone == StorageZone::BUTTONS) {
            press_button();
        } else if (screen.row() != NONE) {
            press_slot(screen.row());
        }
    }
    const Arrows arrows;
    // Confirm may have closed the screen or opened a creature's pages, and the arrows must not
    // move the cursor then.
    if (game.pause != PAUSE_STORAGE_PC || !arrows.any()) return;
    switch (screen.zone) {
        case StorageZone::BUTTONS: return move_on_buttons(arrows);
        case StorageZone::HEADER: return move_on_header(arrows);
        case StorageZone::BOX: return move_in_box(arrows);
        case StorageZone::PARTY: return move_in_party(arrows);
    }
}

AfterBack back() {
    if (screen.carry.active()) return AfterBack::STOP;
    close(snd_close_vltech);
    return AfterBack::GO_ON;
}

void reset() { screen = {}; }
void draw() { draw_storage(screen); }

}  // namespace

const Screen storage_screen{.id = PAUSE_STORAGE_PC, .reset = reset, .back = back, .step = step, .draw = draw};

void open_remote_storage() { open(false, false); }
// The mode is passed by value, so it survives the reset in open() and a PC starts in the mode last
// used.
void open_storage() { open(true, screen.view_monster); }

// The view outlives the screen, so the carry counts only while the storage is open.
bool creature_lifted() { return game.pause == PAUSE_STORAGE_PC && screen.carry.active(); }

}  // namespace vorlani
