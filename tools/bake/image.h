// Pictures in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vorlani::bake {

/// A colour with straight (not premultiplied) alpha. The default is see-through.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};

constexpr Rgba rgb(uint32_t rrggbb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rrggbb >> 16), static_cast<uint8_t>(rrggbb >> 8), static_cast<uint8_t>(rrggbb), alpha};
}

/// The colour of every outline in the game.
constexpr Rgba INK = rgb(0x2E222F);
/// The alpha that marks a pixel as lit at night. It is opaque in the baked sheets.
constexpr uint8_t GLOWING = 254;

/// What the night makes of a colour: dark and blue, but for what glows. Drops what is partly see-through.
Rgba by_night(Rgba colour);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Image() = default;
    Image(int width, int height, Rgba colour = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, colour) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// Like `at`, but see-through outside the picture.
    Rgba get(int x, int y) const { return contains(x, y) ? at(x, y) : Rgba{}; }

    /// These paint over what is there, by alpha, and clip at the edges.
    void blend(int x, int y, Rgba colour);
    void fill(int left, int top, int w, int h, Rgba colour);
    void draw(const Image& picture, int left, int top);

    Image cropped(int left, int top, int w, int h) const;
    /// Stretched without smoothing.
    Image resized(int w, int h) const;

    bool operator==(const Image&) const = default;
};

void write_png(const std::filesystem::path& file, const Image& image);
Image read_png(const std::filesystem::path& file);

}  // namespace vorlani::bake
