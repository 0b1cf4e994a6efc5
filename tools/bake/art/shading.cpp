/*
 * Paints a figure's parts in order onto a grid that holds a paint number and a tone for each
 * pixel, and turns those into colours in a separate step. Each part is scaled to pixels, sampled
 * more finely than that and reduced to the spots it covers, each with a tone. Solid parts first
 * darken what earlier parts left around them, so the order of parts matters. The outline comes
 * last and follows the silhouette of everything together.
 */
#include "bake/art/shading.h"

#include <algorithm>

#include "bake/art/field.h"

namespace vorlani::bake {
namespace {

constexpr float SHADE_BELOW = 0.30f, LIGHT_ABOVE = 0.93f;
constexpr double SHADOW_DROP = 2;  // how far below a part its shadow falls, in units of the view
constexpr int OVERHANG = 48;       // pixels beyond the picture's edge that still shape a part's lighting
constexpr int LARGE_AREA = 64 * 64;

/// Calls `visit` for each offset within `reach`: a cross for 1, rounder for more.
template <typename Visit>
void around(int reach, Visit visit) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (dx * dx + dy * dy <= reach * reach) visit(dx, dy);
        }
    }
}

/// The pixels a part covers, each with the tone its own roundness gives it.
struct Spot {
    int x, y;
    Tone tone;
};

std::vector<Spot> spots_of(const Part& part, const Figure& figure, double scale, const Shaded& picture) {
    const Shape shape = Transform{scale, 0, 0, scale, -figure.view.left * scale, -figure.view.top * scale}(part.shape);
    Bounds bounds;
    bounds.add(shape);
    if (bounds.empty()) return {};

    const bool rounded = part.role == Role::SOLID || part.role == Role::JOIN;
    const double smoothing = std::max(1.0, scale);
    // Rounded parts need room around them for the smoothing, two smoothing widths on each side; at
    // scale 3 that is 6 pixels.
    const int margin = rounded ? static_cast<int>(std::ceil(2 * smoothing)) : 0, overhang = rounded ? OVERHANG : 0;
    const auto within = [&](double value, int size) {
        // Clamping happens before the conversion to int, so far-off coordinates can't overflow it.
        // In a picture 100 wide a rounded part may run from -48 to 148. A part wholly outside ends
        // up with no width or height and is dropped below.
        return static_cast<int>(std::clamp<double>(value, -overhang, size + overhang));
    };
    const int left = within(std::floor(bounds.left) - margin, picture.width);
    const int top = within(std::floor(bounds.top) - margin, picture.height);
    const int width = within(std::ceil(bounds.right) + margin, picture.width) - left;
    const int height = within(std::ceil(bounds.bottom) + margin, picture.height) - top;
    if (width <= 0 || height <= 0) return {};

    const auto sampled = [&](double samples) {
        const Transform to_samples{samples, 0, 0, samples, -left * samples, -top * samples};
        return coverage(to_samples(shape), part.even_odd, width * samples, height * samples);
    };
    constexpr int SAMPLES = 4;
    const Field fine = sampled(SAMPLES), cover = shrunk(fine, SAMPLES);
    // Lighting is the slow step, and a large or enlarged part shades as smoothly from fewer samples.
    const int coarseness = scale >= 3 ? 4 : scale >= 2 || width * height > LARGE_AREA ? 2 : 1;
    // The coarseness has to divide SAMPLES. At scale 2 it is 2, leaving 2 samples to a pixel, and
    // the lighting gets 2 * 2 = 4 samples, which is still the smoothing of 2 pixels.
    const int samples = SAMPLES / coarseness;
    const Field lit =
        rounded ? shrunk(lighting(shrunk(fine, coarseness), std::lround(samples * smoothing)), samples) : cover;

    std::vector<Spot> spots;
    // The area can begin outside the picture: with left at -10, x starts at 10. Every spot thus
    // lies inside, and shade() can use at(), which checks nothing.
    for (int y = std::max(0, -top); y < std::min(height, picture.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(width, picture.width - left); ++x) {
            // Just under a half, so that a pixel half covered counts in spite of rounding.
            if (cover.at(x, y) < 0.499f) continue;
            const Tone tone = lit.at(x, y) < SHADE_BELOW   ? TONE_SHADE
                              : lit.at(x, y) > LIGHT_ABOVE ? TONE_LIGHT
                                                           : TONE_BASE;
            // For parts that aren't rounded `lit` is mere coverage, so the tone drawn from it is
            // ignored.
            spots.push_back({left + x, top + y, rounded ? tone : TONE_BASE});
        }
    }
    return spots;
}

/// Darkens what lies behind a part: a line all round it and a shadow below.
void set_off(Shaded& picture, const std::vector<Spot>& spots, int drop, int thickness) {
    const auto darken = [&](int x, int y, Tone tone) {
        // Empty pixels have a paint that isn't outlined, and get() returns such a pixel for places
        // outside the picture. Shadows therefore never fall on empty ground, and at() is reached
        // only with valid positions. Taking the lower tone relies on the tones being numbered from
        // dark to light.
        if (picture.paints[picture.get(x, y).paint].outlined)
            picture.at(x, y).tone = std::min(picture.at(x, y).tone, tone);
    };
    for (const Spot& spot : spots) {
        // This darkens pixels under the part too, but shade() paints the part over them
        // afterwards, so only the surroundings keep it.
        darken(spot.x, spot.y + drop, TONE_SHADE);
        around(thickness, [&](int dx, int dy) { darken(spot.x + dx, spot.y + dy, TONE_EDGE); });
    }
}

void paint_spot(Shaded::Pixel& pixel, Role role, uint16_t paint, Tone tone) {
    const bool solid = pixel.paint != Shaded::NO_PAINT;
    switch (role) {
        case Role::CUT: pixel = {}; break;
        case Role::MARK:
            // The tone stays, so a mark takes on the shading of what it lies on.
            if (solid) pixel.paint = paint;
            break;
        case Role::SHADE:
        case Role::LIGHT:
            // Edge lines keep their tone, or a highlight would break up the line around a part.
            if (solid && pixel.tone != TONE_EDGE) pixel.tone = role == Role::SHADE ? TONE_SHADE : TONE_LIGHT;
            break;
        default: pixel = {paint, tone};
    }
}

}  // namespace

Shaded::Pixel Shaded::get(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<size_t>(y) * width + x] : Pixel{};
}

void Shaded::add_outline(int thickness) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (solid(x, y)) continue;
            around(thickness, [&](int dx, int dy) {
                // Ink itself isn't outlined, so pixels inked earlier in this pass don't make the
                // line spread.
                if (paints[get(x + dx, y + dy).paint].outlined) at(x, y) = {INK_PAINT};
            });
        }
    }
}

void Shaded::colour_into(Image& target, int left, const Recolouring& recolour) const {
    // The four tones of each paint are worked out once, so `recolour` runs at most once for each
    // paint however many pixels use it. Their order must match the numbering of the tones.
    std::vector<std::array<Rgba, TONE_COUNT>> ramps;
    for (const Paint& paint : paints) {
        const Rgba base = recolour && !paint.keeps_colour ? recolour(paint.colour) : paint.colour;
        ramps.push_back({toned(base, TONE_EDGE), toned(base, TONE_SHADE), base, toned(base, TONE_LIGHT)});
    }
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.begin() + y * width;
        std::transform(row, row + width, &target.at(left, y),
                       [&](Pixel pixel) { return ramps[pixel.paint][pixel.tone]; });
    }
}

Image Shaded::coloured(const Recolouring& recolour) const {
    Image image(width, height);
    colour_into(image, 0, recolour);
    return image;
}

Shaded shade(const Figure& figure, double scale, int line_thickness) {
    // Nothing shrinks below one pixel, so a tiny scale still gives a picture and a shadow.
    const auto pixels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    Shaded picture(pixels(figure.view.width()), pixels(figure.view.height()));
    for (const Part& part : figure.parts) {
        // The number is taken before the paint is added. Two paints exist from the start, so the
        // first part gets 2.
        const auto paint = static_cast<uint16_t>(picture.paints.size());
        picture.paints.push_back({part.colour, part.keeps_colour, part.role != Role::GLOW,
                                  part.role == Role::FLAT || part.role == Role::GLOW});
        const std::vector<Spot> spots = spots_of(part, figure, scale, picture);
        // This must come before the part's own spots are painted, since it darkens the ground
        // beneath them as well.
        if (part.role == Role::SOLID) set_off(picture, spots, pixels(SHADOW_DROP), line_thickness);
        for (const Spot& spot : spots) paint_spot(picture.at(spot.x, spot.y), part.role, paint, spot.tone);
    }
    if (figure.outlined) picture.add_outline(line_thickness);
    return picture;
}

}  // namespace vorlani::bake
