// Reads map files. docs/content.md describes them.
#include "bake/rooms/map_reader.h"
#include "bake/rooms/terrain.h"

namespace vorlani::bake {
namespace {

constexpr Spot SCREEN_TILES{16, 9};
const std::string ROOM_FILE = "room.map";

// A row may open with spaces and its own number, so " 12|..##|" is one, while "12,3 tree" stops at
// the comma and is not. A blank line has no other character and is none either.
bool is_grid_row(const Line& line) {
    const size_t start = line.text.find_first_not_of(" 0123456789");
    return start != line.text.npos && line.text[start] == '|';
}

Block read_heading(const Library& library, RoomPlan& room, const Line& line) {
    if (line.words[0] == "room") {
        const auto size = parse_size(line.word(1));
        // Bounds that are no longer empty mean that a 'room' line was read before, so a second one
        // fails.
        if (!size || !room.cells.bounds().empty()) line.fail("a room has one 'room WxH THEME', at the top of room.map");
        room.cells = Grid<Cell>(*size, {.theme = library.theme(line.word(2), line)});
        // Each cell starts as '#', which stays wherever no map paints.
        for (Spot spot : room.cells.bounds()) apply_sign(room.cells[spot], '#');
        return room.cells.bounds();
    }
    const bool is_cell = line.words[0] == "cell";
    const auto position = parse_position(line.word(2), {});
    const auto size = is_cell ? SCREEN_TILES : parse_size(line.word(3));
    if (!position || !size) line.fail("expected 'map NAME x,y WxH' or 'cell NAME column,row'");
    // A cell counts in whole screens: 'cell NAME 2,1' starts at tile 32,9 and covers 16x9, while a
    // map counts in single tiles.
    const Spot step = is_cell ? SCREEN_TILES : Spot{1, 1};
    const Block block({position->x / TILE * step.x, position->y / TILE * step.y}, *size);
    // Clipping changes a block that sticks out. Later code indexes room.cells by this block's
    // tiles, so it must lie inside.
    if (block.clipped(room.cells.bounds()) != block) line.fail("this map reaches out of its room");
    for (const MapPart& other : room.maps) {
        if (other.block.clipped(block).empty()) continue;
        line.fail(fmt::format("this map overlaps '{}' of {}:{}", other.name, other.source.file, other.source.number));
    }
    room.maps.push_back({line.word(1), block, line});
    return block;
}

void read_map_file(const Library& library, RoomPlan& room, const Path& file) {
    const auto is_heading = [](const Line& line) {
        return !line.words.empty() && (line.words[0] == "room" || line.words[0] == "map" || line.words[0] == "cell");
    };
    const std::vector<Line> lines = read_lines(file);
    auto heading = std::ranges::find_if(lines, [](const Line& line) { return !line.words.empty(); });
    while (heading != lines.end()) {
        if (!is_heading(*heading)) heading->fail("expected 'map', 'cell' or 'room'");
        const auto next = std::find_if(heading + 1, lines.end(), is_heading);
        // The heading is read before the reader is made, because it yields the block to work in.
        // Each map gets a reader of its own, so markers and hidden spots do not carry over to the
        // next.
        MapReader(library, room, read_heading(library, room, *heading)).read({heading + 1, next});
        heading = next;
    }
}

}  // namespace

void MapReader::read(std::span<const Line> lines) {
    std::vector<const Line*> placements;
    for (const Line& line : lines) {
        if (is_grid_row(line)) {
            read_row(line);
        } else if (!line.words.empty() && !read_ground(line)) {
            // Placements wait until all ground is read, since they look up markers and the theme
            // beneath them. A prop's line may therefore stand above the grid.
            placements.push_back(&line);
        }
    }
    // This needs the finished ground around the hidden spots, and must come before the props that
    // may repaint them.
    guess_hidden_terrain(room_.cells, hidden_);
    for (const Line* line : placements) place(*line);
    clear_crowded_scatter();
    for (const auto& [sign, marker] : markers_) {
        if (!marker.used) marker.line->fail(fmt::format("nothing says what '{}' is", sign));
    }
}

RoomPlan read_room(const Library& library, const Path& folder) {
    RoomPlan room{.name = folder.filename().string(), .files = {folder / ROOM_FILE}};
    for (const Path& file : find_files(folder, ".map")) {
        // room.map stays in front, because its 'room' line creates the cells that the maps in the
        // other files are checked against.
        if (file != room.files[0]) room.files.push_back(file);
    }
    for (const Path& file : room.files) read_map_file(library, room, file);
    if (room.cells.bounds().empty()) throw SourceError(room.files[0], 0, "does not say 'room WxH THEME'");
    return room;
}

std::vector<RoomPlan> read_rooms(const Library& library, const Path& content) {
    std::vector<RoomPlan> rooms;
    for (const Path& file : find_files(content / "maps", ".map")) {
        if (file.filename() == ROOM_FILE) rooms.push_back(read_room(library, file.parent_path()));
    }
    // Doors are joined across the whole list, so this waits for the last room.
    join_doors(rooms);
    return rooms;
}

}  // namespace vorlani::bake
