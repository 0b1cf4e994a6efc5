#pragma once

#include "menus/screen.h"

namespace vorlani {

/// A slow fade to the title, which leaves time to think again. It saves nothing.
extern const Screen log_off_screen;

void start_log_off();
/// In the GUI pass.
void draw_log_off_cover();

}  // namespace vorlani
