#pragma once

#include "runtime/geometry.h"

// All that this folder needs from later ones, under the folder that defines it.

namespace vorlani {

// scenes

/// Takes the input and flies the player to (`game.fly_to_x`, `game.fly_to_y`).
void start_flight(Point starter);

}  // namespace vorlani
