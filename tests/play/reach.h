#pragma once

#include <vector>

#include "play/atlas.h"
#include "rooms/room_data.h"

namespace vorlani {

/// What no player can get to, even with every gate of the story open.
struct OutOfReach {
    /// The doors, pick-ups, triggers and talkers.
    std::vector<const placed_instance*> things;
    /// The tiles kept clear behind props that cut a way, though nothing may lie beyond them.
    std::vector<Place> cuts;
};

OutOfReach out_of_reach();

}  // namespace vorlani
