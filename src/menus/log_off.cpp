/*
 * Fades to the title while the menu is on PAUSE_LOG_OFF. start_log_off begins the fade, step
 * counts it on and either cancels it or leaves, and draw_log_off_cover darkens the screen by the
 * same count. That count, frames_faded, is 0 when no fade runs, so every way out but the last has
 * to clear it.
 */
#include "menus/log_off.h"

#include <algorithm>

#include "data/game_state.h"
#include "data/globals.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "menus/layout.h"
#include "menus/menus.h"
#include "runtime/entities.h"
#include "runtime/room.h"

namespace vorlani {
namespace {

constexpr int UI_LOGGING_OFF = 241;
// The screen is fully dark after 200 frames, 40 before the title comes.
constexpr double SHADE_PER_FRAME = 0.005;
constexpr int FADE_FRAMES = 240;
/// Until then a letter key is taken for a slip of the hand that chose the row.
constexpr int DEAF_FRAMES = 60;

int frames_faded = 0;

void leave_for_title() {
    unpause();
    destroy<Globals>();
    room_goto(rm_title);
}

void step() {
    if (edition.HANDHELD_PORT) return leave_for_title();
    // Tested before counting, so a key first cancels in the 62nd step.
    if (frames_faded > DEAF_FRAMES && press_any()) return cancel_log_off();
    if (++frames_faded >= FADE_FRAMES) leave_for_title();
}

// Goes back to the pause menu, while cancel_log_off closes the menus altogether.
AfterBack back() {
    sfx(snd_back);
    frames_faded = 0;
    return_to_pause_menu();
    return AfterBack::GO_ON;
}

}  // namespace

const Screen log_off_screen{
    .id = PAUSE_LOG_OFF, .input = InputPass::DRAW, .reset = [] { frames_faded = 0; }, .back = back, .step = step};

void start_log_off() {
    frames_faded = 0;
    game.pause = PAUSE_LOG_OFF;
}

void cancel_log_off() {
    frames_faded = 0;
    unpause();
}

void draw_log_off_cover() {
    if (frames_faded == 0) return;
    draw_overlay_message(ui_text(UI_LOGGING_OFF), std::min(1.0, frames_faded * SHADE_PER_FRAME), gui_scale());
}

}  // namespace vorlani
