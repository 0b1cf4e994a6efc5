// Bringing sounds to one loudness, and checking the result.
#pragma once

#include "bake/sounds/audio.h"

namespace vorlani::bake {

/// What all sounds of one kind have in common.
struct Standard {
    double loudness = 0;  // LUFS: the average for a loop, the loudest moment for a sound that plays once
    bool loops = false;
};

/// In LUFS, leaving out the pauses; minus infinity for silence.
double average_loudness(const Audio& audio);
/// The measure that the standard's loudness refers to.
double loudness(const Audio& audio, Standard standard);

/// Brings `audio` to the standard's loudness, and ducks the peaks that would then clip.
void master(Audio& audio, Standard standard);

/// Throws when the sound is silent, too loud or too soft, clips, or loops with a click or a gap.
void check_sound(const Audio& audio, Standard standard);

}  // namespace vorlani::bake
