#pragma once

#include "runtime/names.h"

// Gain, fade and pitch belong to the sound, so they act on every playing instance of it. Playing time is counted in
// frames, which makes every answer the same with or without an audio device.

namespace vorlani {

bool sound_exists(Sound sound);
double sound_seconds(Sound sound);

/// Starts one more instance. A missing sound is logged once and not played.
void sound_play(Sound sound, bool loop = false);
void sound_stop(Sound sound);
void sound_stop_all();
void sound_pause(Sound sound);
void sound_resume(Sound sound);
void sound_pause_all();
void sound_resume_all();

/// A paused sound still counts as playing.
bool sound_is_playing(Sound sound);
bool sound_is_paused(Sound sound);

/// Moves from the present gain to the new one over that time, in place of any fade under way.
void sound_set_gain(Sound sound, double gain, double milliseconds = 0);
double sound_gain(Sound sound);
void sound_set_pitch(Sound sound, double pitch);
void set_master_gain(double gain);

}  // namespace vorlani
