#pragma once

#include <array>
#include <string>

#include "data/moves.h"

namespace vorlani {

struct MoveTexts {
    std::string name, description;
};

/// Applies the optional "movedex.ini": a section "Move_5" for move 5, with a key "Val4" for its field 4. A value that
/// is out of range is logged and ignored.
void apply_move_overrides(std::array<move_record, MOVE_COUNT>& moves, std::array<MoveTexts, MOVE_COUNT>& texts);

}  // namespace vorlani
