/*
 * Runs the handheld's menu: step() moves a highlight over seven cells, choose_cell() opens what
 * lies under it, and draw() shows the watch with the cell's name. The highlight lives in one
 * file-level variable, which open_device() puts back on the first cell. Back leads to the pause
 * menu, which is also drawn underneath.
 */
#include "menus/device.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "menus/arrows.h"
#include "menus/id_card.h"
#include "menus/layout.h"
#include "menus/menus.h"
#include "menus/pause_menu.h"
#include "menus/species_index.h"
#include "menus/storage.h"
#include "menus/world_map.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

enum Cell { CELL_INDEX, CELL_STORAGE, CELL_MAP, CELL_ID_CARD, CELL_FIRST_LINK, CELL_LAST = CELL_FIRST_LINK + 2 };
constexpr int COLUMNS = 2;

// The seven names run from 760 to 766 in the order of Cell, so one more cell would run into the
// no-signal text at 767.
constexpr int UI_FIRST_CELL_NAME = 760, UI_NO_SIGNAL = 767;

/// Settings of the build.
constexpr std::string_view LINKS[] = {VORLANI_NEWS_LINK, VORLANI_CHAT_LINK, VORLANI_GALLERY_LINK};
constexpr std::string_view WEEKDAYS[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

constexpr int AREAS_WITHOUT_SIGNAL[] = {13, 14, 15, 17, 19, 20, 30, 31, 44, 46, 47, 48, 49, 50,
                                        51, 55, 61, 63, 66, 67, 68, 73, 80, 81, 82, 83, 84, 85};

int cell = CELL_INDEX;

bool storage_in_reach() {
    // The houses room counts as in reach whatever the area number says; elsewhere an area on the
    // list has no signal.
    return current_room() == rm_houses || std::ranges::count(AREAS_WITHOUT_SIGNAL, game.area) == 0;
}

void choose_cell() {
    switch (cell) {
        case CELL_INDEX: return open_species_index();
        case CELL_MAP: return open_map_from_device();
        case CELL_ID_CARD: return open_id_card();
        case CELL_STORAGE:
            if (!storage_in_reach()) return sfx(snd_back);
            sfx(snd_open_pc);
            return open_remote_storage();
        default:
            // The offset turns cells 4 to 6 into links 0 to 2. A link that does not open gets the
            // refusal sound.
            if (!open_link(LINKS[cell - CELL_FIRST_LINK])) sfx(snd_back);
    }
}

void step() {
    const Arrows arrows;
    // Cells count along rows of two, so right from cell 1 goes on to cell 2. Down from 5 gives 7,
    // which is held at 6.
    const int wanted = std::clamp<int>(cell + arrows.horizontal() + COLUMNS * arrows.vertical(), 0, CELL_LAST);
    if (wanted != cell) sfx(snd_switch_sel);
    cell = wanted;
    if (!press(INPUT_CONFIRM)) return;
    choose_cell();
    clear(INPUT_CONFIRM);
}

AfterBack back() {
    sfx(snd_close_vltech);
    return_to_pause_menu();
    return AfterBack::GO_ON;
}

void draw_clock() {
    constexpr Pen pen{.ink = WHITE, .font = FONT_CAPS, .align = ALIGN_CENTER};
    // Hour 0 is written as 12 and minutes get two digits, so hour 0 with 5 minutes reads 12:05.
    put_text(148, 72, fmt::format("{}:{:02}", game.game_hour == 0 ? 12 : game.game_hour, game.game_time), pen);
    put_text(148, 83, WEEKDAYS[weekday()], pen);
}

void draw() {
    draw_pause_menu();
    put_sprite(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, spr_smartwatch, cell);
    const bool no_signal = cell == CELL_STORAGE && !storage_in_reach();
    put_text(SCREEN_WIDTH / 2, 105, ui_text(no_signal ? UI_NO_SIGNAL : UI_FIRST_CELL_NAME + cell),
             {.ink = CREAM, .align = ALIGN_CENTER, .width = 80});
    if (cell >= CELL_FIRST_LINK) draw_clock();
}

}  // namespace

const Screen device_screen{.id = PAUSE_DEVICE, .back = back, .step = step, .draw = draw};

void open_device() {
    cell = CELL_INDEX;
    game.pause = PAUSE_DEVICE;
}

}  // namespace vorlani
