#pragma once

#include <string>
#include <string_view>

#include "drive/json.h"
#include "runtime/headless/headless_run.h"

namespace vorlani::drive {

/// Before the launch: makes the game take itself for the handheld port.
void pose_as_handheld(HeadlessPlatform& platform);

/// From wherever the game is. It ends in the saved room, or on the slot screen when the slot is empty or refused.
void continue_slot(HeadlessRun& run, int slot);

Json describe_code(std::string_view code);

/// The slot file of a game at its start values, with `edits` laid over it: its keys replace those of the same name.
/// The game refuses a slot file that lacks any key, so one made by hand starts from this.
std::string whole_save(std::string_view edits = "");

}  // namespace vorlani::drive
