#include "data/clock.h"

#include "data/game_state.h"

namespace vorlani {
namespace {

constexpr int MINUTES_PER_HOUR = 60;
constexpr int HOURS_PER_DAY = 24;

constexpr int DAWN_HOUR = 4;
constexpr int DAY_HOUR = 6;
constexpr int DUSK_HOUR = 17;
constexpr int NIGHT_HOUR = 20;

// Darkness is counted in whole steps, because adding up thousandths would never land exactly on a half.
constexpr int FULL_DARK = 1000;
constexpr int TWILIGHT = FULL_DARK / 2;

/// Evenings only darken and mornings only lighten, so a save made at night stays dark until dawn.
int next_darkness(int darkness, int hour) {
    if (hour >= DUSK_HOUR) return darkness < (hour >= NIGHT_HOUR ? FULL_DARK : TWILIGHT) ? darkness + 1 : darkness;
    if (hour >= DAWN_HOUR) return darkness > (hour >= DAY_HOUR ? 0 : TWILIGHT) ? darkness - 1 : darkness;
    return darkness;
}

}  // namespace

void advance_clock() {
    ++game.gametime;
    game.game_time = (game.game_time + 1) % MINUTES_PER_HOUR;
    if (game.game_time == 0) game.game_hour = (game.game_hour + 1) % HOURS_PER_DAY;
}

void fade_daylight() {
    const int darkness = next_darkness(round(game.night_time * FULL_DARK), game.game_hour);
    game.night_time = static_cast<double>(darkness) / FULL_DARK;
}

}  // namespace vorlani
