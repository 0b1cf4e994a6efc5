// Cuts a laid-out room into tiles, keeping each different one once.
#pragma once

#include "bake/rooms/layout.h"

namespace vorlani::bake {

/// One picture for each frame, or a single one.
using Tile = std::vector<Image>;

struct TiledRoom {
    /// Tile 0 of both sets is empty. The moving ones are kept apart, so that the others are stored only once.
    std::vector<Tile> moving, still;
    Layer sub_floor;  // of moving tiles
    Layer floor, above_floor, above_player;
};

/// Only `region` is painted.
TiledRoom cut_tiles(const Library& library, const Layout& layout, Block region);

enum class Light { Day, Night, FourTones };

Image lit(Image picture, Light light);
/// A frame of the tiles, row by row.
Image tile_sheet(const std::vector<Tile>& tiles, int frame);

}  // namespace vorlani::bake
