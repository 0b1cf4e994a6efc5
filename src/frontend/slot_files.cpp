#include "frontend/slot_files.h"

#include <fmt/format.h>

#include "data/startup.h"
#include "frontend/slot_format.h"
#include "overworld/pickup_registry.h"
#include "runtime/files.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr std::string_view PENDING = "Pending";

/// What is left to do once a save's game file is in place. It is written before that file, and names it by its
/// digest, so replacing the game file is the one step that makes the whole save count.
struct PendingSave {
    SaveKind kind;
    std::optional<std::string> registry;
};

std::string slot_digit(int slot) { return slot == 0 ? "" : std::to_string(slot); }

std::string world_file(int slot, SaveKind kind) {
    return kind == SaveKind::AUTO ? world_autosave_file(slot) : world_save_file(slot);
}

bool write_pending(int slot, const PendingSave& pending, std::string_view game_text) {
    Ini note;
    note.set(PENDING, "Autosave", pending.kind == SaveKind::AUTO);
    note.set(PENDING, "Digest", sha1_hex(game_text));
    if (pending.registry) note.set(PENDING, "World", *pending.registry);
    return note.save(pending_file(slot));
}

/// The note of a save that was cut short after it had come to count.
std::optional<PendingSave> read_pending(int slot) {
    const Ini note = Ini::load(pending_file(slot));
    if (!note.has(PENDING)) return std::nullopt;
    PendingSave pending{note.number(PENDING, "Autosave", 0) != 0 ? SaveKind::AUTO : SaveKind::FULL};
    const auto game_text = read_file(game_file(slot, pending.kind));
    if (!game_text || sha1_hex(*game_text) != note.text(PENDING, "Digest")) return std::nullopt;
    if (note.has(PENDING, "World")) pending.registry = note.text(PENDING, "World");
    return pending;
}

/// The world's side of a save. Without a registry the world save stays, and no twin from an earlier run may hide it.
bool save_world(int slot, const PendingSave& pending) {
    if (pending.registry && !write_file(world_file(slot, pending.kind), *pending.registry)) return false;
    const bool wrote_twin = pending.registry && pending.kind == SaveKind::AUTO;
    return wrote_twin || delete_file(world_autosave_file(slot));
}

/// Every step may be repeated, and the note goes last.
bool finish(int slot, const PendingSave& pending) {
    if (pending.kind == SaveKind::FULL && !delete_file(game_file(slot, SaveKind::AUTO))) return false;
    return save_world(slot, pending) && delete_file(pending_file(slot));
}

bool finish_interrupted_save(int slot) {
    if (!file_exists(pending_file(slot))) return true;
    const auto pending = read_pending(slot);
    return pending ? finish(slot, *pending) : delete_file(pending_file(slot));
}

/// So it is at most doors: nothing has been picked up since the last autosave.
bool only_game_file_changes(int slot, const PendingSave& pending) {
    return pending.kind == SaveKind::AUTO && pending.registry == read_file(world_autosave_file(slot));
}

double play_time(const Ini& contents) { return contents.number(PLAYER_SECTION, "Time", 0); }

}  // namespace

std::string game_file(int slot, SaveKind kind) {
    return fmt::format("save{}{}.sav", kind == SaveKind::AUTO ? "_autosave" : "", slot_digit(slot));
}

std::string backup_file(int slot) { return fmt::format("save_{}backup.sav", slot_digit(slot)); }

std::string pending_file(int slot) { return fmt::format("save_pending{}.sav", slot_digit(slot)); }

bool slot_filled(int slot) { return file_exists(game_file(slot)); }

std::optional<SavedGame> newest_game(int slot) {
    const auto game_text = read_file(game_file(slot));
    if (!game_text) return std::nullopt;
    SavedGame full{game_file(slot), Ini::parse(*game_text)};

    const auto pending = read_pending(slot);
    if (pending && pending->kind == SaveKind::FULL) {
        // Any twin is older than this save, whatever its play time.
        full.registry = pending->registry;
        return full;
    }

    const std::string twin_file = game_file(slot, SaveKind::AUTO);
    if (full.contents.number(PLAYER_SECTION, "Autosave", 0) == 0 || !file_exists(twin_file)) return full;
    SavedGame twin{twin_file, Ini::load(twin_file)};
    // A twin that has lost its play time may be the newer one.
    if (twin.contents.has(PLAYER_SECTION, "Time") && play_time(twin.contents) <= play_time(full.contents)) return full;
    if (!readable_game(twin.contents)) {
        full.damaged_twin = twin_file;
        return full;
    }
    twin.registry = pending ? pending->registry : read_file(world_autosave_file(slot));
    return twin;
}

bool commit_save(int slot, SaveKind kind, std::string_view game_text) {
    if (!finish_interrupted_save(slot)) return false;
    const PendingSave pending{kind, read_file(WORLD_WORKING_FILE)};
    if (only_game_file_changes(slot, pending)) return write_file(game_file(slot, kind), game_text);

    if (!write_pending(slot, pending, game_text)) return false;
    if (!write_file(game_file(slot, kind), game_text)) {
        delete_file(pending_file(slot));
        return false;
    }
    // The note stands in for whatever is left undone, until the next save does it.
    finish(slot, pending);
    return true;
}

bool delete_slot_with_backup(int slot) {
    if (!finish_interrupted_save(slot) || !copy_file(game_file(slot), backup_file(slot))) return false;
    const bool world_backed_up = file_exists(world_save_file(slot))
                                     ? copy_file(world_save_file(slot), world_backup_file(slot))
                                     : delete_file(world_backup_file(slot));
    return world_backed_up && delete_slot(slot);
}

bool delete_slot(int slot) {
    // The slot is empty from this step on, and what a power cut leaves of the rest is never read.
    if (!delete_file(game_file(slot))) return false;
    delete_file(game_file(slot, SaveKind::AUTO));
    delete_world_files(slot);
    return true;
}

void delete_world_files(int slot) {
    delete_file(pending_file(slot));
    delete_file(world_save_file(slot));
    delete_file(world_autosave_file(slot));
}

}  // namespace vorlani
