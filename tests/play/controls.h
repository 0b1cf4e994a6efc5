#pragma once

#include <string_view>

#include "runtime/headless/headless_run.h"

namespace vorlani {

enum class Controls { KEYS, PAD, TOUCH };

/// "keys", "pad" or "touch"; any other name throws std::invalid_argument.
Controls controls_named(std::string_view name);

/// Puts down, or lets go of, whatever does that key's work on those controls.
void work_control(HeadlessRun& run, Controls controls, int key, bool down);

}  // namespace vorlani
