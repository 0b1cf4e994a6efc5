#pragma once

#include "content/faults.h"
#include "content/placements.h"
#include "support/game_fixture.h"

namespace vorlani {

/// A new game, and all that the maps place.
class ContentFixture : public GameFixture {
public:
    const std::vector<Placement> placements = all_placements();
    Faults faults;
};

}  // namespace vorlani
