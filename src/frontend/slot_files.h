#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/ini.h"

// The files of a save slot, and how they change together although each is replaced on its own. See docs/saves.md.

namespace vorlani {

constexpr int SAVE_SLOTS = 4;

enum class SaveKind { FULL, AUTO };

/// The slot file, or its autosave twin.
std::string game_file(int slot, SaveKind kind = SaveKind::FULL);
std::string backup_file(int slot);
/// Exists only while a save is under way, or after one that was cut short.
std::string pending_file(int slot);

bool slot_filled(int slot);

/// What continuing a slot would load.
struct SavedGame {
    std::string file;
    Ini contents;
    /// The pick-up registry that goes with it, unless that is simply the slot's world save.
    std::optional<std::string> registry;
    /// A newer autosave twin that could not be loaded, or its pick-up record, for which the slot file was taken.
    std::optional<std::string> damaged_twin;
    /// The game's pick-up record, which is damaged or missing, so that the game cannot be played.
    std::optional<std::string> damaged_record;
    /// The world file that lacks the record which a save cut short kept in its note, and which is taken from there.
    std::optional<std::string> restored_record;
};
/// Nothing when the slot is empty. It changes no file.
std::optional<SavedGame> newest_game(int slot);

/// Names in a game's file the pick-up record that goes with it, or none, so that no other can pass for it.
void name_pickup_record(Ini& game, const std::optional<std::string>& record);

/// Stores a game together with the working pick-up registry. Whatever fails, and wherever the power is cut, the slot
/// holds either both or neither; the result says which.
/// The game's file is told which record goes with it.
[[nodiscard]] bool commit_save(int slot, SaveKind kind, Ini game);

/// Makes the backups first, and deletes nothing without them.
[[nodiscard]] bool delete_slot_with_backup(int slot);
[[nodiscard]] bool delete_slot(int slot);
/// So that a new game inherits nothing from an earlier one in the slot.
void delete_world_files(int slot);

}  // namespace vorlani
