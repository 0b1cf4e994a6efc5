#pragma once

#include <cstddef>

#include "runtime/blit.h"

// What goes to the display: the picture enlarged onto black, in the display's own order of red and blue.

namespace vorlani {

/// The part of a window that shows `source` stretched over `to` on black, as stretch_opaque() would paint it. It goes
/// to `onto`, the part's top-left pixel, one row every `pitch` pixels; with `swap_red_blue` in the order of a display
/// that keeps blue in the low byte. Without a source the part is black.
void paint_enlarged(Pixel* onto, std::ptrdiff_t pitch, PixelArea part, const Image* source, Rect to,
                    bool swap_red_blue);
/// The same exchange for ready pixels.
void copy_pixels(Pixel* onto, const Pixel* from, int count, bool swap_red_blue);

}  // namespace vorlani
