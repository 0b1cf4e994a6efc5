#pragma once

#include "drive/json.h"

namespace vorlani::drive {

/// What the `tables` command prints: species and moves as rows of numbered fields, and the learnsets.
Json describe_tables();

}  // namespace vorlani::drive
