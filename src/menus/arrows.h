#pragma once

#include "foundation/input.h"

namespace vorlani {

/// This frame's presses of the four directions. A stick's press can be asked for only once, so they are read together.
struct Arrows {
    bool up = press(INPUT_UP), down = press(INPUT_DOWN), left = press(INPUT_LEFT), right = press(INPUT_RIGHT);

    bool any() const { return up || down || left || right; }
    int vertical() const { return down - up; }
    int horizontal() const { return right - left; }
};

/// -1, 0 or 1, repeating while the direction is held.
inline int repeated_vertical() { return HOLD_STEP(INPUT_DOWN) - HOLD_STEP(INPUT_UP); }
inline int repeated_horizontal() { return HOLD_STEP(INPUT_RIGHT) - HOLD_STEP(INPUT_LEFT); }

/// Brings a cursor that has run off either end round to the other.
constexpr int wrap_round(int cursor, int count) { return (cursor % count + count) % count; }

}  // namespace vorlani
