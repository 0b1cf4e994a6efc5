#pragma once

#include "drive/json.h"
#include "runtime/headless/headless_run.h"

namespace vorlani::drive {

/// What the `state` command prints. It takes the messages that the player has been shown since the last call.
Json describe_state(HeadlessRun& run);

}  // namespace vorlani::drive
