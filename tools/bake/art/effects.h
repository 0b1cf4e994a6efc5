// Ways to make one picture from another.
#pragma once

#include "bake/image.h"

namespace vorlani::bake {

Image flipped_x(const Image& image);
Image flipped_y(const Image& image);
/// Clockwise by quarter turns.
Image turned(Image image, int quarters);
/// Clockwise about the centre, keeping the size.
Image rotated(const Image& image, double degrees);
/// Repeated to fill the size, starting `dx`, `dy` further right and down.
Image tiled(const Image& image, int width, int height, int dx = 0, int dy = 0);
/// A panel of any size: the corner thirds are kept, the sides and the middle repeat.
Image nine_sliced(const Image& image, int width, int height);
Image outlined(const Image& image, Rgba colour);
/// Without its empty margins.
Image trimmed(const Image& image);

/// From 0 to 1: a pixel of an ordered dither is lit when its threshold is below the share wanted.
double dither_threshold(int x, int y);

std::vector<Image> cut_up(const Image& image, int width, int height);
Image laid_out(const std::vector<Image>& frames, int columns);

/// Capitals and digits, 3 by 5 pixels each.
Image tiny_text(std::string_view text, Rgba colour);

}  // namespace vorlani::bake
