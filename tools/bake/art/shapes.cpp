// The plain shapes of .art files, and pixel grids.
#include <algorithm>

#include "bake/art/effects.h"
#include "bake/art/field.h"
#include "bake/art/layer.h"

namespace vorlani::bake {
namespace {

struct Area {
    int x, y, width, height;
};

// Braces fix the order of the reads: x, y, width, height. Negative sizes become 0 and give an
// empty image.
Area read_area(Words& in) { return {in.integer(), in.integer(), std::max(0, in.integer()), std::max(0, in.integer())}; }

/// `covers` is asked about the centre of each pixel, measured from the area's corner.
template <typename Covers>
Layer filled(Area area, Rgba colour, Covers covers) {
    Image image(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (covers(Point{x + 0.5, y + 0.5})) image.at(x, y) = colour;
        }
    }
    return {{image}, area.x, area.y};
}

Layer block(Area area, Rgba colour) { return {{Image(area.width, area.height, colour)}, area.x, area.y}; }

// Covers the whole cell, whose size comes with the moment.
Layer fill(Words& in) { return block({0, 0, in.moment.width, in.moment.height}, in.colour()); }

Layer dot(Words& in) {
    // The position is read in a statement of its own because the arguments of a call have no fixed
    // order, and the colour must be read after it.
    const Area area{in.integer(), in.integer(), 1, 1};
    return block(area, in.colour());
}

Layer rect(Words& in) {
    const Area area = read_area(in);
    return block(area, in.colour());
}

Layer border(Words& in) {
    const Area area = read_area(in);
    return filled(area, in.colour(), [&](Point p) {
        // Pixel centres in the outermost ring are 0.5 from the edge and those in the next 1.5, so
        // this keeps a frame one pixel wide.
        return std::min({p.x, p.y, area.width - p.x, area.height - p.y}) < 1;
    });
}

Layer rounded(Words& in) {
    const Area area = read_area(in);
    // A radius over half the shorter side is cut down: 5 becomes 3 in an area of 10 by 6.
    const double radius = std::min({in.real(), area.width / 2.0, area.height / 2.0});
    return filled(area, in.colour(), [&](Point p) {
        // The distance into the corner square is 0 along the straight sides, so those pixels are
        // kept. With radius 3, the top row's first two pixels are 3.54 and 2.92 away and fall
        // outside 2.7; the third, at 2.55, is kept.
        const Point corner{std::max(0.0, radius - std::min(p.x, area.width - p.x)),
                           std::max(0.0, radius - std::min(p.y, area.height - p.y))};
        return corner.length() <= std::max(0.0, radius - 0.3);
    });
}

Layer ellipse(Words& in) {
    const Area area = read_area(in);
    const Point half{area.width / 2.0, area.height / 2.0};
    return filled(area, in.colour(), [&](Point p) {
        // Taking 0.1 off each half trims the outline slightly. In an area of 8 by 8 the top row
        // covers x from 2 to 5.
        return Point{(p.x - half.x) / (half.x - 0.1), (p.y - half.y) / (half.y - 0.1)}.length() <= 1;
    });
}

Layer circle(Words& in, bool hollow) {
    const Point centre{in.real(), in.real()};
    // An inner radius of -1 excludes nothing, as no distance is negative. A ring of radius 5 and
    // thickness 2 keeps distances from 3 up to 5.
    const double radius = in.real(), inner = hollow ? radius - in.real() : -1;
    // The extra 2 makes up for the fractions that the conversions to int drop from radius and
    // centre.
    const int reach = static_cast<int>(std::max(0.0, radius)) + 2;
    const Area area{static_cast<int>(centre.x) - reach, static_cast<int>(centre.y) - reach, 2 * reach, 2 * reach};
    return filled(area, in.colour(), [&](Point p) {
        const double distance = (p + Point(area.x, area.y) - centre).length();
        return distance < radius && distance >= inner;
    });
}

Layer line(Words& in) {
    const int x1 = in.integer(), y1 = in.integer(), x2 = in.integer(), y2 = in.integer();
    const Rgba colour = in.colour();
    const int pen = in.accept("thick") ? std::max(0, in.integer()) : 1;
    const int left = std::min(x1, x2), top = std::min(y1, y2), dx = x2 - x1, dy = y2 - y1;
    // One step for each pixel of the longer direction leaves no gaps. The minimum of 1 avoids
    // dividing by zero when both ends are the same point.
    const int steps = std::max({std::abs(dx), std::abs(dy), 1});
    Image image(std::abs(dx) + pen, std::abs(dy) + pen);
    for (int step = 0; step <= steps; ++step) {
        const double along = static_cast<double>(step) / steps;
        image.fill(std::lround(x1 - left + dx * along), std::lround(y1 - top + dy * along), pen, pen, INK);
    }
    // The pen's stamps overlap, so they are made in ink first and the colour is put in once for
    // each pixel.
    std::ranges::replace(image.pixels, INK, colour);
    // The pen is centred on the line: a pen of 3 moves the layer 1 pixel up and left.
    return {{image}, left - pen / 2, top - pen / 2};
}

Layer poly(Words& in) {
    Shape shape(1);
    // Corners go on as long as a word splits into two values. The first word that doesn't is left
    // in place and read as the colour below.
    while (split_sums(in.peek()).size() == 2) {
        const std::vector<std::string> pair = split_sums(in.word());
        shape[0].points.push_back({in.evaluate(pair[0]), in.evaluate(pair[1])});
    }
    if (shape[0].points.size() < 3) throw ArtError("poly takes three or more corners, each written X,Y");
    Bounds bounds;
    bounds.add(shape);
    // Parentheses allow the conversion from double to int, which braces would refuse. The extra 2
    // covers what rounding down takes away: corners from 1.5 to 6.5 give x 1 and width 7, reaching
    // to 8.
    const Area area(std::floor(bounds.left), std::floor(bounds.top), bounds.width() + 2, bounds.height() + 2);
    const Field cover = coverage(Transform(1, 0, 0, 1, -area.x, -area.y)(shape), false, area.width, area.height);
    return filled(area, in.colour(), [&](Point p) { return cover.at(p.x, p.y) > 0.499f; });
}

/// Even stripes of colour from top to bottom, dithered where they meet.
Layer bands(Words& in) {
    constexpr double SEAM = 0.5;  // the dithered share of each stripe
    const Area area = read_area(in);
    // One colour is required; more are taken until a modifier or the end of the words.
    std::vector<Rgba> colours = {in.colour()};
    while (!in.done() && !is_modifier(in.peek())) colours.push_back(in.colour());
    const int count = static_cast<int>(colours.size());
    Image image(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // The whole part of `stripe` picks the colour. With 3 colours over 12 rows, row 1 is
            // at 0.375 and row 3 at 0.875. For thresholds between 0 and 1 the dither moves this by
            // at most 0.25, so row 1 stays in the first stripe while row 3 mixes with the second.
            const double stripe = (y + 0.5) / area.height * count + (0.5 - dither_threshold(x, y)) * SEAM;
            // The dither can push the last rows past the final stripe, 2.875 to over 3 in that
            // example, hence the clamp.
            image.at(x, y) = colours[std::clamp(static_cast<int>(stripe), 0, count - 1)];
        }
    }
    return {{image}, area.x, area.y};
}

Layer text(Words& in) {
    const int x = in.integer(), y = in.integer();
    // The text is a single word, read before the colour that follows it.
    const std::string letters = in.word();
    return {{tiny_text(letters, in.colour())}, x, y};
}

// These names also count as commands. A name found both here and in the painter's table is drawn
// as a shape, because the painter asks is_shape() first.
const std::map<std::string_view, Layer (*)(Words&)> SHAPES = {
    {"fill", fill},
    {"dot", dot},
    {"rect", rect},
    {"border", border},
    {"round", rounded},
    {"ellipse", ellipse},
    {"disc", [](Words& in) { return circle(in, false); }},
    {"ring", [](Words& in) { return circle(in, true); }},
    {"line", line},
    {"poly", poly},
    {"bands", bands},
    {"text", text},
};

}  // namespace

bool is_shape(std::string_view name) { return SHAPES.contains(name); }

// The name must have passed is_shape(); for any other the lookup throws std::out_of_range rather
// than an ArtError.
Layer read_shape(std::string_view name, Words& words) { return SHAPES.at(name)(words); }

std::vector<Image> read_grid(const std::vector<Line>& rows, const Palette& palette) {
    if (rows.empty()) throw ArtError("the grid has no rows");
    const int width = static_cast<int>(rows[0].word(0).size()), height = static_cast<int>(rows.size());
    // Frames stand side by side, one word of each row to a frame: the rows "ab cd" and "ba dc"
    // make two frames of 2 by 2. The first row sets the number of frames and their width, and the
    // others must match it.
    std::vector<Image> frames(rows[0].words.size(), Image(width, height));
    for (int y = 0; y < height; ++y) {
        const Line& row = rows[y];
        if (row.words.size() != frames.size()) {
            row.fail(fmt::format("this row has {} frames, the first has {} (or '{}' is a misspelt command)",
                                 row.words.size(), frames.size(), row.words[0]));
        }
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            const std::string& letters = row.words[frame];
            if (std::ssize(letters) != width)
                row.fail(fmt::format("'{}' is {} wide, not {}", letters, letters.size(), width));
            try {
                // Each single letter is looked up as a colour name. A letter that isn't known is
                // reported at its own row, not at the grid command.
                for (int x = 0; x < width; ++x) frames[frame].at(x, y) = palette.colour({&letters[x], 1});
            } catch (const ArtError& error) {
                row.fail(error.what());
            }
        }
    }
    return frames;
}

}  // namespace vorlani::bake
