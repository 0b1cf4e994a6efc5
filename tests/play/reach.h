#pragma once

#include <vector>

#include "rooms/room_data.h"

namespace vorlani {

/// The doors, pick-ups, triggers and talkers that no player can get to, even with every gate of the story open.
std::vector<const placed_instance*> out_of_reach();

}  // namespace vorlani
