#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "runtime/entities.h"

// Aids for trying out screens and art. The game as shipped uses none of them.

namespace vorlani {

/// Closes the gaps among the first rows of a table whose rows have empty().
template <class Table>
void collapse_array(Table& table, int rows) {
    const auto end = std::begin(table) + std::clamp<int>(rows, 0, std::ssize(table));
    std::stable_partition(std::begin(table), end, [](const auto& row) { return !row.empty(); });
}

/// 1 is the nearest; a number past the last gives the farthest.
template <class Kind>
Kind* nth_nearest(double x, double y, int n) {
    std::vector<Kind*> found = all<Kind>();
    if (found.empty()) return nullptr;
    std::ranges::stable_sort(found, {}, [=](const Kind* entity) { return std::hypot(entity->x - x, entity->y - y); });
    return found[std::clamp<int>(n, 1, found.size()) - 1];
}

/// Whether the pointer, or another point, lies in the area. `show` also fills the area.
bool point_hover(const Box& area, bool show = false);
bool point_hover(const Box& area, Point point, bool show = false);

/// Gives the entity that sprite from its first frame; false when it already had it.
bool sprite(Entity& self, Sprite wanted);
/// The entity's animation has run past its last frame.
bool frame_last(const Entity& self);

/// Numbers the cells of an index sheet, as a guide to draw over. The room's background and its camera go.
void generate_numbers();

// For a world seen from the angle z, in degrees.

/// Sorts the entity by whichever axis points at the viewer, wraps the angle round and turns the view by it.
void depth_3d(Entity& self, double& z);
void draw_sprite_3d(const Entity& self, double z);
/// Draws the sprite's frames as slices of one solid, which leans away from the viewer's x.
void draw_sprite_stacked(const Entity& self, double z, double viewer_x);

}  // namespace vorlani
