// The synthesiser for effects and cries. docs/sound.md describes its recipes.
#pragma once

#include "bake/sounds/audio.h"
#include "bake/source.h"

namespace vorlani::bake {

/// Mono, at no particular loudness.
Audio synthesise(const std::vector<Line>& recipe);

}  // namespace vorlani::bake
