/*
 * All three overloads end in one helper, which zeroes the gain first so that the timed climb to
 * sound_state.MUSIC starts from silence; a strength of 2 takes 3600 milliseconds.
 */
#include "data/emphasis.h"

#include "foundation/sound.h"

namespace vorlani {
namespace {

constexpr double PLAIN_MILLISECONDS = 2400;
constexpr double MILLISECONDS_PER_STRENGTH = 1800;

void dip(Sound music, double milliseconds) {
    sound_set_gain(music, 0);
    sound_set_gain(music, sound_state.MUSIC, milliseconds);
}

}  // namespace

void SFX_EMPHASIZE() { dip(sound_state.BGM, PLAIN_MILLISECONDS); }
void SFX_EMPHASIZE(double strength) { SFX_EMPHASIZE(strength, sound_state.BGM); }
void SFX_EMPHASIZE(double strength, Sound music) { dip(music, strength * MILLISECONDS_PER_STRENGTH); }

}  // namespace vorlani
