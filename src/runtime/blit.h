#pragma once

#include <cstddef>
#include <vector>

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
    bool overlaps(const PixelArea& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool operator==(const PixelArea&) const = default;
};

/// An image whose pixels are made only when something is drawn on them; until then it knows what they would be.
class PaintedOnDemand {
public:
    /// Makes the pixels of the area what they would be, before they are drawn on.
    virtual void make_pixels(PixelArea area) = 0;

protected:
    ~PaintedOnDemand() = default;
};

/// The part of an image that may be painted.
struct Paintable {
    Image* image = nullptr;
    PixelArea clip;
    PaintedOnDemand* on_demand = nullptr;

    void about_to_paint(PixelArea area) const {
        if (on_demand && !area.empty()) on_demand->make_pixels(area);
    }
};

struct Ink {
    Color tint = WHITE;
    double alpha = 1;
    bool silhouette = false;

    /// The pixels as they are, which a blit of the same size only copies.
    bool plain() const;
    bool operator==(const Ink&) const = default;
};

/// The pixels of the clip that a rectangle covers. Its width and height may be negative.
PixelArea covered_pixels(Rect shape, PixelArea clip);
/// Which of `count` source pixels shows at a target pixel, when they are laid over `length` from `start`.
int source_at(int pixel, double start, double length, int count);
/// source_at() for each column of the area. Good until the next call.
const std::vector<int>& source_columns(PixelArea area, Rect to, int count);

void fill(const Paintable& target, Rect to, const Ink& ink);
/// A negative width or height mirrors the part.
void blit(const Paintable& target, const Image& source, PixelArea part, Rect to, const Ink& ink);
/// As blit(), turned counter-clockwise about a point of the target.
void blit_turned(const Paintable& target, const Image& source, PixelArea part, Rect to, Point pivot, double degrees,
                 const Ink& ink);
/// A quicker blit() for a whole image with nothing transparent in it.
void stretch_opaque(const Paintable& target, const Image& source, Rect to);
/// What blit() would lay on each pixel of `area`, as an image of the area's size. Blitting that pixel for pixel at the
/// area's corner paints the same, only faster: worth it for a picture drawn at the same place frame after frame.
Image laid_pixels(const Image& source, PixelArea part, Rect to, PixelArea area, const Ink& ink);
/// The same pixel all along a row.
void fill_pixels(Pixel* onto, int count, Pixel pixel);
/// Pixels made by laid_pixels() over a row, as blitting them pixel for pixel does.
void blend_pixels(Pixel* onto, const Pixel* from, int count);
/// blend_pixels() down several rows, each `pitch` pixels after the one before.
void blend_pixel_rows(Pixel* onto, std::ptrdiff_t onto_pitch, const Pixel* from, std::ptrdiff_t from_pitch, int count,
                      int rows);
/// Averages when it shrinks, which is what keeps the large fonts smooth.
void blit_glyph(const Paintable& target, const Glyph& glyph, Rect to, const Ink& ink);

}  // namespace vorlani
