#pragma once

namespace vorlani {

/// One second of play, which is one minute of the game's day.
void advance_clock();
/// One frame's step of `game.night_time` towards the darkness of the hour.
void fade_daylight();

}  // namespace vorlani
