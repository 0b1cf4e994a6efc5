#include "frontend/saving.h"
#include "frontend/neighbours.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/game_state.h"
#include "data/neighbours.h"
#include "data/party.h"
#include "data/settings.h"
#include "data/startup.h"
#include "foundation/edition.h"
#include "foundation/localization.h"
#include "foundation/neighbours.h"
#include "frontend/save_indicator.h"
#include "frontend/slot_files.h"
#include "frontend/slot_format.h"
#include "frontend/trading.h"
#include "frontend/waiting_save.h"
#include "overworld/creatures.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr int UI_SAVE_DAMAGED = 731;
constexpr int UI_AUTOSAVE_DAMAGED = 749;
constexpr int UI_RECORD_RESTORED = 920;
/// Leaves room to count on from it.
constexpr int LAST_SCREENSHOT = 1'000'000'000;

enum class Indicator { SHOWN, HIDDEN };

void note_player_place() {
    const Entity* player = player_entity();
    if (!player) return;
    game.px = player->x;
    game.py = player->y;
    game.curr_rm = current_room();
}

bool write_slot(SaveKind kind) {
    if (game.game_difficulty != DIFFICULTY_HARD) game.hardmode_save = false;
    recount_captures();
    Ini file = Ini::load(game_file(game.save_num, kind));
    // Only a file that could be loaded passes its other keys on.
    if (!readable_game(file)) file = Ini{};
    write_game(file);
    return commit_save(game.save_num, kind, std::move(file));
}

bool save_game(SaveKind kind, Indicator indicator) {
    if (edition.HTML) return true;
    if (kind == SaveKind::AUTO && scene_running()) return false;
    if (pedestal_holds_creature() || creature_lifted()) return false;
    if (player_out_of_place()) {
        if (kind == SaveKind::AUTO) autosave_once_placed(indicator == Indicator::HIDDEN);
        return false;
    }
    note_player_place();
    SAVE_SETTINGS();

    if (room_has_pedestals()) kind = SaveKind::FULL;
    if (kind == SaveKind::AUTO && !game.AUTOSAVE) {
        delete_file(game_file(game.save_num, SaveKind::AUTO));
        return false;
    }
    // A twin is never loaded without its slot file, which is missing if the new game's first save failed.
    if (!slot_filled(game.save_num)) kind = SaveKind::FULL;
    if (!write_slot(kind)) {
        show_message(ui_text(UI_SAVE_FAILED));
        return false;
    }
    if (indicator == Indicator::SHOWN) show_save_indicator();
    return true;
}

void reread_settings() {
    const Ini settings = Ini::load(SETTINGS_FILE);
    choose_language(settings.integer(SETTINGS_SECTION, "Language", text_state.language));
    game.store_screen = std::min(settings.integer(SETTINGS_SECTION, "Screens", game.store_screen), LAST_SCREENSHOT);
}

void settle_loaded_game() {
    if (store().on_store_device()) game.smooth_camera = false;
    COLLAPSE_PARTY();
    for (int row = 0; row < MONSTER_ROWS; ++row) REFILL_MOVES(row);
    OBC_BACKFILL_OT();
}

bool restore_slot() {
    reread_settings();
    if (!slot_filled(game.save_num)) return false;
    std::optional<SavedGame> saved = newest_game(game.save_num);
    if (!saved || saved->damaged_record || !read_game(saved->contents)) {
        const std::string file = saved ? saved->damaged_record.value_or(saved->file) : game_file(game.save_num);
        show_message(fmt::format("{} ({})", ui_text(UI_SAVE_DAMAGED), file));
        return false;
    }
    // Loading writes no file of the slot. A save from before "Contact" existed keeps reading as the first generation,
    // and the next save writes that down.
    settle_loaded_game();
    // Without it the first room falls back on the world save, where fewer pick-ups are taken but never more, and the
    // next save would write that down.
    if (saved->registry && !write_file(WORLD_WORKING_FILE, *saved->registry)) show_message(ui_text(UI_SAVE_FAILED));
    if (saved->damaged_twin) show_message(fmt::format("{} ({})", ui_text(UI_AUTOSAVE_DAMAGED), *saved->damaged_twin));
    if (saved->restored_record) {
        show_message(fmt::format("{} ({})", ui_text(UI_RECORD_RESTORED), *saved->restored_record));
    }
    return true;
}

}  // namespace

bool save() { return save_game(SaveKind::FULL, Indicator::SHOWN); }

void autosave() { save_game(SaveKind::AUTO, Indicator::SHOWN); }

void autosave_quietly() { save_game(SaveKind::AUTO, Indicator::HIDDEN); }

bool load() {
    if (!edition.HTML && !restore_slot()) return false;
    room_goto(game.curr_rm);
    return true;
}

}  // namespace vorlani
