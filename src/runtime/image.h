#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace vorlani {

/// Blue, green, red from the high byte down.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// A Color with its opacity in the top byte; in memory that is red, green, blue, alpha.
using Pixel = std::uint32_t;
inline constexpr Pixel OPAQUE = 0xFF000000;

/// A picture in memory: a part of a sprite, a surface, the game picture or the window.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    explicit Image(Size size, Pixel fill = 0)
        : width(size.width), height(size.height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Size size() const { return {width, height}; }
    Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

std::optional<Image> read_png(const std::string& path);
/// The bytes of a PNG file.
std::string encode_png(const Image& image);

}  // namespace vorlani
