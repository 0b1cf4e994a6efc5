#include "bake/art/variants.h"

#include <algorithm>

namespace vorlani::bake {
namespace {

constexpr int FIRST_RARE = 1, VARIANT_DARK = 8, FIRST_REBORN = 10;
constexpr double KINDRED_HUES = 32;  // degrees within which two colours count as one family
constexpr double GREY_BELOW = 0.14;

struct Scheme {
    Rgba coat, accent;
};

/// Turning the colour wheel blindly gives mud and neon, so each colouring aims at a pair that is known to look well.
/// There is one more than there are rare variants: a species skips the one most like its own coat.
constexpr Scheme SCHEMES[] = {
    {rgb(0xF2C040), rgb(0x3F8FD8)},  // gold and sapphire
    {rgb(0x4C9BEA), rgb(0xFFC85A)},  // azure and amber
    {rgb(0xF58FB8), rgb(0x62D6B8)},  // blossom and mint
    {rgb(0x62BB58), rgb(0xF5925A)},  // leaf and apricot
    {rgb(0x9A6CDC), rgb(0xF7D55C)},  // amethyst and primrose
    {rgb(0xE0504C), rgb(0xF5C870)},  // crimson and straw
    {rgb(0x38C4B4), rgb(0xF27A8C)},  // lagoon and coral
    {rgb(0xB4BCD4), rgb(0xE05A6A)},  // silver and ruby
};
constexpr Scheme DARK = {rgb(0x554384), rgb(0xD8409A)};
constexpr double PEARL_LIGHTNESS = 0.87;

double chroma(Hsl colour) { return colour.s * (1 - std::abs(2 * colour.l - 1)); }

bool is_grey(Hsl colour) { return chroma(colour) < GREY_BELOW; }

bool is_pale(Hsl colour) { return colour.l > 0.82; }

bool kindred(Hsl a, Hsl b) {
    if (is_grey(a) && is_grey(b)) return std::abs(a.l - b.l) < 0.35;
    if (std::min(chroma(a), chroma(b)) < GREY_BELOW / 2) return false;
    return std::abs(hue_difference(a.h, b.h)) < KINDRED_HUES;
}

bool is_coat(const Livery& livery, Rgba colour) {
    return kindred(to_hsl(colour), livery.coat) && std::ranges::count(livery.ornaments, colour) == 0;
}

/// The vivid colours that only unshaded parts wear.
std::vector<Rgba> ornaments_of(const Shaded& picture, Hsl coat) {
    constexpr double VIVID = 0.45;
    std::vector<Rgba> ornaments;
    for (const Shaded::Paint& paint : picture.paints) {
        const auto shaded_twin = [&](const Shaded::Paint& other) {
            return !other.flat && other.colour == paint.colour;
        };
        const bool vivid = chroma(to_hsl(paint.colour)) > VIVID && paint.colour != to_rgba(coat);
        if (vivid && !paint.keeps_colour && std::ranges::none_of(picture.paints, shaded_twin))
            ornaments.push_back(paint.colour);
    }
    return ornaments;
}

/// Takes `colour` along as `from` becomes `to`. `pull` is how fully it adopts the new lightness.
Rgba carried(Hsl colour, Hsl from, Hsl to, double pull) {
    const double drift = is_grey(from) ? 0 : std::clamp(hue_difference(from.h, colour.h) * 0.4, -28.0, 28.0);
    const double anchor = std::lerp(from.l, to.l, pull);
    const double lightness = colour.l <= from.l ? anchor * colour.l / std::max(from.l, 0.01)
                                                : std::lerp(anchor, 1.0, (colour.l - from.l) / (1 - from.l));
    const double saturation = to.s * std::clamp(1 + (colour.s - from.s) * 0.5, 0.6, 1.15);
    return to_rgba({to.h + drift, saturation, lightness});
}

Recolouring toward(const Livery& own, const Livery& wanted, double pull) {
    return [=](Rgba original) {
        const Hsl colour = to_hsl(original);
        if (is_coat(own, original)) return carried(colour, own.coat, wanted.coat, pull);
        if (is_grey(colour)) return original;
        return carried(colour, own.accent, wanted.accent, is_pale(own.accent) ? 0.2 : 0.5);
    };
}

Recolouring darkened(const Livery& own) {
    return [=](Rgba original) {
        const Hsl colour = to_hsl(original), coat = to_hsl(DARK.coat), accent = to_hsl(DARK.accent);
        if (!is_coat(own, original) && !is_grey(colour) && !is_pale(colour)) {
            return to_rgba({accent.h, accent.s, std::lerp(colour.l, accent.l, 0.5) * 0.9});
        }
        return to_rgba({coat.h, coat.s, std::clamp(coat.l + (colour.l - own.coat.l) * 0.6, 0.24, 0.68)});
    };
}

/// The nth scheme, not counting the one nearest to the creature's own coat.
Livery rare_scheme(const Livery& own, int nth) {
    const auto distance = [&](const Scheme& scheme) {
        const Hsl coat = to_hsl(scheme.coat);
        const bool silver = &scheme == std::end(SCHEMES) - 1;
        if (silver || is_grey(own.coat)) return silver == is_grey(own.coat) ? 0.0 : 360.0;
        return std::abs(hue_difference(own.coat.h, coat.h));
    };
    const Scheme* nearest = std::ranges::min_element(SCHEMES, {}, distance);
    const Scheme& scheme = nearest == &SCHEMES[nth] ? *(std::end(SCHEMES) - 1) : SCHEMES[nth];
    return {to_hsl(scheme.coat), to_hsl(scheme.accent)};
}

}  // namespace

Livery livery_of(const Shaded& picture) {
    std::vector<double> areas(picture.paints.size());
    for (const Shaded::Pixel& pixel : picture.pixels) areas[pixel.paint] += !picture.paints[pixel.paint].keeps_colour;

    // The family with the most area wins, and its largest member speaks for it.
    const auto commonest = [&](const auto& eligible) {
        Hsl best;
        double best_score = 0;
        for (size_t i = 0; i < areas.size(); ++i) {
            const Hsl colour = to_hsl(picture.paints[i].colour);
            if (areas[i] == 0 || !eligible(picture.paints[i].colour)) continue;
            double score = 0;
            for (size_t j = 0; j < areas.size(); ++j) {
                const Rgba other = picture.paints[j].colour;
                score += areas[j] * (kindred(colour, to_hsl(other)) + (other == picture.paints[i].colour));
            }
            if (score > best_score) std::tie(best, best_score) = std::pair{colour, score};
        }
        return best;
    };
    Livery livery{commonest([](Rgba) { return true; })};
    livery.ornaments = ornaments_of(picture, livery.coat);
    livery.accent = commonest([&](Rgba colour) { return !is_coat(livery, colour) && !is_grey(to_hsl(colour)); });
    if (is_grey(livery.accent)) livery.accent = {livery.coat.h + 180, 0.7, 0.55};
    return livery;
}

Recolouring variant_colouring(const Livery& livery, int variant) {
    if (variant >= FIRST_RARE && variant < VARIANT_DARK)
        return toward(livery, rare_scheme(livery, variant - FIRST_RARE), 0.7);
    if (variant == VARIANT_DARK) return darkened(livery);
    if (variant < FIRST_REBORN || variant >= VARIANT_COUNT) return {};
    // Reborn: a coat of pearl, with the matching rare variant's coat on the belly and its trim made brighter.
    const Livery rare = rare_scheme(livery, variant - FIRST_REBORN);
    const Hsl belly{rare.coat.h, rare.coat.s * 1.15, std::min(rare.coat.l, 0.66)};
    const Recolouring pearl = toward(livery, {{belly.h, belly.s, PEARL_LIGHTNESS}, {rare.accent.h, 0.9, 0.62}}, 0.9);
    return [=](Rgba original) {
        const Hsl colour = to_hsl(original);
        const bool lost_against_pearl = colour.l > 0.7 && colour.l - livery.coat.l > 0.2;
        return lost_against_pearl ? to_rgba(belly) : pearl(original);
    };
}

}  // namespace vorlani::bake
