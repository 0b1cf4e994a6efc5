/*
 * Puts the shared state of the program into its starting condition. `init_all()` settles the
 * edition first, then resets the game, text, input and sound state and hands the values that
 * follow from them to the runtime. `init_battles()` empties the creature and enemy data and
 * rebuilds the move tables. `assign_battle_customization()` writes into `game`, so it has to run
 * after `init_all()`, whose reset would wipe its choice.
 */
#include "data/startup.h"

#include <iterator>

#include "data/areas.h"
#include "data/game_state.h"
#include "data/learnsets.h"
#include "data/moves.h"
#include "data/neighbours.h"
#include "data/new_monsters.h"
#include "data/settings.h"
#include "foundation/edition.h"
#include "foundation/input.h"
#include "foundation/localization.h"
#include "foundation/sound.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "runtime/sprite.h"
#include "runtime/system.h"
#include "runtime/utf8.h"

namespace vorlani {
namespace {

constexpr std::string_view PORT_MARKER_FILE = "config.ini";
constexpr std::string_view PORT_MANUFACTURER = "pevlinharbord";

constexpr Sprite BATTLE_SHEETS[] = {spr_monsters_battle, spr_monsters_battle_2, spr_monsters_battle_3,
                                    spr_monsters_battle_4};

bool same_ignoring_case(std::string_view a, std::string_view b) { return to_lower(a) == to_lower(b); }

// The handheld port needs both the marker file and the right manufacturer. When no manufacturer
// can be read, the comparison fails and the edition is MOBILE.
void choose_edition() {
    const std::string manufacturer = get_os_info().value_or("");
    const bool port = file_exists(PORT_MARKER_FILE) && same_ignoring_case(manufacturer, PORT_MANUFACTURER);
    edition = {.PC = false, .MOBILE = !port, .HANDHELD_PORT = port};
}

int store_language() {
    const std::string name = store().language();
    const auto offered = languages();
    // A name's place in `languages()` is its language number, so the index is the result.
    for (int language = 0; language < std::ssize(offered); ++language) {
        if (same_ignoring_case(offered[language], name)) return language;
    }
    return LANG_ENGLISH;
}

void set_sheet_origins() {
    // Walking figures stand a little larger than their tile.
    set_sprite_origin(spr_trainers_keys, {2, 6});
    set_sprite_origin(spr_characters_keys, {2, 6});
    set_sprite_origin(spr_monsters_mini_keys, {0, 0});
}

}  // namespace

void init_all() {
    choose_edition();

    // Has to come before the assignments to `game` below, or it would undo them.
    game = {};
    set_version_info();
    set_admin();
    game.win_width = window().size().width;
    game.win_height = window().size().height;
    game.force_native_resolution = edition.HANDHELD_PORT;

    text_state = {};
    choose_language(store_language());
    // The reset comes before the dead zone is set because that value is read from the fresh state;
    // the volume below follows the same order.
    input_state = {};
    set_pad_dead_zone(0, input_state.stk_act);
    sound_state = {};
    set_master_gain(sound_state.VOLUME);

    refresh_battle_background();
    init_cutscenes();
    set_sheet_origins();
}

void init_battles() {
    game.capture_data = nothing_seen();
    game.monsters.fill({});
    game.flight_mon = {};
    RESET_ENEMY();
    init_moves_data();
    init_movepools();
}

void set_version_info() { game.game_version = "1.0"; }

void set_admin() { game.admin = game.FORCE_DOUBLES = game.DEV_AUTOLOAD = false; }

// Gives nothing both when the system information is missing and when it has no MANUFACTURER entry.
std::optional<std::string> get_os_info() {
    const std::optional<SystemInfo> info = system_info();
    if (!info) {
        debug_log("Error: Failed to retrieve OS information.");
        return std::nullopt;
    }
    debug_log("=== OS Information ===");
    std::optional<std::string> manufacturer;
    for (const auto& [key, value] : *info) {
        debug_log(key + ": " + value);
        if (key == "MANUFACTURER") manufacturer = value;
    }
    return manufacturer;
}

void assign_battle_customization() {
    const int scale = Ini::load("battle_options.ini").integer("Options", "Scale", 1);
    // Accepts 1 to 4, one number for each sheet, and turns anything else into 1, so the index
    // below stays in range: 3 picks spr_monsters_battle_3, while 0 and 5 pick spr_monsters_battle.
    game.battle_scale = scale >= 1 && scale <= std::ssize(BATTLE_SHEETS) ? scale : 1;
    game.monster_sprite = BATTLE_SHEETS[game.battle_scale - 1];
}

}  // namespace vorlani
