#pragma once

#include "battle/battle.h"
#include "runtime/geometry.h"

// Where things lie on the battle's screen. What must be read keeps clear of the touch buttons in the lower corners.

namespace vorlani {

constexpr int FIGURE_SIZE = 56;
constexpr int MESSAGE_TOP = 108;
/// The command menu and the captal list take the screen's lower right from here on.
constexpr int MENU_LEFT = 160;

constexpr Point team_centre(Side side) { return is_players(side) ? Point{84, 72} : Point{176, 42}; }

/// One of a pair stands this far to the left or right.
constexpr Point paired_centre(Side side) {
    constexpr int SPREAD = 25;
    return {team_centre(side).x + (is_lead(side) ? -SPREAD : SPREAD), team_centre(side).y};
}

inline Point figure_centre(const Field& field, Side side) {
    return field.paired(side) ? paired_centre(side) : team_centre(side);
}

}  // namespace vorlani
