/*
 * Finds the tiles under an entity's box or under one pixel, by turning room pixels into cells of a
 * named layer.
 */
#include "foundation/tiles.h"

#include <cmath>

#include "runtime/room.h"

namespace vorlani {
namespace {

// A bare cast rounds towards zero and would put pixel -1 in cell 0 instead of cell -1.
int cell_of(double pixel) { return static_cast<int>(std::floor(pixel / TILE)); }

}  // namespace

bool tile_meeting(const Entity& self, double x, double y, std::string_view layer) {
    const TileLayer* tiles = tile_layer(layer);
    if (!tiles) return false;
    const Box box = self.box_at(x, y);
    // The box's last pixels count too, so the loops include the bottom and right cells.
    for (int row = cell_of(box.top); row <= cell_of(box.bottom); ++row) {
        for (int column = cell_of(box.left); column <= cell_of(box.right); ++column) {
            if (tiles->at(column, row) > 0) return true;
        }
    }
    return false;
}

int tile_meeting_tile_id(double x, double y, std::string_view layer) {
    const TileLayer* tiles = tile_layer(layer);
    return tiles ? tiles->at(cell_of(x), cell_of(y)) : 0;
}

}  // namespace vorlani
