#pragma once

#include <array>

#include "runtime/image.h"

namespace vorlani {

enum Ramp : int { RAMP_GREEN, RAMP_BLUE, RAMP_RED, RAMP_PINK, RAMP_PURPLE, RAMP_YELLOW, RAMP_GRAY };

/// The interface colours, as `col[ramp][shade]`. Shade 0 is the lightest.
extern const std::array<std::array<Color, 4>, 7> col;

}  // namespace vorlani
