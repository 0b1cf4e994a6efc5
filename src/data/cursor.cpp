/*
 * Turns key presses into menu selections, one step per call at most.
 */
#include "data/cursor.h"

#include "foundation/input.h"

namespace vorlani {

// An empty list keeps selection 0, since 0 < -1 fails.
int GET_VERTICAL_INPUTS(int count, int selection) {
    if (press(INPUT_UP) && selection > 0) return selection - 1;
    if (press(INPUT_DOWN) && selection < count - 1) return selection + 1;
    return selection;
}

int GET_VERTICAL_INPUTS(int selection) { return GET_VERTICAL_INPUTS(4, selection); }

// Vertical moves win over horizontal ones, so no step is diagonal: from 1, down gives 3 and left
// gives 0.
int GET_VERTICAL_INPUTS_2x2(int selection) {
    const bool on_top = selection < 2;
    const bool on_left = selection % 2 == 0;
    if (press(INPUT_UP) && !on_top) return selection - 2;
    if (press(INPUT_DOWN) && on_top) return selection + 2;
    if (press(INPUT_RIGHT) && on_left) return selection + 1;
    if (press(INPUT_LEFT) && !on_left) return selection - 1;
    return selection;
}

bool back_or_menu_pressed() { return press(INPUT_BACK) || press(INPUT_MENU); }

}  // namespace vorlani
