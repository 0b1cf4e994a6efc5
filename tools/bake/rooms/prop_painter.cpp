/*
 * Paints a picture by running a prop's lines as drawing commands, one after the other, so later
 * strokes cover earlier ones. Numbers in a line are worked out from one-letter values, shapes
 * answer which pixels they cover, and strokes reach the image through one lookup that adds the
 * origin and checks the bounds. The origin and the letters are shared state: a repeated or
 * borrowed stroke changes them and puts them back afterwards. Once the strokes are done, the
 * picture gets its outline, and then the parts inside joined neighbours are cut away.
 */
#include "bake/rooms/prop_painter.h"

#include <cmath>
#include <cstring>
#include <functional>

#include "bake/rooms/formula.h"

namespace vorlani::bake {
namespace {

constexpr Rgba SHADOW = rgb(0x2A2050, 64);
constexpr int DEEPEST_USE = 8;

// Alpha from GLOWING up counts as paint. SHADOW has to stay below that, or shading and layering
// would take a shadow for paint.
bool opaque(Rgba colour) { return colour.a >= GLOWING; }

// Painting loops visit only the bounds, but edge and bevel also ask about pixels just outside
// them, so covers must give a right answer there too.
struct Shape {
    Block bounds;
    std::function<bool(Spot)> covers;
};

Shape rectangle(Block block) {
    return {block, [block](Spot spot) { return block.contains(spot); }};
}

/// From -1 to 1 across the block.
std::pair<double, double> from_middle(Block block, Spot spot) {
    // Measures at pixel centres, which keeps shapes symmetrical: in a block 4 wide, the first
    // pixel gives 1 / 4 - 1 = -0.75 and the last 7 / 4 - 1 = 0.75.
    return {(2 * (spot.x - block.x) + 1.0) / block.w - 1, (2 * (spot.y - block.y) + 1.0) / block.h - 1};
}

Shape ellipse(Block block) {
    return {block, [block](Spot spot) {
                const auto [x, y] = from_middle(block, spot);
                return x * x + y * y <= 1;
            }};
}

// Counts the sides that lie to the right of a pixel's centre; an odd number means inside. Corners
// 0,0 4,0 4,4 0,4 therefore cover columns 0 to 3 and not column 4. The list must not be empty,
// because the walk starts from its last corner.
Shape polygon(const std::vector<Spot>& corners) {
    const auto [left, right] = std::ranges::minmax(corners, {}, &Spot::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Spot::y);
    return {{left.x, top.y, right.x - left.x, bottom.y - top.y}, [corners](Spot spot) {
                bool inside = false;
                const double y = spot.y + 0.5;
                Spot from = corners.back();
                for (Spot to : corners) {
                    // A level side never crosses, and the && below then skips the division by its
                    // height of 0.
                    const bool crosses = (from.y < y) != (to.y < y);
                    inside ^= crosses && spot.x + 0.5 < from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
                    from = to;
                }
                return inside;
            }};
}

class Painter {
public:
    // Keeps references to the library and the look, so both must outlive the painter.
    Painter(const Library& library, const PropLook& look, int frame) : library_(library), look_(look) {
        Spot tiles = look.size;
        if (!look.prop->texture) {
            // A prop of one tile gets a picture of 5 by 8 tiles, with its own tile 2 to the right
            // and 6 down. Strokes still count from that tile's corner, so they may use negative
            // coordinates.
            origin_ = Spot{MARGIN_SIDE, MARGIN_ABOVE} * TILE;
            tiles = tiles + Spot{2 * MARGIN_SIDE, MARGIN_ABOVE + MARGIN_BELOW};
        }
        image_ = Image(tiles.x * TILE, tiles.y * TILE);
        // W, H and D are in pixels; U, B, L and R are 1 where the prop joins the neighbour above,
        // below, left and right.
        letters_ = {{'W', look.size.x * TILE},
                    {'H', look.size.y * TILE},
                    {'D', look.door_column * TILE},
                    {'F', frame},
                    {'V', look.variant},
                    {'U', look.joined[0]},
                    {'B', look.joined[1]},
                    {'L', look.joined[2]},
                    {'R', look.joined[3]},
                    {'I', 0}};
    }

    Image paint() {
        for (const Line& line : look_.prop->strokes) stroke(line, 0);
        if (!look_.prop->flat && !look_.prop->texture) outline();
        // Has to follow the outline: if the cut came first, outline would find a bare edge where
        // two props meet and ink it.
        if (look_.prop->joins) trim_to_neighbours();
        return image_;
    }

private:
    /// The words of one stroke, from its name on.
    struct Words {
        const Painter& painter;
        const Line& line;
        // Lets a stroke begin in the middle of a line, behind a prefix such as "on" or "rep";
        // indexes count from here.
        size_t first;

        size_t count() const { return line.words.size() - first; }
        const std::string& operator[](size_t index) const { return line.word(first + index); }
        int number(size_t index) const { return work_out((*this)[index], painter.letters_, line); }
        Spot spot(size_t index) const { return {number(index), number(index + 1)}; }
        Block block(size_t index) const { return {spot(index), spot(index + 2)}; }
        Rgba colour() const { return painter.look_.theme->colour((*this)[1], line); }
        std::vector<Spot> spots() const {
            std::vector<Spot> all{spot(2)};
            for (size_t index = 4; index < count(); index += 2) all.push_back(spot(index));
            return all;
        }
    };

    // Runs the stroke that begins at word `first`. The prefixes "rep", "if" and "on" call this
    // again with a later start, so they can be chained in one line.
    void stroke(const Line& line, size_t first) {
        const Words words{*this, line, first};
        const std::string& name = words[0];
        if (name == "rep") return repeat(words);
        if (name == "use") return use(words);
        if (name == "rows") return pixel_rows(words);
        if (name == "shadow") return shade(ellipse(words.block(1)));
        if (name == "shade") return shade(rectangle(words.block(1)));
        if (name == "if") return words.number(1) ? stroke(line, first + 2) : void();
        if (name == "on") {
            only_on_paint_ = true;
            stroke(line, first + 1);
            only_on_paint_ = false;
            return;
        }
        // The strokes above have no colour as their second word, so they must be dealt with before
        // this.
        const Rgba colour = words.colour();
        if (name == "rect") return fill(rectangle(words.block(2)), colour);
        if (name == "oval") return fill(ellipse(words.block(2)), colour);
        if (name == "poly") return fill(polygon(words.spots()), colour);
        if (name == "box") return bevel(rectangle(words.block(2)), colour);
        if (name == "disc") return bevel(ellipse(words.block(2)), colour);
        if (name == "slab") return bevel(polygon(words.spots()), colour);
        if (name == "ball" || name == "puff") return ball(words.block(2), colour, name == "ball");
        if (name == "line") return polyline(words.spots(), colour);
        if (name == "bricks") return bricks(words.block(2), words.spot(6), colour);
        if (name == "stones") return stones(words.block(2), words.spot(6), colour);
        if (name == "specks") return specks(words.block(2), words.number(6), words.number(7), colour);
        if (name != "dots") line.fail(fmt::format("there is no stroke '{}'", name));
        for (Spot spot : words.spots()) put(spot, colour);
    }

    Rgba* pixel(Spot spot) {
        spot = spot + origin_;
        // A texture wraps around: with a width of 32, column -1 becomes (-1 + 32) % 32 = 31.
        // Adding the width before the second remainder is needed because % keeps the minus sign.
        if (look_.prop->texture) {
            spot = {(spot.x % image_.width + image_.width) % image_.width,
                    (spot.y % image_.height + image_.height) % image_.height};
        }
        return image_.contains(spot.x, spot.y) ? &image_.at(spot.x, spot.y) : nullptr;
    }

    void put(Spot spot, Rgba colour) {
        Rgba* target = pixel(spot);
        // Under "on", bare and merely shadowed pixels stay as they are.
        if (target && (!only_on_paint_ || opaque(*target))) *target = colour;
    }

    void fill(const Shape& shape, Rgba colour) {
        for (Spot spot : shape.bounds) {
            if (shape.covers(spot)) put(spot, colour);
        }
    }

    // Darkens paint, but on a bare or shadowed pixel sets the plain shadow, so overlapping shadows
    // don't deepen there. On paint, each further shadow darkens again.
    void shade(const Shape& shape) {
        for (Spot spot : shape.bounds) {
            Rgba* target = pixel(spot);
            if (!target || !shape.covers(spot) || (only_on_paint_ && !opaque(*target))) continue;
            *target = opaque(*target) ? laid_over(SHADOW, *target) : SHADOW;
        }
    }

    /// Sets a shape off from what is painted behind it.
    void edge(const Shape& shape, Rgba colour) {
        // The edge is solid whatever alpha the shape's colour has.
        colour.a = 255;
        for (Spot spot : shape.bounds.grown(1)) {
            Rgba* target = pixel(spot);
            // Only paint that is already there takes an edge. Where a shape borders on bare
            // ground, the outline made at the end does that work.
            if (!target || !opaque(*target) || shape.covers(spot)) continue;
            if (std::ranges::any_of(SIDES, [&](Spot side) { return shape.covers(spot + side); })) *target = colour;
        }
    }

    // Light falls from the upper left. A pixel that borders on both a lit and a dark side, such as
    // the upper right corner or any pixel of a line one pixel thick, comes to 0 and keeps the
    // plain colour.
    void bevel(const Shape& shape, Rgba colour) {
        edge(shape, toned(colour, -3));
        for (Spot spot : shape.bounds) {
            if (!shape.covers(spot)) continue;
            const bool lit = !shape.covers(spot + NORTH) || !shape.covers(spot + WEST);
            const bool dark = !shape.covers(spot + SOUTH) || !shape.covers(spot + EAST);
            put(spot, toned(colour, 0.8 * (lit - dark)));
        }
    }

    void ball(Block block, Rgba colour, bool edged) {
        const Shape shape = ellipse(block);
        if (edged) edge(shape, toned(colour, -2.5));
        for (Spot spot : block) {
            if (!shape.covers(spot)) continue;
            const auto [x, y] = from_middle(block, spot);
            // The position is read as a point on a sphere, and its slope is compared with a light
            // from the upper left. The middle gives 0.61 and stays plain; x = y = 0.5 gives about
            // -0.12 and turns dark. The root is never of a negative number, since covers has let
            // only x * x + y * y <= 1 through.
            const double light = -0.45 * x - 0.65 * y + 0.61 * std::sqrt(1 - x * x - y * y);
            put(spot, toned(colour, (light > 0.9) - (light < 0.2)));
        }
    }

    void polyline(const std::vector<Spot>& spots, Rgba colour) {
        for (size_t index = 1; index < spots.size(); ++index) {
            const Spot from = spots[index - 1], span = spots[index] - from;
            // One step for each pixel of the longer direction leaves no gaps. The 1 avoids 0 / 0
            // when both ends are the same spot. A span of 6,3 takes 6 steps, with y going 1, 1, 2,
            // 2, 3, 3.
            const double steps = std::max({std::abs(span.x), std::abs(span.y), 1});
            for (int step = 0; step <= steps; ++step) {
                const auto part = [&](int whole) { return static_cast<int>(std::lround(whole * step / steps)); };
                put(from + Spot{part(span.x), part(span.y)}, colour);
            }
        }
    }

    void bricks(Block block, Spot brick, Rgba colour) {
        for (Spot spot : block) {
            // Odd rows are shifted by half a brick. Neither side of a brick may be 0, as both are
            // divisors.
            const int row = (spot.y - block.y) / brick.y, along = spot.x - block.x + row % 2 * brick.x / 2;
            const Spot within{along % brick.x, (spot.y - block.y) % brick.y};
            const bool joint = within.x == brick.x - 1 || within.y == brick.y - 1;
            // A brick cut by the right edge shares its shade with the one at the left. With a
            // block 16 wide and bricks of 8, the last pixels of an odd row have along 16 to 19,
            // which wraps to column 0, like the first ones.
            const int column = along % std::max(block.w, 1) / brick.x;
            const double weathering = (roll({column, row}, 1, 3) - 1) * 0.13;
            put(spot, toned(colour, joint ? -0.85 : weathering + (within.y == 0 ? 0.35 : 0)));
        }
    }

    /// Irregular stones that fit together across the block's edges.
    void stones(Block block, Spot stone, Rgba colour) {
        const Spot count{std::max(block.w / stone.x, 1), std::max(block.h / stone.y, 1)};
        // Each grid cell holds one shifted centre, and a pixel belongs to the nearest. The cell is
        // returned unwrapped, so a stone still ends where a copy of itself begins.
        const auto owner = [&](Spot spot) {
            std::pair<double, Spot> nearest{1e9, {}};
            for (Spot cell : Block(spot.x / stone.x - 2, spot.y / stone.y - 2, 5, 5)) {
                // Wrapping gives cells beyond an edge the same shifts as those at the opposite
                // edge. Adding 4 * count keeps the remainder from going negative: with 4 stones
                // across, cell -1 becomes 15 % 4 = 3.
                const Spot seed{(cell.x + 4 * count.x) % count.x, (cell.y + 4 * count.y) % count.y};
                const double x = cell.x + seed.y % 2 * 0.5 + roll(seed, 2, 50) / 100.0 - 1.0 * spot.x / stone.x;
                const double y = cell.y + roll(seed, 3, 60) / 100.0 - 1.0 * spot.y / stone.y;
                nearest = std::min(nearest, {x * x + y * y, cell});
            }
            return nearest.second;
        };
        for (Spot spot : Block({}, block.size())) {
            const Spot own = owner(spot);
            const auto ends = [&](Spot step) { return owner(spot + step) != own; };
            const Spot seed{(own.x + 4 * count.x) % count.x, (own.y + 4 * count.y) % count.y};
            double tone = (roll(seed, 4, 3) - 1) * 0.15;
            // Later lines win: the joint at the lower and right ends over the shaded row above it,
            // and that over the lit rim.
            if (ends(NORTH) || ends(WEST)) tone = 0.45;
            if (ends(SOUTH * 2)) tone = -0.45;
            if (ends(SOUTH) || ends(EAST)) tone = -1.1;
            put(spot + block.corner(), toned(colour, tone));
        }
    }

    void specks(Block block, int count, int length, Rgba colour) {
        // The same colour and variant give the same rolls each time, while another variant
        // scatters them differently.
        const int salt = colour.r + colour.g + letters_.at('V');
        for (int index = 0; index < count && !block.empty(); ++index) {
            const Spot spot{roll({index, 0}, salt, block.w), roll({index, 1}, salt, block.h)};
            fill(rectangle({block.corner() + spot, {length, 1}}), colour);
        }
    }

    // After the start come colour settings and rows of letters, in any mixture, but a letter needs
    // its colour before the first row that uses it. A '.' leaves its pixel alone. Settings take up
    // no row.
    void pixel_rows(const Words& words) {
        std::map<char, Rgba> colours;
        Spot start = words.spot(1);
        for (size_t index = 3; index < words.count(); ++index) {
            const auto [row, colour] = parse_setting(words[index]);
            if (colour) {
                colours[row[0]] = look_.theme->colour(*colour, words.line);
                continue;
            }
            for (size_t x = 0; x < row.size(); ++x) {
                if (row[x] == '.') continue;
                if (!colours.contains(row[x])) words.line.fail(fmt::format("'{}' has no colour", row[x]));
                put(start + EAST * static_cast<int>(x), colours.at(row[x]));
            }
            start = start + SOUTH;
        }
    }

    void repeat(const Words& words) {
        const Spot origin = origin_, step = words.spot(2);
        const std::map<char, int> letters = letters_;
        for (int turn = 0, turns = words.number(1); turn < turns; ++turn) {
            // Counts from the saved origin: a step of 8,0 with 3 turns paints at 0, 8 and 16.
            origin_ = origin + step * turn;
            letters_['I'] = turn;
            stroke(words.line, words.first + 4);
        }
        origin_ = origin;
        letters_ = letters;
    }

    // Runs another prop's strokes in this picture, optionally moved and with its own W and H. The
    // other letters, such as F and V, keep their values.
    void use(const Words& words) {
        // Eight levels are allowed; the ninth fails, which ends a circle of props that use one
        // another.
        if (++depth_ > DEEPEST_USE) words.line.fail("this prop uses itself");
        const Prop& part = library_.prop(words[1], *look_.theme, words.line);
        const Spot origin = origin_;
        const std::map<char, int> letters = letters_;
        if (words.count() > 2) origin_ = origin_ + words.spot(2);
        if (words.count() > 4) {
            const Spot size = words.spot(4);
            letters_['W'] = size.x;
            letters_['H'] = size.y;
        }
        for (const Line& line : part.strokes) stroke(line, 0);
        origin_ = origin;
        letters_ = letters;
        --depth_;
    }

    void outline() {
        // Tests a copy, because ink set in the picture would count as paint and spread to the next
        // pixel.
        const Image bare = image_;
        for (Spot spot : Block(0, 0, bare.width, bare.height)) {
            const auto painted = [&](Spot step) { return opaque(bare.get(spot.x + step.x, spot.y + step.y)); };
            if (!painted({}) && std::ranges::any_of(SIDES, painted)) image_.at(spot.x, spot.y) = INK;
        }
    }

    /// A joining prop is drawn a little into its neighbours, so that no outline falls between them.
    void trim_to_neighbours() {
        // The origin is back at its first value here, since repeat and use restore it.
        const Block own(origin_, look_.size * TILE);
        for (Spot spot : Block(0, 0, image_.width, image_.height)) {
            const bool theirs = (look_.joined[0] && spot.y < own.y) || (look_.joined[1] && spot.y >= own.y + own.h) ||
                                (look_.joined[2] && spot.x < own.x) || (look_.joined[3] && spot.x >= own.x + own.w);
            if (theirs) image_.at(spot.x, spot.y) = {};
        }
    }

    const Library& library_;
    const PropLook& look_;
    Image image_;
    Spot origin_;
    std::map<char, int> letters_;
    bool only_on_paint_ = false;
    int depth_ = 0;
};

}  // namespace

Image paint_prop(const Library& library, const PropLook& look, int frame) {
    return Painter(library, look, frame).paint();
}

Rgba laid_over(Rgba top, Rgba bottom) {
    if (top.a == 0) return bottom;
    // Shadows merge instead of deepening, which also keeps the number of different tiles down.
    if (opaque(top) || !opaque(bottom)) return top;
    // With under 200, over 40 and alpha 64 this gives 200 + (-160 * 64) / 255 = 160.
    const auto mix = [&](int over, int under) { return static_cast<uint8_t>(under + (over - under) * top.a / 255); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), bottom.a};
}

}  // namespace vorlani::bake
