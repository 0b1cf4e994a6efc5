#pragma once

#include "runtime/font.h"
#include "runtime/image.h"

// The loops that put pixels on an image. A pixel is painted when its centre lies inside the shape, so shapes that
// share an edge never overlap or leave a seam, at any scale.

namespace vorlani {

/// Whole pixels, from (left, top) up to but not including (right, bottom).
struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

/// The part of an image that may be painted.
struct Paintable {
    Image* image = nullptr;
    PixelArea clip;
};

struct Ink {
    Color tint = WHITE;
    double alpha = 1;
    bool silhouette = false;
};

/// The pixels of the clip that a rectangle covers. Its width and height may be negative.
PixelArea covered_pixels(Rect shape, PixelArea clip);

void fill(const Paintable& target, Rect to, const Ink& ink);
/// A negative width or height mirrors the part.
void blit(const Paintable& target, const Image& source, PixelArea part, Rect to, const Ink& ink);
/// As blit(), turned counter-clockwise about a point of the target.
void blit_turned(const Paintable& target, const Image& source, PixelArea part, Rect to, Point pivot, double degrees,
                 const Ink& ink);
/// A quicker blit() for a whole image with nothing transparent in it.
void stretch_opaque(const Paintable& target, const Image& source, Rect to);
/// Averages when it shrinks, which is what keeps the large fonts smooth.
void blit_glyph(const Paintable& target, const Glyph& glyph, Rect to, const Ink& ink);

}  // namespace vorlani
