#pragma once

#include "drive/json.h"

namespace vorlani::drive {

/// What the `state` command prints.
Json describe_state();

}  // namespace vorlani::drive
