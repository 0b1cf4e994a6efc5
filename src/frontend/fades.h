#pragma once

#include <algorithm>

#include "foundation/shortcuts.h"
#include "foundation/sound.h"

// The front end's fades run on past 0 and 1, and use the overshoot as a pause.

namespace vorlani {

inline void cover(double opacity, Color colour) {
    if (opacity > 0) fill_screen(std::min(opacity, 1.0), colour);
}
inline void cover_black(double opacity) { cover(opacity, BLACK); }
inline void cover_white(double opacity) { cover(opacity, WHITE); }

inline void paint_faded(double x, double y, Sprite sprite, double frame, double opacity) {
    if (opacity > 0) draw_sprite(sprite, frame, x, y, {.alpha = std::min(opacity, 1.0)});
}

/// Starts a track in silence and brings it up to the music volume.
inline void fade_in_music(Sound track, double milliseconds, bool loop = true) {
    sound_stop(track);
    sound_play(track, loop);
    sound_set_gain(track, 0);
    sound_set_gain(track, sound_state.MUSIC, milliseconds);
}

}  // namespace vorlani
