#pragma once

#include "runtime/geometry.h"

// Pictures of the controls, labelled in the current language. `origin` is the top-left corner of the screen.

namespace vorlani {

/// Every key and pad button, over the whole screen.
void draw_controls_sheet(Point origin = {});
/// A bar across the bottom 16 pixels, with confirm and back at its left.
void draw_control_hints(Point origin = {});

}  // namespace vorlani
