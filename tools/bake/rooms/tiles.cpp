/*
 * Cuts a laid-out room into numbered tiles. Props are dealt out first, their pieces going below or
 * above the player, and only then is the region walked to flatten what gathered on a spot into
 * four layers of tile numbers. Pieces are shared by pointer and finished tiles are cached by what
 * made them. The cutter gives its result away, so it can cut only once. Two free functions
 * recolour a picture for a light and lay tiles out as a sheet.
 */
#include "bake/rooms/tiles.h"

#include <limits>
#include <unordered_map>

#include "bake/rooms/ground.h"

namespace vorlani::bake {
namespace {

constexpr int SHEET_COLUMNS = 64;
const Image EMPTY(TILE, TILE);

/// The share of a prop's picture that falls on one tile.
using Piece = Tile;
using Pieces = std::vector<const Piece*>;

class TileSet {
public:
    // Takes number 0 for the empty tile before any other can get it.
    explicit TileSet(std::vector<Tile>& tiles) : tiles_(tiles) { number({EMPTY}); }

    // The bytes of all frames form the key, so two tiles share a number only if they match pixel
    // for pixel. The 65,536th tile throws, so no number outgrows its 16 bits.
    uint16_t number(const Tile& tile) {
        std::string bytes;
        for (const Image& frame : tile)
            bytes.append(reinterpret_cast<const char*>(frame.pixels.data()), frame.pixels.size() * sizeof(Rgba));
        const auto [found, fresh] = numbers_.try_emplace(bytes, tiles_.size());
        if (fresh) tiles_.push_back(tile);
        if (tiles_.size() > std::numeric_limits<uint16_t>::max())
            throw std::runtime_error("a room has too many different tiles");
        return found->second;
    }

private:
    std::vector<Tile>& tiles_;
    std::unordered_map<std::string, uint16_t> numbers_;
};

// Pieces go on in the order of the layout's props. The modulo repeats a still piece's one picture
// under the frames of a moving one.
Image stacked(Image tile, const Pieces& pieces, int frame) {
    for (const Piece* piece : pieces) {
        const Image& picture = (*piece)[frame % piece->size()];
        std::ranges::transform(picture.pixels, tile.pixels, tile.pixels.begin(), laid_over);
    }
    return tile;
}

class Cutter {
public:
    Cutter(const Library& library, const Layout& layout, Block region)
        : layout_(layout), region_(region), pictures_(library), below_(layout.cells.bounds().size()), above_(below_) {}

    TiledRoom cut() {
        room_.sub_floor = room_.floor = room_.above_floor = room_.above_player = Layer(layout_.cells.bounds().size());
        for (const PlacedProp& prop : layout_.props) deal_out(prop);
        for (Spot spot : region_) {
            // Only the lowest layer moves, so a moving prop takes what shares its tile down there with it.
            const bool sinks = std::ranges::any_of(below_[spot], [](const Piece* piece) { return piece->size() > 1; });
            std::tie(room_.sub_floor[spot], room_.floor[spot]) =
                ground(Patch(layout_.cells, spot), sinks ? below_[spot] : Pieces());
            if (!sinks) room_.above_floor[spot] = overlay(below_[spot]);
            room_.above_player[spot] = overlay(above_[spot]);
        }
        return std::move(room_);
    }

private:
    /// By their place from the prop's corner.
    const std::map<Spot, Piece>& pieces_of(const PropLook& look) {
        // References into a std::map stay valid while it grows. below_ and above_ count on that,
        // as they keep pointers to these pieces.
        const auto [found, fresh] = pieces_.try_emplace(look);
        if (!fresh) return found->second;
        const Image& whole = pictures_.of(look, 0);
        for (Spot tile : Block(0, 0, whole.width / TILE, whole.height / TILE)) {
            Tile frames;
            for (int frame = 0; frame < (look.prop->moving ? TILE_FRAMES : 1); ++frame) {
                frames.push_back(pictures_.of(look, frame).cropped(tile.x * TILE, tile.y * TILE, TILE, TILE));
            }
            // Parts of a moving prop that hold still shrink to one picture, so they do not drag
            // their spot down to the moving layer.
            frames = without_repeats(frames);
            // The picture has a margin, so its tile at (MARGIN_SIDE, MARGIN_ABOVE) becomes offset
            // (0, 0), and those above it get a negative y.
            if (frames != Tile{EMPTY}) found->second[tile - Spot{MARGIN_SIDE, MARGIN_ABOVE}] = frames;
        }
        return found->second;
    }

    static Tile without_repeats(const Tile& frames) {
        return std::ranges::count(frames, frames[0]) == std::ssize(frames) ? Tile{frames[0]} : frames;
    }

    void deal_out(const PlacedProp& placed) {
        if (placed.footprint().grown(MARGIN_ABOVE).clipped(region_).empty()) return;
        const Prop& prop = *placed.look.prop;
        // A blocked spot at y -2 still hides a figure if the spot south of it is open, as the
        // figure there reaches up into it. At y -1 that neighbour is in the prop's own row and
        // does not count.
        const auto open = [&](Spot spot) { return !layout_.collision.nearest(spot); };
        for (const auto& [offset, piece] : pieces_of(placed.look)) {
            const Spot spot = placed.corner + offset;
            if (!region_.contains(spot)) continue;
            // One walks behind what rises above a prop's own tiles. A figure is taller than the tile it stands on.
            const bool hides = offset.y < 0 && (open(spot) || (offset.y < -1 && open(spot + SOUTH))) &&
                               !layout_.under_figures.contains({placed.corner, spot});
            (hides && !prop.flat && !prop.hung && (!prop.walkable || prop.arch) ? above_ : below_)[spot].push_back(
                &piece);
        }
    }

    /// The moving tile and the still one, of which one is empty.
    std::pair<uint16_t, uint16_t> ground(const Patch& patch, const Pieces& pieces) {
        // Comparing pieces by pointer is enough, because equal looks share one entry in pieces_.
        const auto [found, fresh] = grounds_.try_emplace({patch, pieces});
        if (!fresh) return found->second;
        Tile frames;
        Image bare;
        for (int frame = 0; frame < (patch.moves() || !pieces.empty() ? TILE_FRAMES : 1); ++frame) {
            // Ground that does not move is painted once and reused under the frames of a moving
            // prop.
            if (frame == 0 || patch.moves()) bare = paint_ground(pictures_, patch, frame);
            frames.push_back(stacked(bare, pieces, frame));
        }
        frames = without_repeats(frames);
        if (frames.size() > 1) return found->second = {moving_.number(frames), 0};
        return found->second = {0, still_.number(frames)};
    }

    uint16_t overlay(const Pieces& pieces) {
        const auto [found, fresh] = overlays_.try_emplace(pieces);
        // Only frame 0 is drawn, so overlays hold still. Without pieces this yields the empty
        // tile, number 0.
        if (fresh) found->second = still_.number({stacked(EMPTY, pieces, 0)});
        return found->second;
    }

    const Layout& layout_;
    Block region_;
    Pictures pictures_;
    Grid<Pieces> below_, above_;
    TiledRoom room_;
    // Both keep references to vectors inside room_, so room_ must stay declared before them.
    TileSet moving_{room_.moving}, still_{room_.still};
    std::map<PropLook, std::map<Spot, Piece>> pieces_;
    std::map<std::pair<Patch, Pieces>, std::pair<uint16_t, uint16_t>> grounds_;
    std::map<Pieces, uint16_t> overlays_;
};

int brightness(Rgba colour) { return (3 * colour.r + 6 * colour.g + colour.b) / 10; }

Rgba in_four_tones(Rgba colour) {
    constexpr std::array TONES{INK, rgb(0x73738F), rgb(0xAEB0C8), rgb(0xF4F4F8)};
    const int grey = brightness(colour);
    // The comparisons count the thresholds passed: pure green has a grey of 6 * 255 / 10 = 153,
    // passes 70 and 125, and takes TONES[2].
    return colour.a < GLOWING ? Rgba{} : TONES[(grey > 70) + (grey > 125) + (grey > 185)];
}

}  // namespace

TiledRoom cut_tiles(const Library& library, const Layout& layout, Block region) {
    return Cutter(library, layout, region).cut();
}

Image lit(Image picture, Light light) {
    for (Rgba& pixel : picture.pixels) {
        if (light == Light::Night) pixel = by_night(pixel);
        if (light == Light::FourTones) pixel = in_four_tones(pixel);
        // This comes last, because in_four_tones needs the GLOWING mark to tell which pixels show.
        if (pixel.a == GLOWING) pixel.a = 255;
    }
    return picture;
}

Image tile_sheet(const std::vector<Tile>& tiles, int frame) {
    const int count = static_cast<int>(tiles.size());
    // Rounds up to whole rows: 64 tiles give (64 + 63) / 64 = 1 row, and 65 give 2.
    Image sheet(SHEET_COLUMNS * TILE, (count + SHEET_COLUMNS - 1) / SHEET_COLUMNS * TILE);
    for (int number = 0; number < count; ++number) {
        const Image& tile = tiles[number][frame % tiles[number].size()];
        const Spot corner = Spot{number % SHEET_COLUMNS, number / SHEET_COLUMNS} * TILE;
        for (Spot pixel : Block(0, 0, TILE, TILE))
            sheet.at(corner.x + pixel.x, corner.y + pixel.y) = tile.at(pixel.x, pixel.y);
    }
    return sheet;
}

}  // namespace vorlani::bake
