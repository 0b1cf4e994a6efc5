// Where `put`, `grid` and `svg` get their frames from.
#pragma once

#include "bake/art/art.h"
#include "bake/art/layer.h"

namespace vorlani::bake {

struct Importer {
    const Art& art;
    const Statement& statement;
    Words& words;
    std::set<Path>& sources;  // gains the files that were read
    bool all_frames;          // or only the one that this moment shows

    Layer put();
    Layer grid();
    Layer svg();
};

}  // namespace vorlani::bake
