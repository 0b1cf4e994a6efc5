/*
 * Turns outlines into grids of numbers and grids into light. `coverage` notes where edges cross
 * the middle of each row and fills between the crossings; it is exact across but takes one sample
 * down, which `shrunk` can even out by averaging a finer grid. `lighting` makes each covered
 * square's distance from the edge into a height, smooths the heights and compares their slope with
 * the direction of the light.
 */
#include "bake/art/field.h"

#include <algorithm>

namespace vorlani::bake {
namespace {

// The vector is about 1 long (the squares add up to 0.9971), so light stays at about 1 or less,
// and level ground gets LIGHT_Z.
constexpr float LIGHT_X = 0.45f, LIGHT_Y = 0.65f, LIGHT_Z = 0.61f;
constexpr int BLUR_PASSES = 3;  // three box blurs are as good as a Gaussian one

// A place where an edge meets the middle line of a row: winding is 1 for an edge going down and -1
// for one going up.
struct Crossing {
    double x;
    int winding;
};

void add_span(Field& field, int y, double from, double to) {
    from = std::max(from, 0.0);
    to = std::min<double>(to, field.width);
    // Each square gains the width it shares with the span: 1.25 to 3.5 adds 0.75, 1 and 0.5 to
    // squares 1, 2 and 3. For a span wholly off either side the loop does not run.
    for (int x = static_cast<int>(std::min(from, to)); x >= 0 && x < to; ++x) {
        field.at(x, y) += static_cast<float>(std::min<double>(to, x + 1) - std::max<double>(from, x));
    }
}

/// Each covered square's distance to the nearest uncovered one.
Field depths(const Field& cover) {
    // More than any distance within the grid. It marks a covered top row, because the grid's
    // border does not count as uncovered.
    const auto far = static_cast<float>(cover.width + cover.height);
    Field upright(cover.width, cover.height);
    for (int y = 0; y < cover.height; ++y) {
        for (int x = 0; x < cover.width; ++x) {
            if (cover.at(x, y) > 0.5f) upright.at(x, y) = y > 0 ? upright.at(x, y - 1) + 1 : far;
        }
    }
    // The first pass knew only the uncovered squares above; this one adds those below. In a grid 6
    // wide and 4 high, a column covered in rows 0 to 2 goes from 10, 11, 12, 0 to 3, 2, 1, 0.
    for (int y = cover.height - 2; y >= 0; --y) {
        for (int x = 0; x < cover.width; ++x) upright.at(x, y) = std::min(upright.at(x, y), upright.at(x, y + 1) + 1);
    }

    // The nearest column never moves left as x grows, and lies no further off than the best distance so far.
    Field result(cover.width, cover.height);
    for (int y = 0; y < cover.height; ++y) {
        int nearest = 0;
        for (int x = 0; x < cover.width; ++x) {
            if (upright.at(x, y) == 0) {
                nearest = x;
                continue;
            }
            float best = std::numeric_limits<float>::max();
            for (int column = nearest; column < cover.width; ++column) {
                const auto across = static_cast<float>((column - x) * (column - x));
                // Columns to the right only get further away, so once the distance across alone is
                // no better the search can end.
                if (column > x && across >= best) break;
                const float squared = across + upright.at(column, y) * upright.at(column, y);
                if (squared <= best) {
                    best = squared;
                    nearest = column;
                }
            }
            result.at(x, y) = std::sqrt(best);
        }
    }
    return result;
}

/// Blurs along the rows and writes them as columns, so that two calls blur both ways.
Field blurred_and_transposed(const Field& field, int reach) {
    Field result(field.height, field.width);
    std::vector<float> row(field.width), next(field.width);
    const int last = field.width - 1;
    for (int y = 0; y < field.height; ++y) {
        std::copy_n(field.values.begin() + y * field.width, field.width, row.begin());
        for (int pass = 0; pass < BLUR_PASSES; ++pass) {
            // `reach` must be at least 1; at 1 the later passes have radius 0 and change nothing.
            const int radius = pass == 0 ? reach : reach - 1;
            const float share = 1.0f / static_cast<float>(2 * radius + 1);
            float sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += row[std::clamp(x, 0, last)];
            for (int x = 0; x <= last; ++x) {
                next[x] = sum * share;
                // Moves the window one step by adding the value that enters and dropping the one
                // that leaves, so the cost does not grow with the radius. Past the ends the
                // outermost value is repeated.
                sum += row[std::min(x + radius + 1, last)] - row[std::max(x - radius, 0)];
            }
            row.swap(next);
        }
        for (int x = 0; x <= last; ++x) result.at(y, x) = row[x];
    }
    return result;
}

}  // namespace

Field coverage(const Shape& shape, bool even_odd, int width, int height) {
    std::vector<std::vector<Crossing>> rows(height);
    // The first row whose middle lies at or below y: 2.5 gives 2 and 2.6 gives 3. Using it for
    // both ends of an edge counts a shared corner once and gives a level edge no rows, so the
    // division below never meets 0.
    const auto first_row_below = [&](double y) {
        return static_cast<int>(std::clamp<double>(std::ceil(y - 0.5), 0, height));
    };
    for (const Contour& contour : shape) {
        for (size_t i = 0; i < contour.points.size(); ++i) {
            // The last point is joined to the first, so open contours are filled as if closed.
            const Point from = contour.points[i], to = contour.points[(i + 1) % contour.points.size()];
            const int end = first_row_below(std::max(from.y, to.y));
            for (int y = first_row_below(std::min(from.y, to.y)); y < end; ++y) {
                const double x = from.x + (to.x - from.x) * (y + 0.5 - from.y) / (to.y - from.y);
                rows[y].push_back({x, to.y > from.y ? 1 : -1});
            }
        }
    }
    Field field(width, height);
    for (int y = 0; y < height; ++y) {
        std::ranges::sort(rows[y], {}, &Crossing::x);
        int winding = 0;
        for (size_t i = 0; i + 1 < rows[y].size(); ++i) {
            winding += rows[y][i].winding;
            // Where two contours wound the same way overlap, the winding is 2: filled normally, a
            // hole under even-odd. Testing against 0 also handles negative counts, as -1 % 2 is
            // -1.
            if (even_odd ? winding % 2 != 0 : winding != 0) add_span(field, y, rows[y][i].x, rows[y][i + 1].x);
        }
    }
    return field;
}

Field shrunk(const Field& field, int factor) {
    // A remainder is dropped: a width of 7 by a factor of 3 gives 2 and ignores the last column.
    Field result(field.width / factor, field.height / factor);
    const float share = 1.0f / static_cast<float>(factor * factor);
    for (int y = 0; y < result.height * factor; ++y) {
        for (int x = 0; x < result.width; ++x) {
            float sum = 0;
            for (int step = 0; step < factor; ++step) sum += field.at(x * factor + step, y);
            result.at(x, y / factor) += sum * share;
        }
    }
    return result;
}

Field lighting(const Field& cover, int softness) {
    Field heights = depths(cover);
    const float radius = std::max(1.0f, std::ranges::max(heights.values));
    // Gives the edge the profile of a quarter circle, steep outside and level at the deepest
    // point. With radius 10, depth 2 rises to sqrt(2 * 18) = 6 and depth 10 to 10. No depth
    // exceeds the radius, so the root is never of a negative number.
    for (float& value : heights.values) value = std::sqrt(value * (2 * radius - value));
    heights = blurred_and_transposed(blurred_and_transposed(heights, softness), softness);

    Field lit(cover.width, cover.height);
    for (int y = 0; y < lit.height; ++y) {
        for (int x = 0; x < lit.width; ++x) {
            const float dx = (heights.at(std::min(x + 1, lit.width - 1), y) - heights.at(std::max(x - 1, 0), y)) / 2;
            const float dy = (heights.at(x, std::min(y + 1, lit.height - 1)) - heights.at(x, std::max(y - 1, 0))) / 2;
            // The cosine between the light and the surface's normal (-dx, -dy, 1), whose length is
            // the divisor. Heights that rise to the right or downwards face the light and come out
            // brighter.
            lit.at(x, y) = (LIGHT_X * dx + LIGHT_Y * dy + LIGHT_Z) / std::sqrt(dx * dx + dy * dy + 1);
        }
    }
    return lit;
}

}  // namespace vorlani::bake
