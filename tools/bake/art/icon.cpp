// The automatic 16-pixel icon of a creature.
#include <algorithm>

#include "bake/art/creature.h"

namespace vorlani::bake {
namespace {

constexpr int FINE = 4;                 // the figure is shaded this much larger, and each block votes for its pixel
constexpr double ROOM = ICON_SIZE - 2;  // what the outline leaves
constexpr double SMALLEST = 11.5;       // little creatures stay a little smaller
constexpr double HEAD_GAIN = 0.55;      // how much more the face is magnified than the far end of the tail
constexpr double HEAD_REACH = 15;       // in units of the drawing
constexpr double MOST_SQUASH = 1.25;    // how far a long or tall figure may be made squarer
constexpr int SOLID_VOTES = 7;          // of a block's 16; under half, so that thin limbs survive
constexpr double DARK_FACE = 0.33;      // below this brightness an ink eye would not show
constexpr double TRIFLE = 1.6;          // pixels: a marking or a dab of ink smaller than this only makes noise

Bounds bounds_of(const Contour& contour) {
    Bounds bounds;
    for (const Point point : contour.points) bounds.add(point);
    return bounds;
}

Bounds body_bounds(const Figure& figure) {
    Bounds bounds;
    for (const Part& part : figure.parts) {
        if (part.adds_area()) bounds.add(part.shape);
    }
    return bounds;
}

/// Swells the drawing round the face, as a toy maker would.
void enlarge_head(Figure& figure, Point face) {
    const auto swell = [](double offset) { return offset + HEAD_GAIN * HEAD_REACH * std::tanh(offset / HEAD_REACH); };
    for (Part& part : figure.parts) {
        for (Contour& contour : part.shape) {
            std::vector<Point> bent;
            for (size_t i = 0; i < contour.points.size(); ++i) {
                const Point from = contour.points[i] - face,
                            to = contour.points[(i + 1) % contour.points.size()] - face;
                const int steps = 1 + static_cast<int>((to - from).length() / 3);
                for (int step = 0; step < steps; ++step) {
                    const Point point = from + (to - from) * (static_cast<double>(step) / steps);
                    bent.push_back({swell(point.x), swell(point.y)});
                }
            }
            contour.points = std::move(bent);
        }
    }
}

/// Stands the figure on the cell's floor, `size` pixels across its longer side.
void fit_to_cell(Figure& figure, double size) {
    const Bounds body = body_bounds(figure);
    const double even = size / std::max(body.width(), body.height());
    const double x = std::min(size / body.width(), even * MOST_SQUASH),
                 y = std::min(size / body.height(), even * MOST_SQUASH);
    const Transform fit{x, 0, 0, y, ICON_SIZE / 2.0 - body.centre().x * x, ICON_SIZE - 1 - body.bottom * y};
    for (Part& part : figure.parts) part.shape = fit(part.shape);
    figure.view = {0, 0, ICON_SIZE, ICON_SIZE};
    figure.outlined = false;
}

struct Eye {
    Bounds bounds;
    Rgba brightest;  // of its coloured parts, or white when it has none
};

/// Gathers the overlapping pieces (rim, iris, glint) into eyes, and takes them out of the figure.
std::vector<Eye> take_eyes(Figure& figure) {
    const auto vividness = [](Rgba c) { return std::max({c.r, c.g, c.b}) * 2 - std::min({c.r, c.g, c.b}); };
    std::vector<Eye> eyes;
    for (const Part& part : figure.parts) {
        if (!part.eye) continue;
        for (const Contour& contour : part.shape) {
            const Bounds piece = bounds_of(contour);
            auto eye = std::ranges::find_if(eyes, [&](const Eye& other) {
                const Point gap = other.bounds.centre() - piece.centre();
                return std::abs(gap.x) <= (other.bounds.width() + piece.width()) / 2 + 0.01 &&
                       std::abs(gap.y) <= (other.bounds.height() + piece.height()) / 2 + 0.01;
            });
            if (eye == eyes.end()) eye = eyes.insert(eye, {piece, rgb(0xFFFFFF)});
            eye->bounds.add({contour});
            if (vividness(part.colour) > vividness(eye->brightest)) eye->brightest = part.colour;
        }
    }
    std::erase_if(figure.parts, [](const Part& part) { return part.eye; });
    std::ranges::sort(eyes, {}, [](const Eye& eye) { return eye.bounds.centre().x; });
    return eyes;
}

void drop_trifles(Figure& figure) {
    std::erase_if(figure.parts, [](const Part& part) {
        const bool small = std::ranges::all_of(part.shape, [](const Contour& contour) {
            const Bounds bounds = bounds_of(contour);
            return std::max(bounds.width(), bounds.height()) < TRIFLE;
        });
        return small && (part.role == Role::MARK || part.colour == INK);
    });
}

Shaded::Pixel vote(const Shaded& fine, int left, int top) {
    std::vector<int> votes(fine.paints.size());
    int solid = 0, tones[TONE_COUNT] = {};
    for (int y = top; y < top + FINE; ++y) {
        for (int x = left; x < left + FINE; ++x) {
            const Shaded::Pixel pixel = fine.get(x, y);
            if (pixel.paint == Shaded::NO_PAINT) continue;
            const Rgba colour = fine.paints[pixel.paint].colour;
            // Parts of one colour vote together, and thin ink lines must not win a whole pixel.
            votes[std::ranges::find(fine.paints, colour, &Shaded::Paint::colour) - fine.paints.begin()] +=
                colour == INK ? 1 : 3;
            ++tones[pixel.tone];
            ++solid;
        }
    }
    if (solid < SOLID_VOTES) return {};
    const auto paint = static_cast<uint16_t>(std::ranges::max_element(votes) - votes.begin());
    if (2 * tones[TONE_EDGE] + tones[TONE_SHADE] > 0.8 * solid) return {paint, TONE_SHADE};
    return {paint, tones[TONE_LIGHT] > 0.45 * solid ? TONE_LIGHT : TONE_BASE};
}

/// A lone pixel would only become a blot of outline.
void remove_specks(Shaded& icon) {
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            int neighbours = 0;
            for (int i = 0; i < 9; ++i) neighbours += icon.solid(x + i % 3 - 1, y + i / 3 - 1);
            if (neighbours == 1) icon.at(x, y) = {};
        }
    }
}

void draw_eyes(Shaded& icon, const std::vector<Eye>& eyes) {
    std::optional<Point> previous;
    int last_x = 0, last_y = 0;
    const bool tall = std::ranges::any_of(eyes, [](const Eye& eye) { return eye.bounds.height() >= 1.35; });
    for (const Eye& eye : eyes) {
        const Point centre = eye.bounds.centre();
        int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y - (tall ? 0.5 : 0));
        // A pair stays level and apart.
        if (previous && std::abs(previous->y - centre.y) < 0.9)
            std::tie(x, y) = std::pair{std::max(x, last_x + 2), last_y};
        // An eye that touched the outline would melt into it.
        if (!icon.solid(x - 1, y) && icon.solid(x + 2, y)) ++x;
        std::tie(previous, last_x, last_y) = std::tuple{centre, x, y};
        if (!icon.solid(x, y)) continue;

        const Rgba face = icon.paints[icon.get(x, y).paint].colour;
        const bool dark_face = face != INK && brightness(face) < DARK_FACE;
        icon.paints.push_back({dark_face ? eye.brightest : INK, true});
        for (int row = y; row <= y + tall; ++row) {
            if (icon.solid(x, row)) icon.at(x, row) = {static_cast<uint16_t>(icon.paints.size() - 1)};
        }
    }
}

}  // namespace

Shaded automatic_icon(const Figure& figure, Point face) {
    Shaded icon(ICON_SIZE, ICON_SIZE);
    Figure toy = figure;
    std::erase_if(toy.parts, [](const Part& part) { return part.detail; });
    const Bounds body = body_bounds(toy);
    if (body.empty() || body.width() == 0 || body.height() == 0) return icon;

    enlarge_head(toy, face);
    fit_to_cell(toy, std::clamp(std::max(body.width(), body.height()) * 0.36, SMALLEST, ROOM));
    const std::vector<Eye> eyes = take_eyes(toy);
    drop_trifles(toy);
    for (Part& part : toy.parts) part.shape = Transform{FINE, 0, 0, FINE}(part.shape);
    toy.view = {0, 0, ICON_SIZE * FINE, ICON_SIZE * FINE};

    const Shaded fine = shade(toy, 1, 2);
    icon.paints = fine.paints;
    for (int y = 0; y < ICON_SIZE; ++y) {
        for (int x = 0; x < ICON_SIZE; ++x) icon.at(x, y) = vote(fine, x * FINE, y * FINE);
    }
    remove_specks(icon);
    draw_eyes(icon, eyes);
    icon.add_outline();
    return icon;
}

}  // namespace vorlani::bake
