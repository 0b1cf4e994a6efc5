#pragma once

#include "menus/screen.h"
#include "runtime/geometry.h"

namespace vorlani {

extern const Screen pause_menu_screen;

void open_pause_menu();
/// The device is drawn over it.
void draw_pause_menu();
/// Where the row's bar lies in the 256 x 144 picture.
Rect pause_menu_row(int row);
/// Closes the menu a moment after a save. Runs every frame.
void count_down_after_save();
/// In the GUI pass.
void run_pedestal_notice();

}  // namespace vorlani
