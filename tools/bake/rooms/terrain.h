// The signs of a map's grid.
#pragma once

#include "bake/rooms/plan.h"

namespace vorlani::bake {

constexpr char LEDGE = 'v';

bool is_terrain_sign(char sign);
/// The prop that a cover sign stands for; null for any other sign.
const char* cover_prop(char sign);

/// Terrain replaces all that was there. A cover stands on what was there, if that can be stood on.
void apply_sign(Cell& cell, char sign);

/// Fills in the terrain that markers and covers hide in a grid, from what lies around them.
void guess_hidden_terrain(Grid<Cell>& cells, std::set<Spot> hidden);

constexpr bool is_water(Surface surface) { return surface == Surface::Water || surface == Surface::DeepWater; }
constexpr bool is_rock(Surface surface) { return surface == Surface::Rock || surface == Surface::RockFace; }
constexpr bool is_wall(Surface surface) { return surface == Surface::Wall || surface == Surface::WallFace; }
/// Neither feet, board nor hovercraft cross it.
constexpr bool is_solid(Surface surface) {
    return is_rock(surface) || is_wall(surface) || surface == Surface::Thicket || surface == Surface::DeepWater ||
           surface == Surface::Lava || surface == Surface::Pit;
}

}  // namespace vorlani::bake
