/*
 * Runs the main pause menu: a cursor over six fixed rows, each of which opens another screen,
 * saves, or starts logging off. The `menu` object holds the cursor, a countdown that keeps the
 * menu open briefly after a save, and a flag for the pedestal notice. The step function handles
 * the keys, while count_down_after_save and run_pedestal_notice are separate turns that can each
 * close the menu through unpause. While the notice is up, confirm belongs to it and not to the
 * rows.
 */
#include "menus/pause_menu.h"

#include "data/game_state.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "frontend/saving.h"
#include "menus/arrows.h"
#include "menus/bag.h"
#include "menus/device.h"
#include "menus/layout.h"
#include "menus/log_off.h"
#include "menus/menus.h"
#include "menus/options.h"
#include "menus/party_screen.h"
#include "overworld/camera.h"
#include "runtime/entities.h"

namespace vorlani {
namespace {

// The order is shared with the lines of the label text and the frames of the icon sprite, so all
// three have to change together.
enum Row { ROW_DEVICE, ROW_PARTY, ROW_BAG, ROW_OPTIONS, ROW_SAVE, ROW_LOG_OFF, ROW_COUNT };

constexpr int UI_ROWS = 150, UI_ROWS_WITHOUT_DEVICE = 151, UI_PEDESTAL_NOTICE = 240;
constexpr Sprite spr_pause_icons{"spr_pause_icons"};

constexpr double SAVE_FLASH = 0.75;
constexpr int FRAMES_OPEN_AFTER_SAVE = 2;
constexpr double NOTICE_SHADE = 0.75;

constexpr int LEFT = 166, FIRST_ROW_MIDDLE = 14, ROW_STEP = 14;
/// The touch buttons' confirm stands where the last row would be, so the rows close up over it while they show.
constexpr int CLOSE_FIRST_ROW_MIDDLE = 11, CLOSE_ROW_STEP = 13;
constexpr int PANEL_WIDTH = 89, PANEL_BELOW_ROWS = 6;

struct PauseMenu {
    int row = ROW_DEVICE;
    int frames_until_closing = 0;
    bool pedestal_notice = false;
} menu;

// Party and bag need a creature in the lead slot. The cursor can still rest on an unavailable row,
// but confirming it only plays the sound.
bool row_available(int row) {
    if (row == ROW_DEVICE) return inv_hasitem(ITEM_DEVICE);
    return (row != ROW_PARTY && row != ROW_BAG) || !game.monsters[0].empty();
}

void save_and_close() {
    // A save that failed has said so, and must not look like one that worked.
    if (!save()) return;
    // Without a camera there is no flash, but the sound and the closing still follow.
    if (Camera* camera = first<Camera>()) camera->flash = SAVE_FLASH;
    sfx(snd_save);
    menu.frames_until_closing = FRAMES_OPEN_AFTER_SAVE;
}

void choose_row() {
    switch (menu.row) {
        case ROW_DEVICE: return open_device();
        case ROW_PARTY: return open_party_screen();
        case ROW_BAG: return open_bag();
        case ROW_OPTIONS: return open_options();
        case ROW_SAVE: return save_and_close();
        case ROW_LOG_OFF: return start_log_off();
    }
}

void step() {
    if (const int move = Arrows().vertical()) {
        menu.row = wrap_round(menu.row + move, ROW_COUNT);
        sfx(snd_switch_sel);
    }
    // While the notice is up this returns without clearing the press, which leaves it for
    // run_pedestal_notice.
    if (menu.pedestal_notice || !press(INPUT_CONFIRM)) return;
    sfx(snd_select);
    // Cleared before the row is acted on, so that the screen it opens does not react to the same
    // press.
    clear(INPUT_CONFIRM);
    if (row_available(menu.row)) choose_row();
}

AfterBack back() {
    sfx(snd_unpause);
    unpause();
    return AfterBack::STOP;
}

}  // namespace

const Screen pause_menu_screen{
    .id = PAUSE_MAIN_MENU, .reset = [] { menu = {}; }, .back = back, .step = step, .draw = draw_pause_menu};

void open_pause_menu() {
    game.pause = PAUSE_MAIN_MENU;
    // Resets the cursor only; the countdown and the notice flag go back to their defaults in the
    // screen's reset.
    menu.row = ROW_DEVICE;
}

Rect pause_menu_row(int row) {
    const bool close = touch_buttons_shown();
    // The last row, 5, has its middle at 14 + 5 * 14 = 84, or at 11 + 5 * 13 = 76 while the touch
    // buttons show.
    const double middle =
        (close ? CLOSE_FIRST_ROW_MIDDLE : FIRST_ROW_MIDDLE) + row * (close ? CLOSE_ROW_STEP : ROW_STEP);
    return {LEFT + 6, middle - 6, 76, 13};
}

void draw_pause_menu() {
    const Rect last = pause_menu_row(ROW_COUNT - 1);
    // The height follows from the last row, so the panel shrinks along with the rows: 78 + 13 + 6
    // = 97 normally, and 89 when they close up.
    put_panel({LEFT, 1, PANEL_WIDTH, last.y + last.height + PANEL_BELOW_ROWS}, PANEL_WINDOW);
    // Both texts must have one line for each row, in the order of Row, because the line's position
    // decides its icon and whether it is greyed.
    const std::string labels = ui_text(inv_hasitem(ITEM_DEVICE) ? UI_ROWS : UI_ROWS_WITHOUT_DEVICE);
    int row = 0;
    for (std::string_view label : wrap_text(labels, KEEP)) {
        const Rect area = pause_menu_row(row);
        const double middle = area.y + 6;
        if (row == menu.row) {
            put_row_bar(area);
            put_sprite(LEFT + 6, middle - 3, spr_cursor_black, ARROW_RIGHT);
        }
        const bool available = row_available(row);
        put_sprite(LEFT + 15, middle - 6, spr_pause_icons, row, {.alpha = available ? 1 : 0.3});
        put_text(LEFT + 31, middle, label, {.ink = available ? INK : INK_SOFT, .width = 50});
        ++row;
    }
}

void count_down_after_save() {
    // Counts only while above zero, so it fires once: from 2 the first call leaves 1 and the
    // second reaches 0. If another screen has opened by then, that screen is left alone.
    if (menu.frames_until_closing > 0 && --menu.frames_until_closing == 0 && game.pause == PAUSE_MAIN_MENU) unpause();
}

bool save_row_selected() { return menu.row == ROW_SAVE; }

void show_pedestal_notice() {
    menu.pedestal_notice = true;
    menu.row = ROW_DEVICE;
}

void run_pedestal_notice() {
    if (!menu.pedestal_notice) return;
    // Drawn before the key is read, so the notice is still shown in the frame that dismisses it.
    draw_overlay_message(ui_text(UI_PEDESTAL_NOTICE), NOTICE_SHADE, gui_scale());
    if (!press(INPUT_CONFIRM)) return;
    menu.pedestal_notice = false;
    unpause();
    // Keeps the press that dismissed the notice from also acting on the overworld.
    clear(INPUT_CONFIRM);
}

}  // namespace vorlani
