#pragma once

#include "data/moves.h"

namespace vorlani {

/// The moves as we ship them. The game plays by `movedex`, which starts as a copy.
extern const std::array<move_record, MOVE_COUNT> BUILT_IN_MOVES;

}  // namespace vorlani
