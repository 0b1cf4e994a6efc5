// The rare, dark and reborn colourings of a creature.
#pragma once

#include "bake/art/shading.h"

namespace vorlani::bake {

constexpr int VARIANT_COUNT = 17;

/// The colour that covers most of a creature, and the most common one unlike it.
struct Livery {
    Hsl coat, accent;
    std::vector<Rgba> ornaments;  // flames, gems and sparks: trim, even when their hue is the coat's
};

Livery livery_of(const Shaded& picture);

/// Empty for the creature's own colours.
Recolouring variant_colouring(const Livery& livery, int variant);

}  // namespace vorlani::bake
