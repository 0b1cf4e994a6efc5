// A second pair of eyes for a score.
#pragma once

#include <string>
#include <vector>

#include "bake/sounds/score.h"

namespace vorlani::bake {

/// The score's length, each voice's range, and the notes that may be slips of the pen. Some of those will be meant.
std::vector<std::string> proofread(const Score& score);

}  // namespace vorlani::bake
