/*
 * Gives a cutscene its steps for starting, fading, stopping and emphasizing sounds. Music and
 * effects share one helper and differ in the volume setting they use, which is read when the step
 * runs and not when the scene is written. A fade-out that ends in a stop leaves the stop to an
 * alarm on the executor.
 */
#include <algorithm>

#include "data/emphasis.h"
#include "foundation/sound.h"
#include "scenes/scene.h"

namespace vorlani {
namespace {

constexpr double MILLISECONDS = 1000;
/// More than a second's 60, so that a stop comes well after its fade.
constexpr double STOP_FRAMES_A_SECOND = 100;

void play_at(double gain, Sound sound, bool loop, std::optional<double> seconds) {
    // A sound that is already playing only glides to the new gain; it is not restarted, and the
    // loop argument has no effect.
    if (seconds && sound_is_playing(sound)) return sound_set_gain(sound, gain, *seconds * MILLISECONDS);
    sound_play(sound, loop);
    sound_set_gain(sound, gain);
}

}  // namespace

void Scene::PLAY_SOUND(Sound sound, bool loop, std::optional<double> seconds) {
    run([=] { play_at(sound_state.MUSIC, sound, loop, seconds); });
}

void Scene::PLAY_SFX(Sound sound, bool loop, std::optional<double> seconds) {
    run([=] { play_at(sound_state.SOUND, sound, loop, seconds); });
}

void Scene::STOP_SOUND(Sound sound) {
    run([=] { sound_stop(sound); });
}

void Scene::FADE_IN_SOUND(Sound sound, double seconds, double cap) {
    run([=] {
        // Started silent, so that the ramp below rises from 0. A sound already playing ramps from
        // its present gain.
        if (!sound_is_playing(sound)) play_at(0, sound, true, {});
        sound_set_gain(sound, std::min(sound_state.MUSIC, cap), seconds * MILLISECONDS);
    });
}

void Scene::FADE_OUT_SOUND(Sound sound, double seconds, Afterwards afterwards) {
    CUTSCENE_ADD_ACTION([=](Cutscene& executor) {
        sound_set_gain(sound, 0, seconds * MILLISECONDS);
        if (afterwards == KEEP_PLAYING) return;
        // With no fade to wait for, the sound stops here and the alarm is not used.
        if (seconds == 0) return sound_stop(sound);
        executor.stopped_bgm = sound;
        // Two seconds give 201 frames, well past the 120 that the fade takes at 60 frames a
        // second.
        executor.alarm[Cutscene::TIMER_STOP_MUSIC] = round(seconds * STOP_FRAMES_A_SECOND) + 1;
    });
}

void Scene::SFX_EMPHASIZE(std::optional<double> strength) {
    // The qualified name is needed because the member of the same name hides the free function.
    run([=] { strength ? vorlani::SFX_EMPHASIZE(*strength) : vorlani::SFX_EMPHASIZE(); });
}

void Scene::SFX_EMPHASIZE(double strength, Sound sound) {
    run([=] { vorlani::SFX_EMPHASIZE(strength, sound); });
}

}  // namespace vorlani
