#pragma once

#include <string>
#include <string_view>

#include "runtime/geometry.h"

// Which pick-ups have been taken: the one thing remembered about placed instances. A run marks them, by room and
// position, in the working file; saving copies that to the slot.

namespace vorlani {

std::string world_save_file(int slot);
std::string world_autosave_file(int slot);
std::string world_backup_file(int slot);

/// Stands for a record as the game wrote it, in whatever way an editor stored it since.
std::string pickup_record_digest(std::string_view record);
/// Whether a record reads whole: rooms of rows without a gap, each row a pick-up taken or not and its place, and
/// nothing else. The game never writes one without a row.
bool sound_pickup_record(std::string_view record);

/// At a room start: registers the room's pick-ups, and removes or empties the taken ones.
void load_world();
enum class Marked { TAKEN, NO_REGISTRY, NOT_WRITTEN };
/// Marks the pick-up at that place of this room as taken. What could not be written must not be handed out, or it
/// could be taken again after the next load.
Marked mark_pickup_taken(Point place);

}  // namespace vorlani
