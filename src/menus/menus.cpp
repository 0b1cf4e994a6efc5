/*
 * Runs the menu that game.pause names. In an update, step_menus handles the menu and back keys and
 * then steps the screen; draw_menus first steps a screen that takes its input while drawing, then
 * draws. Screens are opened and closed by changing game.pause alone, which is looked up anew each
 * time, so a change counts from the next lookup on.
 */
#include "menus/menus.h"

#include "data/game_state.h"
#include "data/neighbours.h"
#include "foundation/input.h"
#include "foundation/shortcuts.h"
#include "foundation/sound.h"
#include "menus/bag.h"
#include "menus/code_center.h"
#include "menus/device.h"
#include "menus/id_card.h"
#include "menus/info_screen.h"
#include "menus/log_off.h"
#include "menus/nickname.h"
#include "menus/options.h"
#include "menus/party_screen.h"
#include "menus/pause_menu.h"
#include "menus/screen.h"
#include "menus/shop.h"
#include "menus/species_index.h"
#include "menus/storage.h"
#include "menus/tutorial.h"
#include "menus/window_trial.h"
#include "menus/world_map.h"
#include "overworld/player.h"

namespace vorlani {
namespace {

// A screen missing here is neither found by its id nor reset. The first match wins, so the ids
// must differ.
constexpr const Screen* SCREENS[] = {
    &pause_menu_screen,
    &device_screen,
    &log_off_screen,
    &options_screen,
    &controls_screen,
    &bag_screen,
    &shop_screen,
    &world_map_screen,
    &id_card_screen,
    &tutorial_screen,

    // The screens that show creatures.
    &party_screen,
    &item_target_screen,
    &info_screen,
    &nickname_screen,
    &species_list_screen,
    &species_detail_screen,
    &storage_screen,
    &stored_info_screen,
    &code_center_screen,
};

constexpr int FIRST_HOP = 30, HOP_FRAMES = 12, ANIMATION_FRAMES = 10;

/// Since the camera was made.
int frames_stepped = 0;

const Screen& current_screen() {
    // Stands in when no id matches, so callers get a valid reference and need only test its
    // functions.
    static constexpr Screen nothing;
    for (const Screen* screen : SCREENS)
        if (screen->id == game.pause) return *screen;
    return nothing;
}

void step_screen(InputPass pass) {
    const Screen& screen = current_screen();
    // A screen names one pass for its input and is skipped in the other, so it does not step twice
    // a frame.
    if (screen.input == pass && screen.step) screen.step();
}

AfterBack open_from_overworld() {
    const Player* player = first<Player>();
    if (press(INPUT_MENU) && player && player->on_target()) {
        sfx(snd_pause);
        open_pause_menu();
    }
    // Stops even when nothing opened, so a pause menu opened just now is not stepped with the same
    // key press.
    return AfterBack::STOP;
}

AfterBack handle_back_keys() {
    if (!press(INPUT_MENU) && !press(INPUT_BACK)) return AfterBack::GO_ON;
    // A dream has no menus.
    if (flashback_avatar_exists()) {
        sfx(snd_back);
        return AfterBack::GO_ON;
    }
    if (game.interacting || window_on_trial()) return AfterBack::GO_ON;
    if (game.pause == PAUSE_NONE) return open_from_overworld();
    const Screen& screen = current_screen();
    // After GO_ON the screen is looked up again, so the one that back() led to may step in this
    // same update. A screen without back() is stepped as usual and can read the key itself.
    return screen.back ? screen.back() : AfterBack::GO_ON;
}

}  // namespace

void unpause() { game.pause = PAUSE_NONE; }
void return_to_pause_menu() { game.pause = PAUSE_MAIN_MENU; }
void return_to_device() { game.pause = PAUSE_DEVICE; }

// Stays at 1 for the first 30 frames, then changes every 12: -1 in frames 30 to 41, 1 in frames 42
// to 53.
int mon_hop() { return frames_stepped >= FIRST_HOP && (frames_stepped - FIRST_HOP) / HOP_FRAMES % 2 == 0 ? -1 : 1; }
int menu_animation() { return frames_stepped / ANIMATION_FRAMES; }

void reset_menus() {
    frames_stepped = 0;
    for (const Screen* screen : SCREENS)
        if (screen->reset) screen->reset();
}

void step_menus() {
    ++frames_stepped;
    count_down_after_save();
    read_map_key();
    if (handle_back_keys() == AfterBack::GO_ON) step_screen(InputPass::UPDATE);
}

void draw_menus() {
    // Stepping first lets the drawing show this frame's input. The step may change game.pause, so
    // the screen to draw is looked up afterwards.
    step_screen(InputPass::DRAW);
    if (const Screen& screen = current_screen(); screen.draw) screen.draw();
    format(WHITE, 1, FONT_MAIN, ALIGN_LEFT, ALIGN_TOP);
}

void draw_menu_overlays() {
    run_window_trial();
    run_pedestal_notice();
    draw_log_off_cover();
}

}  // namespace vorlani
