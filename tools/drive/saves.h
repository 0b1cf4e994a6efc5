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

}  // namespace vorlani::drive
