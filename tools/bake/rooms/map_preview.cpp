/*
 * Draws rooms and props into PNG files and checks all rooms for faults, as three commands that
 * each load the library afresh from the content folder. A plan of cells and props goes through
 * lay_out(), and painted() turns a region of that layout into an image at the size of the art. The
 * image is then scaled, and only afterwards are frames, numbers and names written on it, so that
 * they stay sharp. Regions and blocks count in tiles of the room, images in pixels from the
 * region's corner.
 */
#include "bake/rooms/map_preview.h"

#include "bake/rooms/instances.h"
#include "bake/rooms/terrain.h"
#include "bake/rooms/tiles.h"

namespace vorlani::bake {
namespace {

const Path CONTENT = "content";
constexpr Rgba WHITE = rgb(0xFFFFFF);
// Three dots and a gap of one make a step of 8 pixels. Five rows of dots with a pixel above and
// below make a height of 12.
constexpr int LETTER_SCALE = 2, LETTER_STEP = 4 * LETTER_SCALE, LABEL_HEIGHT = 6 * LETTER_SCALE;
constexpr int LONGEST_SIDE = 2000;

/// Letters of 3 by 5 dots, one octal digit to a row.
constexpr std::string_view LETTERS = "0123456789abcdefghijklmnopqrstuvwxyz_";
// Each entry stands at the index that its letter has in LETTERS, so the two must change together.
constexpr int LETTER_DOTS[] = {
    075557, 026227, 071747, 071717, 055711, 074717, 074757, 071122, 075757, 075717, 025755, 065656, 034443,
    065556, 074647, 074644, 034553, 055755, 072227, 011152, 055655, 044447, 057755, 065555, 025552, 065644,
    025563, 065655, 034216, 072222, 055557, 055552, 055775, 055255, 055222, 071247, 000007,
};

void label(Image& image, Spot corner, const std::string& text, Rgba back) {
    image.fill(corner.x, corner.y, static_cast<int>(text.size()) * LETTER_STEP + 1, LABEL_HEIGHT, back);
    for (char letter : text) {
        const size_t index = LETTERS.find(std::tolower(letter));
        // A character without dots gets an empty block, which leaves a gap as wide as a letter.
        for (Spot dot : index == LETTERS.npos ? Block() : Block(0, 0, 3, 5)) {
            // The top left dot is bit 14 and the bottom right one bit 0, three bits to a row.
            if (!(LETTER_DOTS[index] >> (14 - 3 * dot.y - dot.x) & 1)) continue;
            image.fill(corner.x + 1 + dot.x * LETTER_SCALE, corner.y + 1 + dot.y * LETTER_SCALE, LETTER_SCALE,
                       LETTER_SCALE, WHITE);
        }
        corner.x += LETTER_STEP;
    }
}

Image painted(const Library& library, const Layout& layout, Block region, Light light) {
    const TiledRoom room = cut_tiles(library, layout, region);
    Image image(region.w * TILE, region.h * TILE, INK);
    // Being a set, it holds daylight once when that is what was asked for, and both passes for the
    // night.
    for (Light pass : std::set{Light::Day, light}) {
        for (Spot spot : region) {
            const Spot corner = (spot - region.corner()) * TILE;
            // The sub-floor goes first, as the other three layers are drawn over it. Moving tiles
            // show their first frame.
            image.draw(lit(room.moving[room.sub_floor[spot]][0], pass), corner.x, corner.y);
            for (const Layer* layer : {&room.floor, &room.above_floor, &room.above_player}) {
                image.draw(lit(room.still[(*layer)[spot]][0], pass), corner.x, corner.y);
            }
        }
    }
    return image;
}

/// A picture of some tiles, to be written on.
struct Chart {
    Image image;
    Block region;
    int tile_size;

    Spot corner(Spot tile) const { return (tile - region.corner()) * tile_size; }

    void tint(const Layer& layer, Rgba colour) {
        for (Spot spot : region) {
            // Any tile that is not 0 in the layer gets the colour.
            if (layer[spot]) image.fill(corner(spot).x, corner(spot).y, tile_size, tile_size, colour);
        }
    }

    void frame(Block tiles, Rgba colour) {
        const Block box(corner(tiles.corner()), tiles.size() * tile_size);
        for (Block side : {Block(box.x, box.y, box.w, 2), Block(box.x, box.y + box.h - 2, box.w, 2),
                           Block(box.x, box.y, 2, box.h), Block(box.x + box.w - 2, box.y, 2, box.h)}) {
            image.fill(side.x, side.y, side.w, side.h, colour);
        }
    }

    void mark(const Instance& instance) {
        static const std::map<std::string, std::pair<std::string, uint32_t>> MARKS = {
            {"Npc", {"n", 0x2050E0}},
            {"Character", {"c", 0x2050E0}},
            {"Trainer", {"t", 0xD02020}},
            {"Pickups", {"i", 0xC07000}},
            {"Door", {"d", 0x008060}},
            {"ObjectDialogue", {"o", 0x606080}},
            {"CutsceneTrigger", {"s", 0xB020C0}},
        };
        if (instance.kind == "Cliff" || instance.kind == "WorldBattlePoints" || instance.kind == "Player") return;
        // A kind without a mark of its own shows its first four letters in dark grey.
        auto [text, colour] =
            MARKS.contains(instance.kind) ? MARKS.at(instance.kind) : std::pair(instance.kind.substr(0, 4), 0x202020u);
        for (const auto& [variable, value] : instance.overrides) {
            // The value joins the letter, so that the label also tells which item, key or quest
            // value is meant.
            if (variable.ends_with("_key") || variable == "item_to_give" || variable == "quest_val") text += value;
        }
        frame({instance.tile(), instance.scale}, rgb(colour));
        // Smaller tiles have no room for text and keep the frame alone. At a tile_size of 32 the
        // label is cut to 5 letters.
        if (tile_size >= TILE)
            label(image, corner(instance.tile()), text.substr(0, tile_size / LETTER_STEP + 1), rgb(colour, 220));
    }

    /// Counts from the map's own corner, as its file does.
    void rule(const MapPart& map, bool named) {
        constexpr int EVERY = 5;
        // Zoomed out, numbers would run into each other, so the map gets a frame and its name.
        if (named) {
            frame(map.block, rgb(0xFFFFFF, 140));
            return label(image, corner(map.block.corner()), map.name, INK);
        }
        // Numbers run along the edge of what is visible, not of the map. If the picture starts at
        // column 7 of the map, the first number is 10.
        const Block shown = map.block.clipped(region);
        for (Spot spot : shown) {
            const Spot own = spot - map.block.corner();
            if (own.x % EVERY == 0 && own.y % EVERY == 0) image.fill(corner(spot).x - 1, corner(spot).y - 1, 3, 3, INK);
            if (spot.y == shown.y && own.x % EVERY == 0) label(image, corner(spot), std::to_string(own.x), INK);
            if (spot.x == shown.x && own.y % EVERY == 0) label(image, corner(spot), std::to_string(own.y), INK);
        }
    }
};

/// The tiles that a room's, a file's or a map's name stands for in this room.
Block named_block(const RoomPlan& room, const std::string& name) {
    if (room.name == name) return room.cells.bounds();
    Block all;
    for (const MapPart& map : room.maps) {
        // The slash makes a file name match whole: "cave.map" does not find "icecave.map". A name
        // from content/ onwards already is a path and is compared as it stands.
        if (map.name != name && !map.source.file.ends_with(name.starts_with("content/") ? name : '/' + name)) continue;
        const Block& block = map.block;
        // Starting from the first match keeps the empty block at the origin from stretching the
        // result. Several maps of one file give the box around them all, with whatever lies
        // between.
        if (all.empty()) all = block;
        const Spot corner{std::min(all.x, block.x), std::min(all.y, block.y)};
        all = {corner,
               Spot{std::max(all.x + all.w, block.x + block.w), std::max(all.y + all.h, block.y + block.h)} - corner};
    }
    return all;
}

void draw_map(const Library& library, const RoomPlan& room, Block region, const std::vector<std::string>& arguments) {
    const auto asked = [&](const char* option) { return std::ranges::count(arguments, option) > 0; };
    // The words after the name and the PNG's path may be a place and a size, or options. A third
    // word that is no position leaves the region as it was.
    const auto corner = arguments.size() > 3 ? parse_position(arguments[2], region.corner()) : std::nullopt;
    if (corner) region = {{corner->x / TILE, corner->y / TILE}, parse_size(arguments[3]).value_or(region.size())};
    region = region.clipped(room.cells.bounds());
    if (region.empty()) throw std::runtime_error("that lies outside the room");

    const Layout layout = lay_out(library, room);
    // The longer side is to fill 2000 pixels: 100 tiles get 20 pixels each. Beyond 2000 tiles the
    // division gives 0, which the clamp raises to 1.
    int tile_size = std::clamp(LONGEST_SIDE / std::max(region.w, region.h), 1, 4 * TILE);
    // Enlarged art needs a whole factor, or some of its pixels would come out wider than others.
    if (tile_size > TILE) tile_size -= tile_size % TILE;
    const Image whole = painted(library, layout, region, asked("night") ? Light::Night : Light::Day);
    Chart chart{whole.resized(region.w * tile_size, region.h * tile_size), region, tile_size};
    if (asked("collision")) {
        chart.tint(layout.collision, rgb(0xFF0030, 100));
        chart.tint(layout.grass, rgb(0xFFFF00, 70));
    }
    if (!asked("plain")) {
        // Below the size of the art a map shows its name, otherwise its numbers.
        for (const MapPart& map : room.maps) chart.rule(map, tile_size < TILE);
        for (const Instance& instance : layout.instances) chart.mark(instance);
    }
    // Written before the faults are listed, so there is a picture even of a room that has some.
    write_png(arguments[1], chart.image);

    for (const std::string& fault : find_faults(room, layout)) {
        const auto concerns = [&](const MapPart& map) {
            // A fault is matched by the file that its text begins with, so it is printed if any
            // map of that file shows in the picture.
            return fault.starts_with(map.source.file) && !map.block.clipped(region).empty();
        };
        if (std::ranges::any_of(room.maps, concerns)) fmt::print("{}\n", fault);
    }
}

}  // namespace

// Needs at least two arguments, the name and the path of the PNG. The first room in which the name
// stands for something is drawn, and the search ends there.
void map_command(const std::vector<std::string>& arguments) {
    const Library library(CONTENT);
    for (const RoomPlan& room : read_rooms(library, CONTENT)) {
        const Block block = named_block(room, arguments[0]);
        if (!block.empty()) return draw_map(library, room, block, arguments);
    }
    throw std::runtime_error(fmt::format("there is no room, map or map file '{}'", arguments[0]));
}

void props_command(const std::vector<std::string>& arguments) {
    constexpr int SHEET_WIDTH = 60, ZOOM = 2, HEADROOM = 2;
    const Library library(CONTENT);
    const Theme* theme = library.theme(arguments[1], {"props"});
    std::vector<const Prop*> props;
    for (const auto& [name, prop] : library.props()) {
        // A prop is traced to its file through its first stroke, so one without strokes is left
        // out.
        const bool in_file = !prop.strokes.empty() && Path(prop.strokes[0].file).stem() == arguments[0];
        if (in_file && !prop.texture && !name.starts_with("part_")) props.push_back(&prop);
    }
    // Rows rely on this order: the last prop of a row is its tallest, so row_height can simply be
    // overwritten. Props of equal height stay sorted by name.
    std::ranges::stable_sort(props, {}, [](const Prop* prop) { return prop->size.y; });

    RoomPlan plan{.files = {"props"}};
    Spot corner{1, HEADROOM};
    int row_height = 0;
    for (const Prop* prop : props) {
        // As wide as the prop or its name, whichever is more, so that neighbouring names do not
        // overlap.
        const int width = std::max(prop->size.x, static_cast<int>(prop->name.size()) * LETTER_STEP / (TILE * ZOOM)) + 1;
        // The next row leaves two tiles of headroom and one for the names under the row above.
        if (corner.x + width > SHEET_WIDTH) corner = {1, corner.y + row_height + HEADROOM + 1};
        plan.props.push_back({{prop, library.varied(theme, prop->settings, {}), prop->size, prop->size.x / 2}, corner});
        corner.x += width;
        row_height = prop->size.y;
    }
    // The cells come last, because the height of the sheet is known only once all props have their
    // places.
    plan.cells = Grid<Cell>({SHEET_WIDTH, corner.y + row_height + 1}, {.theme = theme});
    const Image whole = painted(library, lay_out(library, plan), plan.cells.bounds(), Light::Day);
    Image sheet = whole.resized(whole.width * ZOOM, whole.height * ZOOM);
    for (const PlacedProp& placed : plan.props) {
        label(sheet, (placed.corner + SOUTH * placed.look.size.y) * (TILE * ZOOM) + SOUTH * 4, placed.look.prop->name,
              INK);
    }
    write_png(arguments[2], sheet);
}

void check_maps_command(const std::vector<std::string>&) {
    const Library library(CONTENT);
    size_t count = 0;
    for (const RoomPlan& room : read_rooms(library, CONTENT)) {
        const std::vector<std::string> faults = find_faults(room, lay_out(library, room));
        // Faults are counted across all rooms and the exception waits until the end, so one run
        // lists every one and still fails.
        for (const std::string& fault : faults) fmt::print("{}\n", fault);
        count += faults.size();
    }
    if (count > 0) throw std::runtime_error(fmt::format("the maps have {} faults", count));
}

}  // namespace vorlani::bake
