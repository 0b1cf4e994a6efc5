#include "runtime/blit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/wider_loops.h"

namespace vorlani {
namespace {

constexpr unsigned FULL = 255;
constexpr Pixel RED_AND_BLUE = 0x00FF00FF;

unsigned alpha_byte(double alpha) { return alpha > 0 ? round(std::min(alpha, 1.0) * FULL) : 0; }
unsigned multiply(unsigned a, unsigned b) { return (a * b + FULL) >> 8; }

/// `weight` of the colour over the pixel, two channels at a time.
Pixel mix(Pixel below, Color color, unsigned weight) {
    const unsigned over = weight + (weight >> 7), under = 256 - over;
    const Pixel above = color | OPAQUE;
    const Pixel even = ((above & RED_AND_BLUE) * over + (below & RED_AND_BLUE) * under) >> 8;
    const Pixel odd = (above >> 8 & RED_AND_BLUE) * over + (below >> 8 & RED_AND_BLUE) * under;
    return (even & RED_AND_BLUE) | (odd & ~RED_AND_BLUE);
}

void blend(Pixel& below, Color color, unsigned weight) {
    if (weight == 0) return;
    // On an empty surface the colour must not be darkened by the black that is not there.
    const bool replace = weight == FULL || below >> 24 == 0;
    below = replace ? (color & WHITE) | weight << 24 : mix(below, color, weight);
}

/// laid() of an untinted brush, which is how a picture fades: the loop is vectorised.
WIDER_WHERE_IT_CAN void lay_faded_row(Pixel* __restrict onto, const Pixel* __restrict from, int count, unsigned alpha) {
    for (int x = 0; x < count; ++x) {
        const Pixel weight = multiply(from[x] >> 24, alpha);
        onto[x] = from[x] >> 24 == 0 ? 0 : (from[x] & WHITE) | weight << 24;
    }
}

/// A colour over a row of pixels, with the same weight for each.
WIDER_WHERE_IT_CAN void fill_row(Pixel* __restrict row, int count, Color color, unsigned weight) {
    for (int x = 0; x < count; ++x) row[x] = mix(row[x], color, weight);
}

class Brush {
public:
    explicit Brush(const Ink& ink)
        : tint_(ink.tint), alpha_(alpha_byte(ink.alpha)), silhouette_(ink.silhouette), plain_(ink.plain()) {}

    bool invisible() const { return alpha_ == 0; }
    bool plain() const { return plain_; }

    void paint(Pixel& below, Pixel source) const {
        if (source >> 24 != 0) blend(below, colored(source), multiply(source >> 24, alpha_));
    }

    /// What paint() blends in, as one pixel with its weight in the top byte.
    Pixel laid(Pixel source) const {
        return source >> 24 == 0 ? 0 : (colored(source) & WHITE) | multiply(source >> 24, alpha_) << 24;
    }
    void lay_row(Pixel* onto, const Pixel* from, int count) const {
        if (tint_ == WHITE && !silhouette_) return lay_faded_row(onto, from, count, alpha_);
        for (int x = 0; x < count; ++x) onto[x] = laid(from[x]);
    }

private:
    Color colored(Pixel source) const {
        if (silhouette_) return tint_;
        if (tint_ == WHITE) return source;
        Color color = 0;
        for (int shift : {0, 8, 16}) color |= multiply(source >> shift & FULL, tint_ >> shift & FULL) << shift;
        return color;
    }

    Color tint_;
    unsigned alpha_;
    bool silhouette_, plain_;
};

/// Nearly all drawing is this: pixel for pixel, and each one either solid or clear. The first loop is vectorised, and
/// so is the last: blend() without its branches, which the touch buttons, half seen through, need on every pixel.
[[gnu::always_inline]] inline void copy_row_here(Pixel* __restrict onto, const Pixel* __restrict from, int count) {
    Pixel see_through = 0;
    for (int x = 0; x < count; ++x) {
        const Pixel solid = from[x] >= OPAQUE ? ~Pixel{0} : 0;
        onto[x] = (from[x] & solid) | (onto[x] & ~solid);
        see_through |= from[x] & ~solid;
    }
    if (see_through >> 24 == 0) return;
    // A tile's row has too few pixels for that to pay.
    if (count < 32) {
        for (int x = 0; x < count; ++x) {
            if (from[x] < OPAQUE) blend(onto[x], from[x], from[x] >> 24);
        }
        return;
    }
    for (int x = 0; x < count; ++x) {
        const Pixel below = onto[x], above = from[x];
        const unsigned weight = above >> 24;
        // A weight of 0 leaves the pixel as it was, and 255 puts the colour, as blend() does.
        const Pixel mixed = mix(below, above, weight);
        onto[x] = below >> 24 == 0 && weight != 0 ? above : mixed;
    }
}

WIDER_WHERE_IT_CAN void copy_row(Pixel* onto, const Pixel* from, int count) { copy_row_here(onto, from, count); }

/// Asks for a row of `count` pixels from memory, its first and last.
void ask_for_row(const Pixel* row, int count) {
    __builtin_prefetch(row);
    __builtin_prefetch(row + count - 1);
}

/// copy_row() down several rows, such as a tile's. A sheet's rows lie far apart, and the enlarged picture has pushed
/// them out of the cache since the last frame: a tile's rows are all asked for from memory at once, and a taller
/// part's as far on while one is copied.
WIDER_WHERE_IT_CAN void copy_rows(Pixel* onto, std::ptrdiff_t onto_pitch, const Pixel* from, std::ptrdiff_t from_pitch,
                                  int count, int rows) {
    constexpr int AHEAD = 16;
    const auto ask_for = [&](int row) { ask_for_row(from + row * from_pitch, count); };
    for (int row = 0; row < std::min(rows, AHEAD); ++row) ask_for(row);
    for (int row = 0; row < rows; ++row) {
        if (row + AHEAD < rows) ask_for(row + AHEAD);
        copy_row_here(onto + row * onto_pitch, from + row * from_pitch, count);
    }
}

/// The source pixels that fall into a target pixel: at least one.
std::pair<int, int> source_span(int pixel, double start, double length, int count) {
    if (length >= count) {
        const int only = source_at(pixel, start, length, count);
        return {only, only + 1};
    }
    const int first = std::clamp(round((pixel - start) * count / length), 0, count - 1);
    return {first, std::clamp(round((pixel + 1 - start) * count / length), first + 1, count)};
}

WIDER_WHERE_IT_CAN void fill_row_with(Pixel* __restrict onto, int count, Pixel pixel) {
    for (int x = 0; x < count; ++x) onto[x] = pixel;
}

}  // namespace

int source_at(int pixel, double start, double length, int count) {
    return std::clamp(static_cast<int>((pixel + 0.5 - start) * count / length), 0, count - 1);
}

const std::vector<int>& source_columns(PixelArea area, Rect to, int count) {
    static std::vector<int> columns;
    columns.resize(area.width());
    for (int x = area.left; x < area.right; ++x) columns[x - area.left] = source_at(x, to.x, to.width, count);
    return columns;
}

bool Ink::plain() const { return alpha_byte(alpha) == FULL && tint == WHITE && !silhouette; }

PixelArea covered_pixels(Rect shape, PixelArea clip) {
    if (!std::isfinite(shape.x + shape.y + shape.width + shape.height)) return {};
    const auto edge = [](double at, int low, int high) {
        // Rounds up without std::ceil, which is slow for something that runs several times for every tile.
        const double inside = std::clamp<double>(at - 0.5, low, high);
        const int whole = static_cast<int>(inside);
        return whole + (whole < inside);
    };
    const auto [left, right] = std::minmax({shape.x, shape.x + shape.width});
    const auto [top, bottom] = std::minmax({shape.y, shape.y + shape.height});
    return {edge(left, clip.left, clip.right), edge(top, clip.top, clip.bottom), edge(right, clip.left, clip.right),
            edge(bottom, clip.top, clip.bottom)};
}

void fill(const Paintable& target, Rect to, const Ink& ink) {
    const PixelArea area = covered_pixels(to, target.clip);
    const unsigned weight = alpha_byte(ink.alpha);
    const Color color = ink.tint;
    if (area.empty() || weight == 0) return;
    target.about_to_paint(area);
    for (int y = area.top; y < area.bottom; ++y) {
        fill_row(target.image->row(y) + area.left, area.width(), color, weight);
    }
}

void blit(const Paintable& target, const Image& source, PixelArea part, Rect to, const Ink& ink) {
    const PixelArea area = covered_pixels(to, target.clip);
    const Brush brush(ink);
    if (area.empty() || part.empty() || brush.invisible()) return;
    target.about_to_paint(area);
    if (brush.plain() && to.width == part.width() && to.height == part.height()) {
        const int left = part.left + source_at(area.left, to.x, to.width, part.width());
        const int top = part.top + source_at(area.top, to.y, to.height, part.height());
        const int width = std::min(area.width(), part.right - left);
        const int rows = std::min(area.height(), part.bottom - top);
        if (width > 0 && rows > 0) {
            copy_rows(target.image->row(area.top) + area.left, target.image->width, source.row(top) + left,
                      source.width, width, rows);
        }
        return;
    }
    const std::vector<int>& columns = source_columns(area, to, part.width());
    // A row is made as laid_pixels() would and then blended in one go; enlarged, the rows that show the same row of the
    // source blend the same one.
    const bool side_by_side = std::adjacent_find(columns.begin(), columns.end(), [](int left, int right) {
                                  return right != left + 1;
                              }) == columns.end();
    // Enlarged, each source pixel is laid once, and then put wherever it shows.
    const bool enlarged = !side_by_side && part.width() <= area.width();
    static std::vector<Pixel> laid, laid_source;
    laid.resize(columns.size());
    if (enlarged) laid_source.resize(part.width());
    int laid_row = -1;
    for (int y = area.top; y < area.bottom; ++y) {
        const int row = part.top + source_at(y, to.y, to.height, part.height());
        // As in copy_rows(), the row a few on is asked for from memory.
        if (constexpr int AHEAD = 4; y + AHEAD < area.bottom) {
            ask_for_row(source.row(part.top + source_at(y + AHEAD, to.y, to.height, part.height())) + part.left,
                        part.width());
        }
        if (row != laid_row) {
            const Pixel* from = source.row(row) + part.left;
            if (side_by_side) {
                brush.lay_row(laid.data(), from + columns.front(), static_cast<int>(laid.size()));
            } else if (enlarged) {
                brush.lay_row(laid_source.data(), from, part.width());
                for (std::size_t x = 0; x < columns.size(); ++x) laid[x] = laid_source[columns[x]];
            } else {
                for (std::size_t x = 0; x < columns.size(); ++x) laid[x] = brush.laid(from[columns[x]]);
            }
            laid_row = row;
        }
        copy_row(target.image->row(y) + area.left, laid.data(), area.width());
    }
}

Image laid_pixels(const Image& source, PixelArea part, Rect to, PixelArea area, const Ink& ink) {
    Image laid({std::max(area.width(), 0), std::max(area.height(), 0)});
    if (laid.pixels.empty() || part.empty()) return laid;
    const Brush brush(ink);
    const std::vector<int>& columns = source_columns(area, to, part.width());
    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* from = source.row(part.top + source_at(y, to.y, to.height, part.height())) + part.left;
        Pixel* onto = laid.row(y - area.top);
        for (int column : columns) *onto++ = brush.laid(from[column]);
    }
    return laid;
}

void blit_turned(const Paintable& target, const Image& source, PixelArea part, Rect to, Point pivot, double degrees,
                 const Ink& ink) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double reach = std::hypot(std::max(std::abs(to.x - pivot.x), std::abs(to.x + to.width - pivot.x)),
                                    std::max(std::abs(to.y - pivot.y), std::abs(to.y + to.height - pivot.y)));
    const PixelArea area = covered_pixels({pivot.x - reach, pivot.y - reach, 2 * reach, 2 * reach}, target.clip);
    const Brush brush(ink);
    if (part.empty()) return;
    target.about_to_paint(area);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const double dx = x + 0.5 - pivot.x, dy = y + 0.5 - pivot.y;
            const double across = (pivot.x + dx * cosine - dy * sine - to.x) / to.width;
            const double down = (pivot.y + dx * sine + dy * cosine - to.y) / to.height;
            if (!(across >= 0 && across < 1 && down >= 0 && down < 1)) continue;
            const Pixel* from = source.row(part.top + static_cast<int>(down * part.height())) + part.left;
            brush.paint(target.image->row(y)[x], from[static_cast<int>(across * part.width())]);
        }
    }
}

void stretch_opaque(const Paintable& target, const Image& source, Rect to) {
    const PixelArea area = covered_pixels(to, target.clip);
    if (area.empty() || source.pixels.empty()) return;
    target.about_to_paint(area);
    const std::vector<int>& columns = source_columns(area, to, source.width);
    int previous = -1;
    for (int y = area.top; y < area.bottom; ++y) {
        const int source_row = source_at(y, to.y, to.height, source.height);
        Pixel* onto = target.image->row(y) + area.left;
        if (source_row == previous) {
            std::copy_n(onto - target.image->width, area.width(), onto);
        } else {
            const Pixel* from = source.row(source_row);
            for (int column : columns) *onto++ = from[column];
        }
        previous = source_row;
    }
}

void fill_pixels(Pixel* onto, int count, Pixel pixel) { fill_row_with(onto, count, pixel); }

void blend_pixels(Pixel* onto, const Pixel* from, int count) { copy_row(onto, from, count); }

void blend_pixel_rows(Pixel* onto, std::ptrdiff_t onto_pitch, const Pixel* from, std::ptrdiff_t from_pitch, int count,
                      int rows) {
    copy_rows(onto, onto_pitch, from, from_pitch, count, rows);
}

void blit_glyph(const Paintable& target, const Glyph& glyph, Rect to, const Ink& ink) {
    if (glyph.width == 0 || glyph.height == 0 || to.width <= 0 || to.height <= 0) return;
    const PixelArea area = covered_pixels(to, target.clip);
    const unsigned alpha = alpha_byte(ink.alpha);
    target.about_to_paint(area);
    static std::vector<std::pair<int, int>> rows, columns;
    rows.clear();
    columns.clear();
    for (int y = area.top; y < area.bottom; ++y) rows.push_back(source_span(y, to.y, to.height, glyph.height));
    for (int x = area.left; x < area.right; ++x) columns.push_back(source_span(x, to.x, to.width, glyph.width));
    // Text is nearly always drawn at its own size, a glyph pixel to each pixel.
    const auto single = [](const std::pair<int, int>& span) { return span.second == span.first + 1; };
    const bool one_to_one = std::ranges::all_of(rows, single) && std::ranges::all_of(columns, single);
    for (int y = area.top; y < area.bottom; ++y) {
        const auto [top, bottom] = rows[y - area.top];
        Pixel* onto = target.image->row(y) + area.left;
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const auto [left, right] = columns[x];
            if (one_to_one) {
                const unsigned only = glyph.coverage[top * glyph.width + left];
                if (only != 0) blend(onto[x], ink.tint, multiply(only, alpha));
                continue;
            }
            unsigned sum = 0;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) sum += glyph.coverage[row * glyph.width + column];
            }
            if (sum == 0) continue;
            const int count = (right - left) * (bottom - top);
            blend(onto[x], ink.tint, multiply(count == 1 ? sum : sum / count, alpha));
        }
    }
}

}  // namespace vorlani
