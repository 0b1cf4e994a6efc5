#pragma once

#include "runtime/names.h"

// Making room for a jingle: the music is silenced at once and then fades back in.

namespace vorlani {

/// The area music, back in 2.4 seconds.
void SFX_EMPHASIZE();
/// Back in 1.8 seconds times the strength.
void SFX_EMPHASIZE(double strength);
void SFX_EMPHASIZE(double strength, Sound music);

}  // namespace vorlani
