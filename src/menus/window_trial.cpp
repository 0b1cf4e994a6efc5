/*
 * Applies a new window size at once and puts the old one back after ten seconds unless Confirm is
 * pressed. The options move `trial.offered` through the rows of window_size, start_window_trial()
 * remembers the current row and resizes, and run_window_trial() takes one frame off the countdown
 * per call, so it has to run every frame.
 */
#include "menus/window_trial.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/game_state.h"
#include "data/globals.h"
#include "data/settings.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "menus/arrows.h"
#include "menus/layout.h"
#include "runtime/entities.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr int UI_CONFIRM_OR_WAIT = 769, UI_SECONDS = 770;
constexpr int TRIAL_FRAMES = 10 * FRAMES_PER_SECOND;
constexpr double SHADE = 0.75, LARGEST_TEXT_SCALE = 6;

struct WindowTrial {
    int offered = 0, previous = 0;  // rows of window_size
    int frames_left = 0;
} trial;

void resize_window(int row) {
    game.window_sel = row;
    window().resize(window_size[row]);
    if (Globals* globals = first<Globals>()) globals->alarm[Globals::TIMER_CENTER_WINDOW] = 1;
}

}  // namespace

void reset_window_trial() { trial = {.offered = game.window_sel, .previous = game.window_sel}; }

Size offered_window_size() { return window_size[trial.offered]; }

void offer_next_window_size(int way) { trial.offered = wrap_round(trial.offered + way, window_size.size()); }

void start_window_trial() {
    trial.previous = game.window_sel;
    trial.frames_left = TRIAL_FRAMES;
    resize_window(trial.offered);
}

bool window_on_trial() { return trial.frames_left > 0; }

void run_window_trial() {
    if (!window_on_trial()) return;
    // Rounded to the nearest second, so the message starts at 10 and reads 0 for just under the
    // last half second.
    const int seconds = round(1.0 * trial.frames_left / FRAMES_PER_SECOND);
    draw_overlay_message(fmt::format("{} {} {}", ui_text(UI_CONFIRM_OR_WAIT), seconds, ui_text(UI_SECONDS)), SHADE,
                         std::min(LARGEST_TEXT_SCALE, gui_scale()));
    // Tested before the countdown, so a press in the last frame still keeps the new size.
    if (press(INPUT_CONFIRM)) {
        trial.frames_left = 0;
    } else if (--trial.frames_left == 0) {
        resize_window(trial.previous);
    }
}

}  // namespace vorlani
