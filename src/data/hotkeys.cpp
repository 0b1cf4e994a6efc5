/*
 * Turns key chords into changes of the shared state, the window, the sound and the language. The
 * controller polls these functions once a frame, so one-off actions test press(), while modifiers
 * and the palette digits test held().
 */
#include "data/hotkeys.h"

#include "data/areas.h"
#include "data/game_state.h"
#include "data/settings.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "runtime/files.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

/// Saves under the next number that no older picture has. Gives the file's name, or nothing when it fails.
std::optional<std::string> save_numbered_screenshot(const std::string& prefix, int& next_number) {
    std::string file;
    do {
        // The counter moves on with each try. If it stands at 3 and pictures 3 and 4 exist, the
        // new one becomes 5 and the counter ends at 6. A failed save uses up its number too.
        file = prefix + std::to_string(next_number++) + ".png";
    } while (file_exists(file));
    if (save_screenshot(file)) return file;
    debug_log("The screenshot " + file + " could not be saved.");
    return std::nullopt;
}

bool fullscreen_keys() {
    return (press('F') && (held(KEY_RIGHT_ALT) || held(KEY_CONTROL))) || (press(KEY_ENTER) && held(KEY_RIGHT_SHIFT));
}

void toggle_fullscreen() {
    // Read before the switch, because only the way back to a window needs a size and a centred
    // position.
    const bool leaving = window().fullscreen();
    window().set_fullscreen(!leaving);
    if (leaving) {
        window().resize(window_size[0]);
        window().center();
    }
    SAVE_SETTINGS();
}

/// Of several digits held, the one pressed last.
int held_digit() {
    // If the last key is no longer a held digit, the lowest digit still held counts.
    const int last = last_key();
    if (last >= '0' && last <= '9' && held(last)) return last - '0';
    for (int key = '0'; key <= '9'; ++key) {
        if (held(key)) return key - '0';
    }
    return NONE;
}

void read_palette_keys() {
    const int digit = held_digit();
    if (digit == NONE) return;
    // Digit 0 switches the palette off.
    const int palette = digit == 0 ? NONE : digit;
    // A digit stays held for many frames, and this keeps the tiles from being assigned again in
    // each of them.
    if (palette == game.palette) return;
    game.palette = palette;
    assign_tile_map();
}

}  // namespace

void read_hotkeys() {
    if (press(KEY_CAPS_LOCK)) game.CAPS_LOCKED = !game.CAPS_LOCKED;
    if (held(KEY_LEFT_CONTROL) && press('P')) TOGGLE_MUTE();
    if (fullscreen_keys()) toggle_fullscreen();
    if (held(KEY_CONTROL) && press('O')) save_numbered_screenshot("Vorlani_Screenshot_", game.screenshots);
    if (held(KEY_LEFT_CONTROL) && game.pause == PAUSE_NONE) read_palette_keys();
}

void read_language_key() {
    // Past the last language comes English again.
    if (held(KEY_LEFT_CONTROL) && press('L')) choose_language(text_state.language + 1);
}

bool soft_reset_chord() { return held('Q') && held('W') && held('E') && held('R') && held(KEY_SPACE); }

void serve_store_screenshot() {
    if (!store().screenshot_requested()) return;
    if (const auto file = save_numbered_screenshot("Vorlani_Quest_", game.store_screen)) {
        store().send_screenshot(*file, {game.win_width, game.win_height});
    }
}

}  // namespace vorlani
