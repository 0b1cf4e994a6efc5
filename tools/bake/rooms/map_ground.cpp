// The ground of a map: its grid, and the commands that paint terrain.
#include <cmath>

#include "bake/rooms/map_reader.h"
#include "bake/rooms/terrain.h"

namespace vorlani::bake {

Spot MapReader::tile(const Line& line, size_t index) const {
    const auto position = parse_position(line.word(index), block_.corner());
    if (!position) line.fail(fmt::format("expected x,y or @x,y, not '{}'", line.word(index)));
    // Positions are parsed in pixels. The division brings them down to tiles.
    return {position->x / TILE, position->y / TILE};
}

/// "x,y WxH", or the whole map when the line names no place.
Block MapReader::region(const Line& line, size_t index) const {
    // A setting such as roof=red at this index also means that no place was named. The result may
    // reach beyond the map, so callers clip it or go through paint().
    if (index >= line.words.size() || parse_setting(line.words[index]).second) return block_;
    const auto size = parse_size(line.word(index + 1));
    if (!size) line.fail(fmt::format("expected a size such as 6x3, not '{}'", line.word(index + 1)));
    return {tile(line, index), *size};
}

char MapReader::terrain_sign(const Line& line, const std::string& word) {
    if (word.size() != 1 || !is_terrain_sign(word[0])) line.fail(fmt::format("'{}' is not a terrain", word));
    return word[0];
}

void MapReader::paint(Spot spot, char sign) {
    // Spots outside the map are dropped in silence, which lets a wide road or a blob overhang the
    // border.
    if (!block_.contains(spot)) return;
    apply_sign(room_.cells[spot], sign);
    // Painted terrain is known terrain, so it must no longer be guessed. Whoever wants a spot
    // hidden has to insert it after painting.
    hidden_.erase(spot);
}

// Commands take effect in the order of their lines, so a later one paints over an earlier one.
// False means that the line is no ground command, and read() keeps it as a placement.
bool MapReader::read_ground(const Line& line) {
    const std::string& command = line.words[0];
    if (command == "theme") {
        set_theme(line);
    } else if (command == "area") {
        // The cells are indexed directly here, without the check in paint(), hence the clipping.
        for (Spot spot : region(line, 2).clipped(block_)) room_.cells[spot].area = line.integer(1);
    } else if (command == "grid") {
        grid_corner_ = tile(line, 1) - block_.corner();
        grid_row_ = 0;
    } else if (command == "fill") {
        for (Spot spot : region(line, 2)) paint(spot, terrain_sign(line, line.word(1)));
    } else if (command == "blob") {
        blob(region(line, 2), terrain_sign(line, line.word(1)));
    } else if (command == "road") {
        road(line);
    } else if (command == "scatter") {
        scatter(line);
    } else if (command == "nights") {
        room_.has_nights = true;
    } else {
        return false;
    }
    return true;
}

void MapReader::set_theme(const Line& line) {
    // In 'theme NAME x,y WxH key=value' the settings begin at word 4, and without a place at word
    // 2.
    const bool names_place = line.words.size() > 2 && !parse_setting(line.words[2]).second;
    const Theme* theme =
        library_.varied(library_.theme(line.word(1), line), parse_settings(line, names_place ? 4 : 2), line);
    for (Spot spot : region(line, 2).clipped(block_)) room_.cells[spot].theme = theme;
}

void MapReader::blob(Block block, char sign) {
    // Between an ellipse and a rectangle, with a shore that wanders by a tile or two.
    constexpr double SQUARENESS = 2.3;
    // The wander is a share of the block, so it shrinks as the block grows: a shorter side of 10
    // gives 0.3, one of 25 gives 0.2.
    const double wander = std::min(0.3, 5.0 / std::min(block.w, block.h));
    for (Spot spot : block.clipped(block_)) {
        // Distance from the middle, measured at the tile's centre, from 0 to just under 1 at the
        // border. A width of 4 gives 0.75, 0.25, 0.25, 0.75.
        const double x = std::abs((2 * (spot.x - block.x) + 1.0) / block.w - 1);
        const double y = std::abs((2 * (spot.y - block.y) + 1.0) / block.h - 1);
        const double reach = std::pow(std::pow(x, SQUARENESS) + std::pow(y, SQUARENESS), 1 / SQUARENESS);
        if (reach < 1.1 - wander * hills(spot, sign, 4)) paint(spot, sign);
    }
}

void MapReader::road(const Line& line) {
    const char sign = terrain_sign(line, line.word(1));
    const int width = line.integer(2);
    Spot at = tile(line, 3);
    // The bound of 5 makes the loop ask for a second point even when the line has only one, so
    // such a line is not passed over as an empty road.
    for (size_t index = 4; index < std::max<size_t>(line.words.size(), 5); ++index) {
        const Spot from = at, span = tile(line, index) - from;
        while (true) {
            // A width of 3 reaches one tile to every side of the path. An even width has its extra
            // tile to the east and south.
            for (Spot spot : Block(at - Spot{1, 1} * ((width - 1) / 2), {width, width})) paint(spot, sign);
            const Spot gone = at - from;
            if (gone == span) break;
            // Never both ways at once, or a narrow road could not be walked.
            const bool across =
                (2 * std::abs(gone.x) + 1) * std::abs(span.y) < (2 * std::abs(gone.y) + 1) * std::abs(span.x);
            at = at + (across ? (span.x > 0 ? EAST : WEST) : (span.y > 0 ? SOUTH : NORTH));
        }
    }
}

/// Only on open ground with open ground all round, so that nothing scattered can close a way.
void MapReader::scatter(const Line& line) {
    const char sign = terrain_sign(line, line.word(1));
    const auto open = [&](Spot spot) {
        // The nearest cell stands in for a neighbour beyond the room's edge.
        const Cell& cell = room_.cells.nearest(spot);
        return cell.surface < Surface::Water && !is_solid(cell.surface) && !cell.cover && !hidden_.contains(spot);
    };
    for (Spot spot : region(line, 3).clipped(block_)) {
        const Cell& cell = room_.cells[spot];
        // Word 2 is a chance out of 100.
        if (roll(spot, sign, 100) >= line.integer(2) || !open(spot) || cell.wild || cell.surface > Surface::Moss)
            continue;
        if (std::ranges::all_of(AROUND, [&](Spot step) { return open(spot + step); })) {
            // A sign that gives cover closes its spot at once, so later spots next to it are
            // refused and such scatter keeps apart.
            paint(spot, sign);
            scattered_.push_back(spot);
        }
    }
}

/// What was scattered gives way to what was placed.
void MapReader::clear_crowded_scatter() {
    for (Spot spot : scattered_) {
        // A prop of 1x1 clears the 3x3 tiles around it. All props placed in the room so far count,
        // including those of maps read earlier.
        const auto near_prop = [&](const PlacedProp& prop) { return prop.footprint().grown(1).contains(spot); };
        const auto near_instance = [&](const Instance& one) {
            return Block(one.tile(), one.scale).grown(1).contains(spot);
        };
        if (std::ranges::any_of(room_.props, near_prop) || std::ranges::any_of(room_.instances, near_instance))
            room_.cells[spot].cover = 0;
    }
}

void MapReader::read_row(const Line& line) {
    const size_t bar = line.text.find('|');
    const Words number = split_lines(line.text.substr(0, bar) + "\n", line.file)[0].words;
    // The row counter moves on with each grid line, and a 'grid' command sets it back to 0.
    Spot spot = block_.corner() + grid_corner_ + SOUTH * grid_row_++;
    if (!number.empty() && line.to_integer(number[0]) != spot.y - block_.y) {
        line.fail(fmt::format("this is row {}", spot.y - block_.y));
    }
    // Without a closing bar the length is larger than the text, and substr takes the rest of the
    // line.
    const std::string signs = line.text.substr(bar + 1, line.text.find('|', bar + 1) - bar - 1);
    for (char sign : signs) {
        // A space leaves the cell as it was but still takes up a column.
        if (sign != ' ') read_sign(line, spot, sign);
        spot = spot + EAST;
    }
}

void MapReader::read_sign(const Line& line, Spot spot, char sign) {
    if (!block_.contains(spot)) {
        line.fail(fmt::format("{},{} lies outside this map of {}x{}", spot.x - block_.x, spot.y - block_.y, block_.w,
                              block_.h));
    }
    const bool marks = !is_terrain_sign(sign);
    // A marker says nothing of its ground, so '.' holds the place until the terrain is guessed.
    paint(spot, marks ? '.' : sign);
    // This must follow paint(), which takes the spot out of hidden_.
    if (marks || room_.cells[spot].cover || room_.cells[spot].fenced) hidden_.insert(spot);
    // The first line that shows a marker is kept for error messages. Its spots gather row by row
    // from the left, an order that marked_blocks() relies on.
    if (marks) markers_.try_emplace(sign, Marker{&line}).first->second.spots.push_back(spot);
}

}  // namespace vorlani::bake
