#pragma once

#include "menus/screen.h"

namespace vorlani {

/// The region's map, with the quest log on its other face. A roost opens it with open_flight_map().
extern const Screen world_map_screen;

void open_map_from_device();
/// Opens or closes the map. Runs every frame.
void read_map_key();

}  // namespace vorlani
