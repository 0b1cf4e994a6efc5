/*
 * Plays effects and music, and cross-fades the area music from one track to the next. change_bgm()
 * lets fade_out_bgm() turn the present track down, note it in BGM_LAST and arm a timer, then
 * starts the new track from silence. When the timer runs out, stop_outgoing_bgm() ends the track
 * noted there. The functions share sound_state for the gains and the two tracks.
 */
#include "foundation/sound.h"

#include <string>

#include "foundation/neighbours.h"
#include "runtime/random.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

constexpr double FADE_IN_MS = 3000;
constexpr double FADE_OUT_MS = 1500;
// Has to outlast FADE_OUT_MS, or the track would be cut off while still audible.
constexpr int OUTGOING_FRAMES = 181;
constexpr std::string_view PIANO_PREFIX = "pia";

void start_from_silence(Sound track) {
    sound_play(track, true);
    sound_set_gain(track, 0);
    sound_set_gain(track, sound_state.MUSIC, FADE_IN_MS);
}

void bring_back(Sound track) {
    if (!sound_is_playing(track)) {
        start_from_silence(track);
    } else if (sound_gain(track) < sound_state.MUSIC) {
        // A track caught on its way down climbs from its present gain and does not start over.
        sound_set_gain(track, sound_state.MUSIC, FADE_IN_MS);
    }
}

void fade_out_bgm() {
    if (!sound_state.BGM || !sound_is_playing(sound_state.BGM)) return;
    // The timer remembers one track only, so an earlier one would loop on in silence for good.
    if (sound_state.BGM_LAST != sound_state.BGM) stop_outgoing_bgm();
    sound_set_gain(sound_state.BGM, 0, FADE_OUT_MS);
    sound_state.BGM_LAST = sound_state.BGM;
    arm_music_timer(OUTGOING_FRAMES);
}

}  // namespace

void sfx(Sound sound, double pitch) {
    if (!sound_exists(sound)) return debug_log("Sound does not exist.");
    sound_set_pitch(sound, pitch);
    sound_play(sound);
    sound_set_gain(sound, sound_state.SOUND);
}

void sfx_varied(Sound sound) { sfx(sound, random_real(0.8, 1.2)); }

void play(Sound sound, bool loop) {
    if (sound_is_paused(sound)) return;
    sound_play(sound, loop);
    sound_set_gain(sound, sound_state.MUSIC);
}

void change_bgm(Sound track) {
    // The swap comes before the comparison, because BGM holds the arrangement and would never
    // equal the plain track.
    if (sound_state.PIANO) track = get_piano_bgm(track);
    if (track == sound_state.BGM) return bring_back(track);

    fade_out_bgm();
    // A track that comes back must not be stopped by the timer of its own departure.
    if (sound_state.BGM_LAST == track) sound_state.BGM_LAST = {};
    sound_stop(track);
    start_from_silence(track);
    sound_state.BGM = track;
}

void stop_outgoing_bgm() {
    if (sound_state.BGM_LAST) sound_stop(sound_state.BGM_LAST);
    sound_state.BGM_LAST = {};
}

Sound get_piano_bgm(Sound track) {
    if (track.name().size() < PIANO_PREFIX.size()) return track;
    // The first three characters are replaced, so snd_rural_01 becomes pia_rural_01, and an
    // arrangement passed in gives itself.
    const Sound piano = Sound::named(std::string(PIANO_PREFIX).append(track.name().substr(PIANO_PREFIX.size())));
    return sound_exists(piano) ? piano : track;
}

void TOGGLE_MUTE() {
    sound_state.VOLUME = sound_state.VOLUME > 0 ? 0 : 1;
    set_master_gain(sound_state.VOLUME);
    SAVE_SETTINGS();
}

}  // namespace vorlani
