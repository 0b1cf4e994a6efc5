#pragma once

#include <string_view>

#include "runtime/entity.h"

namespace vorlani {

inline constexpr std::string_view LAYER_COLLISION = "Collision";
inline constexpr std::string_view LAYER_GRASS = "Grass";
inline constexpr std::string_view LAYER_HOVERCRAFT = "Hovercraft";
inline constexpr std::string_view LAYER_WATER = "Water";
inline constexpr std::string_view LAYER_AREAS = "Areas";

// A layer that the room lacks, and a cell outside the layer, hold no tile.

/// Whether the entity's collision box, moved to (x, y), would cover a cell that holds a tile.
bool tile_meeting(const Entity& self, double x, double y, std::string_view layer);
/// The tile at that pixel; 0 is an empty cell.
int tile_meeting_tile_id(double x, double y, std::string_view layer);

}  // namespace vorlani
