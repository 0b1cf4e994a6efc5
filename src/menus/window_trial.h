#pragma once

#include "runtime/geometry.h"

// A new window size may be more than the display can show, so the old one returns unless the player confirms.

namespace vorlani {

void reset_window_trial();

/// The size that the options show, which the window has not necessarily got.
Size offered_window_size();
void offer_next_window_size(int way);

void start_window_trial();
bool window_on_trial();
/// In the GUI pass.
void run_window_trial();

}  // namespace vorlani
