#pragma once

// Menu cursors. Each function reads this frame's presses and gives the new selection; none wraps around.

namespace vorlani {

int GET_VERTICAL_INPUTS(int count, int selection);
/// A list of four rows.
int GET_VERTICAL_INPUTS(int selection);
/// A grid with 0 and 1 on its top row, 2 and 3 below.
int GET_VERTICAL_INPUTS_2x2(int selection);

/// Either key leaves a list, in the menus and in a battle.
bool back_or_menu_pressed();

}  // namespace vorlani
