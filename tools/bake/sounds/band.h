// Plays a score on the General MIDI soundfont and mixes it.
#pragma once

#include "bake/sounds/audio.h"
#include "bake/sounds/score.h"

namespace vorlani::bake {

/// Stereo, at no particular loudness, and longer than the score by the time its last notes take to die away.
Audio perform(const Score& score);

}  // namespace vorlani::bake
