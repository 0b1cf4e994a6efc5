/*
 * Animates a creature's picture by counters alone. Each tick does one of three things: blink after
 * a hit, hold still, or bob.
 */
#include "battle/figure.h"

#include <algorithm>

namespace vorlani {
namespace {

constexpr double SCALE_STEP = 0.05;

constexpr int BOB_TICKS = 10;
constexpr int BOB_HEIGHT = 3;

constexpr int hit_blink_delay = 20;
constexpr int hit_blink_off_frames = 6;
constexpr int hit_blink_on_frames = 12;
constexpr int hit_blink_count = 4;
constexpr int hit_blink_cycle_frames = hit_blink_off_frames + hit_blink_on_frames;
constexpr int hit_reaction_frames = hit_blink_delay + hit_blink_cycle_frames * hit_blink_count;

// At step 1 the picture moves a pixel on every 11th tick. At step 2 it moves two on every 6th,
// clamped at the ends: 0, 2, 3, 1, 0.
void bob(Figure& figure, int step) {
    figure.vobtmr += step;
    if (figure.vobtmr <= BOB_TICKS) return;
    figure.vobtmr = 0;
    figure.vobble = std::clamp(figure.vobble + figure.vobinc * step, 0, BOB_HEIGHT);
    if (figure.vobble == BOB_HEIGHT) figure.vobinc = -1;
    if (figure.vobble == 0) figure.vobinc = 1;
}

// The full 92 ticks begin with 20 in plain view. Four cycles of 18 follow, hidden for 6 ticks and
// shown for 12.
void blink(Figure& figure, int step) {
    figure.vobble = figure.vobtmr = 0;
    const int blinking_for = hit_reaction_frames - figure.hit_timer - hit_blink_delay;
    figure.hit_timer = std::max(0, figure.hit_timer - step);
    figure.hit_visible =
        figure.hit_timer == 0 || blinking_for < 0 || blinking_for % hit_blink_cycle_frames >= hit_blink_off_frames;
}

}  // namespace

void Figure::grow() { mon_scale = std::min(1.0, mon_scale + SCALE_STEP); }

void Figure::shrink() { mon_scale = std::max(0.0, mon_scale - SCALE_STEP); }

void Figure::battle_damage_reaction() {
    hit_timer = hit_reaction_frames;
    hit_visible = true;
}

void Figure::tick(bool held_still, bool hurried) {
    hit_visible = true;
    if (hit_timer > 0) {
        blink(*this, hurried ? 4 : 1);
    } else if (held_still) {
        // `vobble` is kept, so the figure freezes at its present height.
        vobtmr = 0;
    } else {
        bob(*this, hurried ? 2 : 1);
    }
}

}  // namespace vorlani
