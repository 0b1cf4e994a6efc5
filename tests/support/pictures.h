#pragma once

#include "runtime/image.h"

// Pictures for the drawing tests, made so that a pixel taken from the wrong place shows.

namespace vorlani {

/// Solid, half-seen, nearly clear and clear pixels side by side, in several colours.
inline Image mixed_picture(Size size, unsigned seed) {
    constexpr Pixel ALPHAS[] = {0xFF000000, 0x80000000, 0x03000000, 0};
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const unsigned n = x * 7 + y * 13 + seed;
            image.row(y)[x] = ALPHAS[n % 4] | (n * 37 & 0xFF) | (n * 91 & 0xFF) << 8 | (n * 53 & 0xFF) << 16;
        }
    }
    return image;
}

/// Solid, and no two neighbours alike.
inline Image solid_picture(Size size) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            image.row(y)[x] = OPAQUE | (x * 13 & 0xFF) | (y * 29 & 0xFF) << 8 | 0x40 << 16;
        }
    }
    return image;
}

/// As a display that keeps blue in the low byte has it.
inline Pixel swapped_red_blue(Pixel pixel) {
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

}  // namespace vorlani
