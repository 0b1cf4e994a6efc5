#pragma once

#include "runtime/runtime.h"

namespace vorlani {

/// The one place where the game is handed to the runtime.
GameHooks game_hooks();

}  // namespace vorlani
