// Turns a figure into shaded, outlined pixels.
#pragma once

#include <functional>

#include "bake/art/figure.h"

namespace vorlani::bake {

using Recolouring = std::function<Rgba(Rgba)>;

/// A picture that remembers each pixel's paint and tone, so that it is cheap to colour in many ways.
struct Shaded {
    struct Paint {
        Rgba colour;
        bool keeps_colour = false;
        bool outlined = true;
        bool flat = false;
    };
    static constexpr uint16_t NO_PAINT = 0, INK_PAINT = 1, FIRST_PAINT = 2;

    struct Pixel {
        uint16_t paint = NO_PAINT;
        Tone tone = TONE_BASE;
    };

    int width = 0, height = 0;
    std::vector<Paint> paints = {{Rgba{}, true, false}, {INK, true, false}};
    std::vector<Pixel> pixels;

    Shaded(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel get(int x, int y) const;
    bool solid(int x, int y) const { return get(x, y).paint != NO_PAINT; }

    void add_outline(int thickness = 1);
    Image coloured(const Recolouring& recolour = {}) const;
    /// Overwrites that part of `target`, which must be large enough.
    void colour_into(Image& target, int left, const Recolouring& recolour) const;
};

/// `scale` is in pixels to a unit of the figure's view. Part n gets paint FIRST_PAINT + n.
Shaded shade(const Figure& figure, double scale = 1, int line_thickness = 1);

}  // namespace vorlani::bake
