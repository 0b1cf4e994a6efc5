#pragma once

#include <optional>

namespace vorlani {

/// The cell of `spr_trainers_battle` drawn for this outfit, if it is one of the disguises or casino clothes.
std::optional<int> outfit_picture(int outfit);

}  // namespace vorlani
