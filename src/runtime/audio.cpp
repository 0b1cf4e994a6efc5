/*
 * Turns sound calls into calls on the runtime's Mixer and holds no state of its own. Playing and
 * pausing work on voices, the started instances, while gain and pitch are kept on the sound's
 * track.
 */
#include "runtime/audio.h"

#include <algorithm>

#include "runtime/geometry.h"
#include "runtime/mixer.h"
#include "runtime/runtime.h"

namespace vorlani {
namespace {

constexpr double LOWEST_PITCH = 1.0 / 256;

Mixer& mixer() { return runtime().mixer(); }

}  // namespace

// A track of length zero counts as missing.
bool sound_exists(Sound sound) { return sound_seconds(sound) > 0; }
double sound_seconds(Sound sound) { return mixer().track(sound).seconds; }

void sound_play(Sound sound, bool loop) { mixer().play(sound, loop); }
void sound_stop(Sound sound) { mixer().stop(sound); }
void sound_stop_all() { mixer().stop_all(); }
void sound_pause(Sound sound) { mixer().set_paused(sound, true); }
void sound_resume(Sound sound) { mixer().set_paused(sound, false); }
void sound_pause_all() { mixer().set_all_paused(true); }
void sound_resume_all() { mixer().set_all_paused(false); }

bool sound_is_playing(Sound sound) {
    return std::ranges::any_of(mixer().voices(), [sound](const Mixer::Voice& voice) { return voice.sound == sound; });
}

bool sound_is_paused(Sound sound) {
    return std::ranges::any_of(mixer().voices(),
                               [sound](const Mixer::Voice& voice) { return voice.sound == sound && voice.paused; });
}

void sound_set_gain(Sound sound, double gain, double milliseconds) {
    // The fade is counted in whole frames: at 60 frames per second, 250 ms would be 250 * 60 /
    // 1000 = 15. A negative gain becomes 0.
    mixer().fade(sound, std::max(0.0, gain), round(milliseconds * FRAMES_PER_SECOND / 1000));
}

double sound_gain(Sound sound) { return mixer().track(sound).gain; }
// Zero or a negative pitch becomes 1/256.
void sound_set_pitch(Sound sound, double pitch) { mixer().track(sound).pitch = std::max(LOWEST_PITCH, pitch); }
void set_master_gain(double gain) { mixer().set_master_gain(std::max(0.0, gain)); }

}  // namespace vorlani
