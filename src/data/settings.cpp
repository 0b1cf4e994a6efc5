/*
 * Reads the settings file into the game, sound, text and window state, and writes that state back.
 * While loading, the current value mostly serves as the fallback, so a missing key changes
 * nothing. The border is not handled by load_settings() but by apply_borderless_setting(), which
 * reads the file again.
 */
#include "data/settings.h"

#include <algorithm>

#include "data/game_state.h"
#include "foundation/edition.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr int UI_SETTINGS_UNREAD = 756;

constexpr std::string_view LANGUAGE_NAMES[] = {"English", "Japanese", "Spanish", "Portuguese", "Français", "Korean"};

double read_gain(const Ini& file, std::string_view key, double fallback) {
    return std::clamp(file.number(SETTINGS_SECTION, key, fallback), 0.0, 1.0);
}

bool read_flag(const Ini& file, std::string_view key, bool fallback) {
    return file.number(SETTINGS_SECTION, key, fallback) != 0;
}

void read_volumes(const Ini& file) {
    // Any number but 0 becomes 1, so this is a switch, while the other two are gains held between
    // 0 and 1.
    sound_state.VOLUME = read_flag(file, "Volume", sound_state.VOLUME != 0) ? 1 : 0;
    sound_state.MUSIC = read_gain(file, "Music", sound_state.MUSIC);
    sound_state.SOUND = read_gain(file, "Sound", sound_state.SOUND);
    set_master_gain(sound_state.VOLUME);
}

/// True when the window was resized.
bool read_window_size(const Ini& file) {
    const int row = file.integer(SETTINGS_SECTION, "Window", game.window_sel);
    // Row 0 leaves the window's size alone, and a number outside the table is treated as row 0.
    game.window_sel = row >= 0 && row < std::ssize(window_size) ? row : 0;
    if (game.window_sel == 0) return false;
    window().resize(window_size[game.window_sel]);
    return true;
}

void read_fullscreen(const Ini& file) {
    game.fullscreen = read_flag(file, "Full", false);
    // Without a stored choice the window's mode is left as it is.
    if (edition.MOBILE || !file.has(SETTINGS_SECTION, "Full")) return;
    if (game.fullscreen || store().on_store_device()) window().set_fullscreen(true);
}

}  // namespace

std::span<const std::string_view> languages() {
    const std::span all = LANGUAGE_NAMES;
    // Other editions get the names before Korean only, and choose_language() turns a number beyond
    // this shortened list into English.
    return all.first(edition.MOBILE || edition.STOREFRONT ? all.size() : std::size_t{LANG_KOREAN});
}

void choose_language(int language) {
    set_language(language >= 0 && language < std::ssize(languages()) ? language : LANG_ENGLISH);
}

void SAVE_SETTINGS() {
    if (edition.HTML) return;
    // Starting from the stored file keeps entries that are not written below.
    Ini file = Ini::load(SETTINGS_FILE);
    const auto write = [&file](std::string_view key, double value) { file.set(SETTINGS_SECTION, key, value); };
    write("Language", text_state.language);
    write("Window", game.window_sel);
    write("Volume", sound_state.VOLUME);
    write("Music", sound_state.MUSIC);
    write("Sound", sound_state.SOUND);
    // Off mobile the window itself is asked, so the mode really in use is saved even if
    // `game.fullscreen` differs.
    write("Full", edition.MOBILE ? game.fullscreen : window().fullscreen());
    write("Borderless", !window().bordered());
    write("VSync", game.vsync);
    if (!file.save(SETTINGS_FILE)) debug_log("The settings could not be saved.");
}

SettingsRead load_settings() {
    if (!file_exists(SETTINGS_FILE)) return {};
    const auto text = read_file(SETTINGS_FILE);
    // A missing file is normal and passes silently; one that exists but can't be read is reported.
    // Both give the default result and leave the settings untouched.
    if (!text) {
        show_message(ui_text(UI_SETTINGS_UNREAD));
        return {};
    }
    const Ini file = Ini::parse(*text);
    read_volumes(file);
    choose_language(file.integer(SETTINGS_SECTION, "Language", text_state.language));
    const bool resized = read_window_size(file);
    read_fullscreen(file);
    game.vsync = read_flag(file, "VSync", game.vsync);
    return {.found = true, .window_resized = resized};
}

void apply_borderless_setting() {
    // Only ever removes the border; a stored 0 does not put one back.
    if (read_flag(Ini::load(SETTINGS_FILE), "Borderless", false)) window().set_bordered(false);
}

}  // namespace vorlani
