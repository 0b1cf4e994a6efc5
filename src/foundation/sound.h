#pragma once

#include "foundation/sounds.h"
#include "runtime/audio.h"

namespace vorlani {

struct SoundState {
    /// The gains of music and of effects.
    double MUSIC = 0.4;
    double SOUND = 0.4;
    /// The master gain: 1, or 0 while muted.
    double VOLUME = 1;
    bool PIANO = false;
    /// The area music as it was started, so with PIANO on this is the arrangement.
    Sound BGM = snd_rural_01;
    /// The track that is fading out, if any.
    Sound BGM_LAST;
};
inline SoundState sound_state;

/// Once, at the effect volume.
void sfx(Sound sound, double pitch = 1);
/// The same at a random pitch from 0.8 to 1.2, for sounds that are heard over and over.
void sfx_varied(Sound sound);
/// At the music volume. A paused sound stays paused.
void play(Sound sound, bool loop = false);

/// Cross-fades to another area music, or brings the present one back up.
void change_bgm(Sound track);
/// The global controller calls this when the timer that change_bgm() armed runs out.
void stop_outgoing_bgm();
/// The track itself when it has no piano arrangement.
Sound get_piano_bgm(Sound track);

void TOGGLE_MUTE();

}  // namespace vorlani
