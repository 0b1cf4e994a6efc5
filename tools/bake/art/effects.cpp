/*
 * Builds new pictures from an old one or from text. Most functions hand `generated` a small
 * function that says which source pixel or colour belongs at each target pixel, so the work runs
 * from target back to source and leaves no gaps.
 */
#include "bake/art/effects.h"

#include "bake/art/geometry.h"

namespace vorlani::bake {
namespace {

template <typename PixelAt>
Image generated(int width, int height, PixelAt pixel_at) {
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.at(x, y) = pixel_at(x, y);
    }
    return result;
}

// C++ remainders keep the sign of the value, so the period is added before a second remainder:
// wrap(-1, 4) goes from -1 to 3. The period must be above 0.
int wrap(int value, int period) { return (value % period + period) % period; }

constexpr int GLYPH_WIDTH = 3, GLYPH_HEIGHT = 5;
constexpr std::string_view GLYPH_NAMES = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+./:!?%";
/// One octal digit to a row.
constexpr uint16_t GLYPHS[] = {025755, 065656, 034443, 065556, 074647, 074644, 034553, 055755, 072227,
                               011152, 055655, 044447, 057755, 065555, 025552, 065644, 025573, 065655,
                               034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247, 075557,
                               026227, 061247, 061216, 055711, 074616, 034757, 071222, 075757, 075716,
                               000007, 000700, 002720, 000002, 011244, 002020, 022202, 061202, 051245};

}  // namespace

Image flipped_x(const Image& image) {
    return generated(image.width, image.height, [&](int x, int y) { return image.at(image.width - 1 - x, y); });
}

Image flipped_y(const Image& image) {
    return generated(image.width, image.height, [&](int x, int y) { return image.at(x, image.height - 1 - y); });
}

Image turned(Image image, int quarters) {
    // Turns to the left work too: -1 becomes 3 turns to the right. Each turn swaps width and
    // height.
    for (int turn = 0; turn < wrap(quarters, 4); ++turn) {
        image = generated(image.height, image.width, [&](int x, int y) { return image.at(y, image.height - 1 - x); });
    }
    return image;
}

Image rotated(const Image& image, double degrees) {
    const double cos = std::cos(degrees * DEGREE), sin = std::sin(degrees * DEGREE);
    const Point centre{image.width / 2.0, image.height / 2.0};
    // Leads from a target pixel's centre back into the source, where the pixel it lands in is
    // taken without blending. It may land outside, hence `get` below.
    const Transform back{cos, -sin, sin, cos, centre.x, centre.y};
    return generated(image.width, image.height, [&](int x, int y) {
        const Point from = back(Point{x + 0.5, y + 0.5} - centre);
        return image.get(static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)));
    });
}

Image tiled(const Image& image, int width, int height, int dx, int dy) {
    // An empty source would give `wrap` a period of 0.
    if (image.pixels.empty()) return {width, height};
    return generated(width, height,
                     [&](int x, int y) { return image.at(wrap(x - dx, image.width), wrap(y - dy, image.height)); });
}

Image nine_sliced(const Image& image, int width, int height) {
    if (image.pixels.empty()) return {width, height};
    // Finds the source position for one target position. For a source of 8 and a target of 20 the
    // corners are 2 wide: 0 and 1 stay, 18 and 19 read 6 and 7, and the rest cycle through 2 to 5.
    // If both corners do not fit, the near one stops at half the target.
    const auto source = [](int at, int size, int source_size) {
        const int corner = source_size / 3;
        if (at < std::min(corner, (size + 1) / 2)) return at;
        if (at >= size - corner) return source_size - (size - at);
        return corner + (at - corner) % (source_size - 2 * corner);
    };
    return generated(width, height, [&](int x, int y) {
        return image.at(source(x, width, image.width), source(y, height, image.height));
    });
}

Image outlined(const Image& image, Rgba colour) {
    const auto solid = [&](int x, int y) { return image.get(x, y).a > 127; };
    return generated(image.width, image.height, [&](int x, int y) {
        // Diagonal neighbours do not count. The size stays the same, so a shape touching the
        // border gets no line on that side.
        const bool beside = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
        return beside && !solid(x, y) ? colour : image.at(x, y);
    });
}

Image trimmed(const Image& image) {
    Bounds bounds;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a > 0) bounds.add(Point(x, y));
        }
    }
    // Visible columns 3 to 5 lie 2 apart but are 3 wide, hence the added 1. A picture with nothing
    // visible is returned whole.
    return bounds.empty() ? image : image.cropped(bounds.left, bounds.top, bounds.width() + 1, bounds.height() + 1);
}

double dither_threshold(int x, int y) {
    constexpr int ORDER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds from 1/32 to 31/32, so a share of 0 lights nothing and a
    // share of 1 everything.
    return (ORDER[wrap(y, 4)][wrap(x, 4)] + 0.5) / 16;
}

std::vector<Image> cut_up(const Image& image, int width, int height) {
    std::vector<Image> cells;
    for (int y = 0; y < image.height; y += height) {
        for (int x = 0; x < image.width; x += width) cells.push_back(image.cropped(x, y, width, height));
    }
    return cells;
}

Image laid_out(const std::vector<Image>& frames, int columns) {
    // The first frame sets the cell size for the whole sheet, and `at` throws if there is none.
    const int count = static_cast<int>(frames.size()), width = frames.at(0).width, height = frames[0].height;
    // Rows are rounded up: 7 frames in 3 columns need (7 + 2) / 3 = 3.
    Image sheet(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) sheet.draw(frames[i], i % columns * width, i / columns * height);
    return sheet;
}

Image tiny_text(std::string_view text, Rgba colour) {
    constexpr int ADVANCE = GLYPH_WIDTH + 1;
    return generated(std::max<int>(0, text.size() * ADVANCE - 1), GLYPH_HEIGHT, [&](int x, int y) {
        const size_t glyph = GLYPH_NAMES.find(static_cast<char>(std::toupper(text[x / ADVANCE])));
        if (glyph == GLYPH_NAMES.npos || x % ADVANCE == GLYPH_WIDTH) return Rgba{};
        // The highest bit is the top left pixel: x 0, y 0 gives bit 14, and x 2, y 4 gives bit 0.
        const int bit = GLYPH_WIDTH * (GLYPH_HEIGHT - y) - 1 - x % ADVANCE;
        return GLYPHS[glyph] >> bit & 1 ? colour : Rgba{};
    });
}

}  // namespace vorlani::bake
