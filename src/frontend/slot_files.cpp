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
/// Names the pick-up record that goes with a game, by its digest, or "" when it has none, so that a damaged, missing or
/// stray record cannot pass for it. Games saved before the key existed do without.
constexpr std::string_view RECORD_KEY = "World Digest";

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

/// A game's pick-up record: where it is, and what it holds.
struct Record {
    std::string file;
    std::optional<std::string> text;
};

Record world_save(int slot) { return {world_save_file(slot), read_file(world_save_file(slot))}; }

std::string record_mark(const std::optional<std::string>& record) {
    return record ? pickup_record_digest(*record) : "";
}

/// The world file, unless it already holds the note's record: a save cut short may not have got so far.
std::optional<std::string> lacking_record(const std::string& world, const std::string& record) {
    const auto text = read_file(world);
    if (text && pickup_record_digest(*text) == pickup_record_digest(record)) return std::nullopt;
    return world;
}

/// A game that does not name its record needs one that reads whole, and once the story has begun one at all: the
/// first room has pick-ups.
bool record_fits(const Ini& game, const Record& record) {
    if (game.has(PLAYER_SECTION, RECORD_KEY)) return game.text(PLAYER_SECTION, RECORD_KEY) == record_mark(record.text);
    return record.text ? sound_pickup_record(*record.text) : saved_story_stage(game) < 1;
}

/// The autosave twin, when it is the newer game and can be played. One that may be newer but cannot be, or that lacks
/// its pick-ups, is noted in the slot file's game.
std::optional<SavedGame> newer_twin(int slot, SavedGame& full, const std::optional<PendingSave>& pending) {
    const std::string twin_file = game_file(slot, SaveKind::AUTO);
    if (!file_exists(twin_file)) return std::nullopt;
    std::optional<bool> twin_counts = saved_autosave_flag(full.contents);
    SavedGame twin{twin_file, Ini::load(twin_file)};
    const std::optional<double> twin_time = saved_play_time(twin.contents);
    const double full_time = saved_play_time(full.contents).value_or(-1);
    if (twin_counts == false) {
        // Autosave was switched on after the last full save: only the twin says so. Without that twin the play since
        // then would be lost; anything else beside a slot saved with autosave off is passed over, as before.
        const bool switched_on = saved_autosave_flag(twin.contents) == true && twin_time && *twin_time > full_time &&
                                 readable_game(twin.contents);
        if (!switched_on) return std::nullopt;
        twin_counts = true;
    }
    if (twin_counts && twin_time && *twin_time == full_time) return std::nullopt;
    // Without its play time or the slot's flag it cannot be compared, and may be the newer. Nor does any save leave one
    // with less play time than the slot file, which a full save deletes: a digit of one of the times was damaged.
    if (!twin_counts || !twin_time || *twin_time < full_time || !readable_game(twin.contents)) {
        full.damaged_twin = twin_file;
        return std::nullopt;
    }

    twin.registry = pending ? pending->registry : read_file(world_autosave_file(slot));
    Record record{pending ? pending_file(slot) : world_autosave_file(slot), twin.registry};
    // An autosave that found no record to copy goes with the world save. Should that not fit, its own is missing.
    if (!twin.registry && (pending || twin.contents.has(PLAYER_SECTION, RECORD_KEY))) {
        record.text = read_file(world_save_file(slot));
    }
    if (!record_fits(twin.contents, record)) {
        full.damaged_twin = record.file;
        return std::nullopt;
    }
    if (pending && twin.registry) twin.restored_record = lacking_record(world_autosave_file(slot), *twin.registry);
    return twin;
}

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
    Record record = world_save(slot);
    if (pending && pending->kind == SaveKind::FULL) {
        // Any twin is older than this save, whatever its play time.
        full.registry = pending->registry;
        if (full.registry) {
            record = {pending_file(slot), full.registry};
            full.restored_record = lacking_record(world_save_file(slot), *full.registry);
        }
    } else if (std::optional<SavedGame> twin = newer_twin(slot, full, pending)) {
        return twin;
    }
    if (!record_fits(full.contents, record)) full.damaged_record = record.file;
    return full;
}

void name_pickup_record(Ini& game, const std::optional<std::string>& record) {
    game.set(PLAYER_SECTION, RECORD_KEY, record_mark(record));
}

bool commit_save(int slot, SaveKind kind, Ini game) {
    if (!finish_interrupted_save(slot)) return false;
    const PendingSave pending{kind, read_file(WORLD_WORKING_FILE)};
    // Without a working record the world save stays, and goes with this game too.
    name_pickup_record(game, pending.registry ? pending.registry : world_save(slot).text);
    const std::string game_text = game.to_text();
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
