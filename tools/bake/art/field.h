// A number for each point of a grid, and the sums that shading does with such grids.
#pragma once

#include <vector>

#include "bake/art/geometry.h"

namespace vorlani::bake {

struct Field {
    int width = 0, height = 0;
    std::vector<float> values;

    Field(int width, int height) : width(width), height(height), values(static_cast<size_t>(width) * height) {}

    float& at(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
    float at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

/// How much of each square the shape covers, from 0 to 1.
Field coverage(const Shape& shape, bool even_odd, int width, int height);

/// The mean of each block of `factor` by `factor` values.
Field shrunk(const Field& field, int factor);

/// How squarely light from the upper left would strike the covered area if it were puffed up like a cushion.
/// `softness` is the reach of the smoothing, in squares.
Field lighting(const Field& cover, int softness);

}  // namespace vorlani::bake
