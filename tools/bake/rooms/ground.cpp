/*
 * Paints one ground tile from a patch of nine cells. The painter lays the floor and then one kind
 * of surface after another over it, so the order of the calls in paint decides what covers what.
 * For each kind it fetches a mask, a bitmap of the pixels covered, and draws borders, banks and
 * shadows by counting steps to the mask's outline. Masks are kept per thread and prop pictures per
 * Pictures object; both are handed out as references into maps, which stay valid while the maps
 * grow.
 */
#include "bake/rooms/ground.h"

#include <cmath>
#include <functional>

#include "bake/rooms/terrain.h"

namespace vorlani::bake {
namespace {

const Block ONE_TILE(0, 0, TILE, TILE);
/// Outlines are known this far beyond the tile, so that banks and shadows carry across tiles.
constexpr int REACH = 7;
constexpr int BANK_HEIGHT = 4;
constexpr int WALL_TRIM = 5;

/// How the outline of a surface follows its tiles.
struct Contour {
    double sharpness;  // 1 rounds corners and turns stairs into slopes; more keeps closer to the squares
    // SHORE, with sharpness 1.1 and level 0.62, gives pixel 1 beside a straight edge a share of
    // 0.60 and pixel 2 one of 0.67, so before any wobble the water begins at pixel 2.
    double level;      // above a half it draws back into its own tiles
    double wobble;
};
constexpr Contour RAGGED{1, 0.5, 0.16}, WORN{1.15, 0.56, 0.05}, SHORE{1.1, 0.62, 0.035}, CRAGGY{1.7, 0.52, 0.12},
    LAID{5, 0.5, 0}, SQUARE{100, 0.5, 0};

/// From -1 to 1, and the same on both sides of every seam between tiles.
double waver(Spot pixel) {
    static const Grid<double> WAVES = [] {
        Grid<double> waves(ONE_TILE.size());
        for (Spot spot : ONE_TILE) {
            // Each wave below runs a whole number of times across the tile, which is what makes
            // the pattern join up with itself.
            const double x = spot.x * 2 * M_PI / TILE, y = spot.y * 2 * M_PI / TILE;
            waves[spot] =
                (std::sin(x + 1) + std::sin(y + 2) + std::sin(2 * x + y) * 0.7 + std::sin(3 * y - 2 * x) * 0.5) / 2.2;
        }
        return waves;
    }();
    // Adding TILE keeps the remainder from going negative for pixels left of or above the tile,
    // down to -TILE.
    return WAVES[{(pixel.x + TILE) % TILE, (pixel.y + TILE) % TILE}];
}

/// The pixels of a tile, and around it, that a surface covers.
class Mask {
public:
    using Members = std::array<std::optional<bool>, 9>;

    /// `joins` says of a surface whether it is part of this one, is not, or lies over both (nothing).
    static const Mask& of(const Patch& patch, const Contour& contour,
                          const std::function<std::optional<bool>(Surface)>& joins) {
        // The same few shapes come up again and again, in every theme.
        thread_local std::map<std::pair<Members, const Contour*>, Mask> known;
        Members members;
        std::ranges::transform(patch.surfaces, members.begin(), joins);
        // The contour's address is part of the key, so callers must pass one of the lasting
        // constants above. A temporary could reuse an old address and be given the wrong mask. The
        // mask is built only when the key is new.
        return known.try_emplace({members, &contour}, members, contour).first->second;
    }

    Mask(const Members& members, Contour contour) {
        const auto share = [&](int pixel, int cell) {
            const double nearness = 1 - std::abs((pixel + 0.5) / TILE - 0.5 - cell);
            // Pixel 0 has a nearness of 0.53 to its own cell and 0.47 to the one on its left.
            // Sharpness 1 keeps these as a soft blend across the seam; the 100 of SQUARE stretches
            // them to 1 and 0, so the outline follows the tile's edge.
            return std::clamp((nearness - 0.5) * contour.sharpness + 0.5, 0.0, 1.0);
        };
        // Up to 8 pixels beyond the tile, only cells of this patch have a share in a pixel. Two
        // neighbouring tiles therefore weigh the same cells there and agree on the outline. A
        // REACH above 8 would need cells the patch does not hold.
        for (Spot pixel : ONE_TILE.grown(REACH)) {
            double inside = 0, all = 0;
            for (int index = 0; index < 9; ++index) {
                // A cell lying over both has no vote. Dividing by the weight of the others lets
                // the outline run on underneath it instead of stopping at its edge.
                if (!members[index]) continue;
                const double weight = share(pixel.x, index % 3 - 1) * share(pixel.y, index / 3 - 1);
                all += weight;
                inside += weight * *members[index];
            }
            // A pixel for which no cell has a vote stays uncovered, and the test of `all` also
            // prevents a division by zero.
            covered_[offset(pixel)] = all > 0 && inside / all > contour.level + contour.wobble * waver(pixel);
        }
    }

    // There is no range check: the pixel must lie within REACH of the tile.
    bool operator()(Spot pixel) const { return covered_[offset(pixel)]; }

    /// How many steps from a pixel lie on its own side of the outline: 0 at the edge, `most` when further in.
    int depth(Spot pixel, Spot step, int most) const {
        // For a pixel inside the tile, `most` steps may lead at most REACH pixels away, or the
        // probe leaves the bitmap.
        int steps = 0;
        while (steps < most && (*this)(pixel + step * (steps + 1)) == (*this)(pixel)) ++steps;
        return steps;
    }
    int depth(Spot pixel, int most) const {
        // Each side can only lower the limit for the next, so the result is the distance to the
        // nearest outline of the four.
        for (Spot side : SIDES) most = depth(pixel, side, most);
        return most;
    }

private:
    static constexpr int SPAN = TILE + 2 * REACH;
    // Pixel (-7, -7) is entry 0 and the tile's own corner (0, 0) is entry 7 * 30 + 7 = 217.
    static int offset(Spot pixel) { return (pixel.y + REACH) * SPAN + pixel.x + REACH; }

    std::array<bool, SPAN * SPAN> covered_;
};

class GroundPainter {
public:
    GroundPainter(Pictures& pictures, const Patch& patch, int frame)
        : pictures_(pictures), patch_(patch), frame_(frame) {}

    Image paint() {
        for (Spot pixel : ONE_TILE) at(pixel) = texel("floor", pixel);
        // Moss is spread under the thicket as well, so that no floor shows through where the
        // thicket's ragged outline draws back.
        spread(Surface::Moss, Surface::Thicket, "moss_texture");
        spread(Surface::Thicket, Surface::Thicket, "thicket_texture");
        wear(Surface::Sand, "sand_texture");
        wear(Surface::Path, "path_texture");
        wear(Surface::Ice, "ice_texture");
        lay(Surface::Paving, "paving");
        lay(Surface::Carpet, "carpet_texture");
        flood(Surface::Water, Surface::DeepWater, "water_texture", "foam");
        flood(Surface::Lava, Surface::Lava, "lava_texture", "light_yellow!");
        flood(Surface::Pit, Surface::Pit, "pit_texture", "abyss+");
        deck();
        rock();
        walls();
        return tile_;
    }

private:
    Rgba& at(Spot pixel) { return tile_.at(pixel.x, pixel.y); }
    void tone(Spot pixel, double steps) { at(pixel) = toned(at(pixel), steps); }
    Rgba colour(const char* word) const { return patch_.themes[4]->colour(word); }

    // Compares by the order of the Surface values, as mask does, so moving a value in that
    // enumeration changes what is painted here.
    bool has(Surface first, Surface last) const {
        return std::ranges::any_of(patch_.surfaces,
                                   [&](Surface surface) { return surface >= first && surface <= last; });
    }

    const Mask& mask(Surface first, Surface last, const Contour& contour) const {
        return Mask::of(patch_, contour, [&](Surface surface) {
            // Surfaces that sort after `last` lie on top and leave open what is beneath them;
            // those before `first` are outside.
            return surface > last ? std::nullopt : std::optional(surface >= first);
        });
    }

    /// Themes meet in a frayed line, except where walls part them.
    const Theme* theme_at(Spot pixel) const {
        if (one_theme_) return patch_.themes[4];
        const auto cell = [&](int along, int salt) {
            // The roll moves a pixel by -12 to 12, so the sum runs from 4 to 43 and the cell from
            // 0 to 2. At 5 along, a roll of 0 gives 9 / 16 = 0, the cell before; a roll of 24
            // gives 33 / 16 = 2, the one after. Halving the pixel frays the line in blocks of two.
            return (along + TILE + roll({pixel.x / 2, pixel.y / 2}, salt, 25) - 12) / TILE;
        };
        return patch_.themes[cell(pixel.y, 1) * 3 + cell(pixel.x, 2)];
    }

    Rgba texel(const char* name, Spot pixel) { return texel(name, pixel, patch_.quarter); }
    Rgba texel(const char* name, Spot pixel, Spot quarter) {
        const Image& texture = pictures_.texture(name, theme_at(pixel), frame_);
        const Spot place = quarter * TILE + pixel;
        // In the right-hand quarter, pixel 3 becomes 19. A texture 32 wide is read there, while
        // one 16 wide wraps round to 3 and simply repeats on every tile.
        return texture.at(place.x % texture.width, place.y % texture.height);
    }

    void spread(Surface first, Surface last, const char* texture) {
        if (!has(first, last)) return;
        const Mask& inside = mask(first, last, RAGGED);
        for (Spot pixel : ONE_TILE) {
            if (inside(pixel)) at(pixel) = texel(texture, pixel);
        }
    }

    /// A little below the turf, which throws a thin shadow on it.
    void wear(Surface surface, const char* texture) {
        if (!has(surface, surface)) return;
        const Mask& inside = mask(surface, surface, WORN);
        for (Spot pixel : ONE_TILE) {
            if (inside(pixel)) {
                at(pixel) = texel(texture, pixel);
                // The shadow is two pixels deep below the northern edge and one beside the western
                // edge, as if light came from the north-west.
                if (inside.depth(pixel, NORTH, 2) < 2 || !inside(pixel + WEST)) tone(pixel, -0.4);
            } else if (inside.depth(pixel, 1) == 0) {
                tone(pixel, -0.7);
            }
        }
    }

    void lay(Surface surface, const char* texture) {
        if (!has(surface, surface)) return;
        const Mask& inside = mask(surface, surface, LAID);
        const Rgba border = colour(surface == Surface::Carpet ? "carpet_trim" : "pave+");
        for (Spot pixel : ONE_TILE) {
            if (!inside(pixel)) continue;
            const int depth = inside.depth(pixel, 3);
            // The outermost pixel keeps the texture but darkened, the next one is the border, and
            // the texture proper starts at depth 2.
            at(pixel) = depth == 1 ? border : texel(texture, pixel);
            if (depth == 0) tone(pixel, -1.2);
        }
    }

    void flood(Surface first, Surface last, const char* texture, const char* foam_colour) {
        if (!has(first, last)) return;
        const Mask& inside = mask(first, last, SHORE);
        const Mask& deep = mask(Surface::DeepWater, Surface::DeepWater, RAGGED);
        const Mask& sandy = mask(Surface::Sand, Surface::Sand, WORN);
        const Rgba foam = colour(foam_colour), bank = colour(has(Surface::Paving, Surface::Paving) ? "pave-" : "bank");
        // Used as a number of pixels: in the second half of the frames the foam reaches one pixel
        // further in.
        const int lapping = first == Surface::Water && frame_ >= TILE_FRAMES / 2;
        for (Spot pixel : ONE_TILE) {
            if (!inside(pixel)) {
                // The dark rim on the land is one pixel wide, or two and fainter on sand.
                if (inside.depth(pixel, 2) < 1 + sandy(pixel)) tone(pixel, sandy(pixel) ? -0.4 : -1.3);
                continue;
            }
            // Sand slopes into the water; turf and stone stand above it.
            const int height = sandy(pixel + NORTH * BANK_HEIGHT) ? 0 : BANK_HEIGHT;
            // The bank is seen from the south, so only a northern edge shows its face, and its
            // foam starts at the foot of that face rather than at the outline.
            const int below_edge = inside.depth(pixel, NORTH, REACH);
            // The first part is the distance to any edge, put out of play by the extra 4 when a
            // northern edge is close. The second counts from the foot of the bank: 5 below the
            // edge and a height of 4 give 1. At REACH the edge is out of sight; without its extra
            // 4, open water would count as 7 - 4 = 3 and light up in the lapping frames.
            const int from_shore = std::min(inside.depth(pixel, 4) + (below_edge < 4 ? 4 : 0),
                                            below_edge - height + (below_edge == REACH ? 4 : 0));
            const int from_side = std::min({inside.depth(pixel, WEST, 4), inside.depth(pixel, EAST, 4), from_shore});
            at(pixel) = texel(deep(pixel) ? "deep_texture" : texture, pixel);
            if (below_edge < height) {
                at(pixel) = toned(bank, below_edge == 0 || (pixel.x + below_edge) % 8 == 0 ? -0.8 : 0);
            } else if (from_side <= lapping) {
                at(pixel) = foam;
            } else if (from_side < 3 + lapping && first != Surface::Pit) {
                tone(pixel, 0.6);
            }
        }
    }

    void deck() {
        if (!has(Surface::Deck, Surface::Deck)) return;
        // Whatever sorts after the deck counts as part of it, so no edge is drawn where the two
        // meet.
        const Mask& inside = Mask::of(patch_, SQUARE, [](Surface surface) { return surface >= Surface::Deck; });
        for (Spot pixel : ONE_TILE) {
            if (patch_.at({}) == Surface::Deck) {
                at(pixel) = texel("deck_texture", pixel);
                const int depth = inside.depth(pixel, 2);
                if (depth < 2) at(pixel) = colour(depth == 0 ? "deck---" : "deck+");
            } else if (patch_.at(NORTH) == Surface::Deck && patch_.at({}) >= Surface::Water) {
                const bool post = pixel.x >= 6 && pixel.x < 10 && pixel.y < 7;
                if (pixel.y < 6) tone(pixel, -0.8);
                if (pixel.y < 2 || post) at(pixel) = colour(pixel.x == 6 || pixel.y == 0 ? "deck-" : "deck--");
            }
        }
    }

    void rock() {
        if (!has(Surface::Rock, Surface::Stairs)) return;
        if (patch_.at({}) == Surface::Stairs) return stairs();
        const Mask& inside = mask(Surface::Rock, Surface::Stairs, CRAGGY);
        // Only rock surfaces vote, so this outline parts top from face. Where rock meets other
        // ground is left to `inside`.
        const Mask& top = Mask::of(patch_, CRAGGY, [](Surface surface) {
            return is_rock(surface) ? std::optional(surface == Surface::Rock) : std::nullopt;
        });
        const Rgba edge = colour("rock----");
        for (Spot pixel : ONE_TILE) {
            if (!inside(pixel)) {
                // The foam around rock in water is one pixel wide in frames 0 and 1, and two in
                // frames 2 and 3.
                if (is_water(patch_.at({})) && inside.depth(pixel, 2) <= frame_ / 2) {
                    at(pixel) = colour("foam");
                } else if (inside.depth(pixel, NORTH, 3) < 3 || inside.depth(pixel, WEST, 2) < 2) {
                    tone(pixel, -0.7);
                }
            } else if (top(pixel)) {
                at(pixel) = texel("rock_top", pixel);
                // The extra 1 keeps depth 0, the dark edge, for the outer outline. Where the top
                // meets a face, the rim starts at depth 1 with lit cliff texture.
                const int depth = std::min(inside.depth(pixel, 4), top.depth(pixel, 4) + 1);
                if (depth < 4) at(pixel) = toned(texel("cliff_texture", pixel), depth == 3 ? -0.3 : 0.5);
                if (depth == 0) at(pixel) = edge;
            } else {
                rock_face(pixel, inside, top, edge);
            }
        }
    }

    void rock_face(Spot pixel, const Mask& inside, const Mask& top, Rgba edge) {
        // Where a terrace ends, its turf hangs over the top of the face.
        const int fringe = 3 + (waver({pixel.x * 2, 0}) > 0), below_top = inside.depth(pixel, NORTH, REACH);
        // These pixels keep the ground painted earlier. With a fringe of 3, rows 0 and 1 are
        // lightened, row 2 is darkened and rock starts at row 3. Below a rock top the count runs
        // on into the top, so no turf appears there.
        if (below_top < fringe) return tone(pixel, below_top == fringe - 1 ? -1 : 0.3);
        at(pixel) = texel("cliff_texture", pixel);
        if (inside.depth(pixel, SOUTH, 4) < 4) tone(pixel, -0.5);
        // Shadow falls on the two rows under the fringe, or on the two under a rock top.
        if (below_top <= fringe + 1 || top.depth(pixel, NORTH, 2) < 2) tone(pixel, -1.2);
        if (inside.depth(pixel, 1) == 0) at(pixel) = edge;
    }

    void stairs() {
        for (Spot pixel : ONE_TILE) {
            // A neighbouring stair counts as far away, so that wide stairs get a dark border only
            // at their outer ends.
            const int from_side = std::min(patch_.at(WEST) == Surface::Stairs ? TILE : pixel.x,
                                           patch_.at(EAST) == Surface::Stairs ? TILE : TILE - 1 - pixel.x);
            at(pixel) = from_side < 2 ? colour(from_side ? "steps-" : "steps---") : texel("steps_texture", pixel);
        }
    }

    void walls() {
        const Surface own = patch_.at({});
        if (!is_wall(own)) return shade_under_walls();
        const Rgba trim = colour("trim"), darkness = colour("abyss");
        // The face below a top wears its own trim, and may belong to another room.
        const Mask& top = Mask::of(patch_, SQUARE, [](Surface surface) { return surface == Surface::Wall; });
        for (Spot pixel : ONE_TILE) {
            // WALL_TRIM itself means no trim here; a depth from 0 to 4 picks a line of it below.
            int depth = WALL_TRIM;
            if (own == Surface::WallFace) {
                // The lowest tile of a face shows the lower half of the texture, those above it
                // the upper half.
                at(pixel) = texel("walls", pixel, {patch_.quarter.x, patch_.at(SOUTH) != Surface::WallFace});
                // Every face tile gets the trim except the lowest of a face two or more tiles
                // high.
                if (patch_.at(NORTH) != Surface::WallFace || patch_.at(SOUTH) == Surface::WallFace) {
                    if (pixel.y < WALL_TRIM + 2) tone(pixel, -0.6);
                    // Row 0 is depth 4 and row 4 is depth 0, the ink line. From row 5 on it is -1,
                    // no trim, which leaves the shade of rows 5 and 6 visible.
                    depth = std::max(WALL_TRIM - 1 - pixel.y, -1);
                }
                // Draws an ink line down the side where the wall ends.
                if (!is_wall(patch_.at(pixel.x == 0 ? WEST : EAST)) && pixel.x % (TILE - 1) == 0) depth = 0;
            } else {
                at(pixel) = darkness;
                for (Spot step : AROUND) {
                    // Southern steps are skipped because the face below carries that trim. The
                    // diagonals let the trim turn the corner where only a diagonal neighbour is
                    // not a top.
                    if (step.y <= 0) depth = top.depth(pixel, step, depth);
                }
            }
            if (depth >= 0 && depth < WALL_TRIM)
                at(pixel) = depth == 0 ? INK : toned(trim, depth == 1 ? 0.7 : depth == WALL_TRIM - 1 ? -1 : 0);
        }
    }

    void shade_under_walls() {
        for (Spot pixel : ONE_TILE) {
            if ((is_wall(patch_.at(NORTH)) && pixel.y < 3) || (is_wall(patch_.at(WEST)) && pixel.x < 2))
                tone(pixel, -0.6);
        }
    }

    Pictures& pictures_;
    const Patch& patch_;
    int frame_;
    // Must stay declared after patch_, which both halves of this expression read while the painter
    // is being built.
    bool one_theme_ = std::ranges::count(patch_.themes, patch_.themes[4]) == 9 || has(Surface::Wall, Surface::WallFace);
    Image tile_{TILE, TILE};
};

}  // namespace

Patch::Patch(const Grid<Cell>& cells, Spot spot) : quarter{spot.x % 2, spot.y % 2} {
    size_t index = 0;
    // Visits the neighbours row by row from the north-west, the order Patch::at counts on: NORTH
    // is entry 1, the tile itself entry 4. Beyond the map's edge the nearest cell is repeated.
    for (Spot neighbour : Block(spot, {1, 1}).grown(1)) {
        surfaces[index] = cells.nearest(neighbour).surface;
        themes[index++] = cells.nearest(neighbour).theme;
    }
}

bool Patch::moves() const {
    // Neighbours count too, since their shores can reach into this tile.
    return std::ranges::any_of(surfaces, [](Surface surface) { return is_water(surface) || surface == Surface::Lava; });
}

const Image& Pictures::of(const PropLook& look, int frame) {
    // A still prop is stored under frame 0 alone, so asking for other frames does not paint it
    // again.
    if (!look.prop->moving) frame = 0;
    const auto [found, fresh] = painted_.try_emplace({look, frame});
    if (fresh) found->second = paint_prop(library_, look, frame);
    return found->second;
}

const Image& Pictures::texture(const char* name, const Theme* theme, int frame) {
    // The key holds the name's address, not its letters, so names should be string literals. The
    // same word at another address merely gets an entry of its own.
    const Image*& texture = textures_[{name, theme, frame}];
    if (!texture) {
        const Prop& prop = library_.prop(name, *theme);
        // The pointer can be kept because std::map never moves its entries.
        texture = &of({&prop, theme, prop.size}, frame);
    }
    return *texture;
}

Image paint_ground(Pictures& pictures, const Patch& patch, int frame) {
    return GroundPainter(pictures, patch, frame).paint();
}

}  // namespace vorlani::bake
