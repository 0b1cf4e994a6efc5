// Reads map files. docs/content.md describes them.
#include <cmath>
#include <span>

#include "bake/rooms/instances.h"
#include "bake/rooms/terrain.h"

namespace vorlani::bake {
namespace {

using Words = std::vector<std::string>;

constexpr Spot SCREEN_TILES{16, 9};
const std::string ROOM_FILE = "room.map";

/// The line's words, with key="several words" as one.
Words joined_words(const Line& line) {
    Words words;
    bool quoting = false;
    for (const std::string& word : line.words) {
        if (quoting) {
            words.back() += ' ' + word;
        } else {
            words.push_back(word);
        }
        quoting = std::ranges::count(words.back(), '"') % 2 == 1;
    }
    if (quoting) line.fail("a quotation mark is missing");
    for (std::string& word : words) std::erase(word, '"');
    return words;
}

/// Takes "key=value" out of the words.
std::optional<std::string> take_setting(Words& words, const std::string& key) {
    const auto found =
        std::ranges::find_if(words, [&](const std::string& word) { return word.starts_with(key + '='); });
    if (found == words.end()) return std::nullopt;
    const std::string value = found->substr(key.size() + 1);
    words.erase(found);
    return value;
}

bool is_grid_row(const Line& line) {
    const size_t start = line.text.find_first_not_of(" 0123456789");
    return start != line.text.npos && line.text[start] == '|';
}

/// Reads one map of a file: first the ground, in the order it is written, then what stands on it.
class MapReader {
public:
    MapReader(const Library& library, RoomPlan& room, Block block) : library_(library), room_(room), block_(block) {}

    void read(std::span<const Line> lines) {
        std::vector<const Line*> placements;
        for (const Line& line : lines) {
            if (is_grid_row(line)) {
                read_row(line);
            } else if (!line.words.empty() && !read_ground(line)) {
                placements.push_back(&line);
            }
        }
        guess_hidden_terrain(room_.cells, hidden_);
        for (const Line* line : placements) place(*line);
        clear_crowded_scatter();
        for (const auto& [sign, marker] : markers_) {
            if (!marker.used) marker.line->fail(fmt::format("nothing says what '{}' is", sign));
        }
    }

private:
    struct Marker {
        const Line* line = nullptr;
        std::vector<Spot> spots;
        bool used = false;
    };

    Spot tile(const Line& line, size_t index) const {
        const auto position = parse_position(line.word(index), block_.corner());
        if (!position) line.fail(fmt::format("expected x,y or @x,y, not '{}'", line.word(index)));
        return {position->x / TILE, position->y / TILE};
    }

    /// "x,y WxH", or the whole map when the line names no place.
    Block region(const Line& line, size_t index) const {
        if (index >= line.words.size() || parse_setting(line.words[index]).second) return block_;
        const auto size = parse_size(line.word(index + 1));
        if (!size) line.fail(fmt::format("expected a size such as 6x3, not '{}'", line.word(index + 1)));
        return {tile(line, index), *size};
    }

    static char terrain_sign(const Line& line, const std::string& word) {
        if (word.size() != 1 || !is_terrain_sign(word[0])) line.fail(fmt::format("'{}' is not a terrain", word));
        return word[0];
    }

    void paint(Spot spot, char sign) {
        if (!block_.contains(spot)) return;
        apply_sign(room_.cells[spot], sign);
        hidden_.erase(spot);
    }

    bool read_ground(const Line& line) {
        const std::string& command = line.words[0];
        if (command == "theme") {
            set_theme(line);
        } else if (command == "area") {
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

    void set_theme(const Line& line) {
        const bool names_place = line.words.size() > 2 && !parse_setting(line.words[2]).second;
        const Theme* theme =
            library_.varied(library_.theme(line.word(1), line), parse_settings(line, names_place ? 4 : 2), line);
        for (Spot spot : region(line, 2).clipped(block_)) room_.cells[spot].theme = theme;
    }

    void blob(Block block, char sign) {
        // Between an ellipse and a rectangle, with a shore that wanders by a tile or two.
        constexpr double SQUARENESS = 2.3;
        const double wander = std::min(0.3, 5.0 / std::min(block.w, block.h));
        for (Spot spot : block.clipped(block_)) {
            const double x = std::abs((2 * (spot.x - block.x) + 1.0) / block.w - 1);
            const double y = std::abs((2 * (spot.y - block.y) + 1.0) / block.h - 1);
            const double reach = std::pow(std::pow(x, SQUARENESS) + std::pow(y, SQUARENESS), 1 / SQUARENESS);
            if (reach < 1.1 - wander * hills(spot, sign, 4)) paint(spot, sign);
        }
    }

    void road(const Line& line) {
        const char sign = terrain_sign(line, line.word(1));
        const int width = line.integer(2);
        Spot at = tile(line, 3);
        for (size_t index = 4; index < std::max<size_t>(line.words.size(), 5); ++index) {
            const Spot from = at, span = tile(line, index) - from;
            while (true) {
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
    void scatter(const Line& line) {
        const char sign = terrain_sign(line, line.word(1));
        const auto open = [&](Spot spot) {
            const Cell& cell = room_.cells.nearest(spot);
            return cell.surface < Surface::Water && !is_solid(cell.surface) && !cell.cover && !hidden_.contains(spot);
        };
        for (Spot spot : region(line, 3).clipped(block_)) {
            const Cell& cell = room_.cells[spot];
            if (roll(spot, sign, 100) >= line.integer(2) || !open(spot) || cell.wild || cell.surface > Surface::Moss)
                continue;
            if (std::ranges::all_of(AROUND, [&](Spot step) { return open(spot + step); })) {
                paint(spot, sign);
                scattered_.push_back(spot);
            }
        }
    }

    /// What was scattered gives way to what was placed.
    void clear_crowded_scatter() {
        for (Spot spot : scattered_) {
            const auto near_prop = [&](const PlacedProp& prop) { return prop.footprint().grown(1).contains(spot); };
            const auto near_instance = [&](const Instance& one) {
                return Block(one.tile(), one.scale).grown(1).contains(spot);
            };
            if (std::ranges::any_of(room_.props, near_prop) || std::ranges::any_of(room_.instances, near_instance))
                room_.cells[spot].cover = 0;
        }
    }

    void read_row(const Line& line) {
        const size_t bar = line.text.find('|');
        const Words number = split_lines(line.text.substr(0, bar) + "\n", line.file)[0].words;
        Spot spot = block_.corner() + grid_corner_ + SOUTH * grid_row_++;
        if (!number.empty() && line.to_integer(number[0]) != spot.y - block_.y) {
            line.fail(fmt::format("this is row {}", spot.y - block_.y));
        }
        const std::string signs = line.text.substr(bar + 1, line.text.find('|', bar + 1) - bar - 1);
        for (char sign : signs) {
            if (sign != ' ') read_sign(line, spot, sign);
            spot = spot + EAST;
        }
    }

    void read_sign(const Line& line, Spot spot, char sign) {
        if (!block_.contains(spot)) {
            line.fail(fmt::format("{},{} lies outside this map of {}x{}", spot.x - block_.x, spot.y - block_.y,
                                  block_.w, block_.h));
        }
        const bool marks = !is_terrain_sign(sign);
        paint(spot, marks ? '.' : sign);
        if (marks || room_.cells[spot].cover || room_.cells[spot].fenced) hidden_.insert(spot);
        if (marks) markers_.try_emplace(sign, Marker{&line}).first->second.spots.push_back(spot);
    }

    /// The blocks that a marker covers: whole rectangles for what stretches, else pieces of the usual size.
    std::vector<Block> marked_blocks(const Line& line, Spot usual_size, bool stretches) {
        if (is_terrain_sign(line.words[0][0]))
            line.fail(fmt::format("'{}' is a terrain, so it cannot be a marker", line.words[0]));
        const auto marker = markers_.find(line.words[0][0]);
        if (marker == markers_.end()) line.fail(fmt::format("there is no '{}' in the grid", line.words[0]));
        marker->second.used = true;
        std::set<Spot> left(marker->second.spots.begin(), marker->second.spots.end());
        const auto all_left = [&](Block block) {
            for (Spot spot : block) {
                if (!left.contains(spot)) return false;
            }
            return true;
        };
        std::vector<Block> blocks;
        for (Spot corner : marker->second.spots) {
            if (!left.contains(corner)) continue;
            Block block(corner, {1, 1});
            while (stretches && all_left({corner, block.size() + EAST})) ++block.w;
            while (stretches && all_left({corner, block.size() + SOUTH})) ++block.h;
            if (block.size() == Spot{1, 1}) block = {corner, usual_size};
            for (Spot spot : block) left.erase(spot);
            blocks.push_back(block);
        }
        return blocks;
    }

    /// In pixels, since a few figures stand off the grid.
    std::vector<Block> places(const Line& line, Spot usual_size, bool stretches) {
        std::vector<Block> found;
        if (line.words[0].size() == 1) {
            for (Block block : marked_blocks(line, usual_size, stretches))
                found.emplace_back(block.corner() * TILE, block.size());
            return found;
        }
        for (const std::string& word : split(line.words[0], '+')) {
            const auto position = parse_position(word, block_.corner());
            if (!position) line.fail(fmt::format("'{}' is neither a command, a marker nor a position", word));
            if (!block_.contains({position->x / TILE, position->y / TILE}))
                line.fail(fmt::format("{} lies outside this map", word));
            found.emplace_back(*position, usual_size);
        }
        return found;
    }

    void place(const Line& line) {
        const std::string& name = line.word(1);
        const Words all = joined_words(line);
        Words words(all.begin() + 2, all.end());
        const auto ground = take_setting(words, "on");
        const Kind* kind = find_kind(name);
        const Prop* prop = library_.find_prop(name, *room_.cells[block_.corner()].theme);
        if (!kind && !prop) line.fail(fmt::format("there is no kind or prop '{}'", name));

        const bool stretches = kind ? kind->name == "CutsceneTrigger" || kind->name == "TeleportPrep" : prop->stretches;
        for (Block place : places(line, kind ? Spot{1, 1} : prop->size, stretches)) {
            const Block block = kind ? add_instance(line, *kind, place, words) : add_prop(line, *prop, place, words);
            for (Spot spot : ground ? block : Block()) paint(spot, terrain_sign(line, *ground));
        }
    }

    Block add_instance(const Line& line, const Kind& kind, Block place, const Words& words) {
        Instance instance{.kind = kind.name, .position = place.corner(), .scale = place.size(), .source = line};
        if (kind.takes("x_cord")) instance.overrides.emplace_back("room_to_go_to", room_.name);
        configure(instance, words, block_.corner());
        room_.instances.push_back(instance);

        const Block block(instance.tile(), instance.scale);
        if (!kind.cue.empty()) {
            const Theme* theme = room_.cells[instance.tile()].theme;
            const int pointing = std::ranges::find(SIDES, instance.way_out) - SIDES.begin();
            room_.props.push_back(
                {{&library_.prop(kind.cue, *theme, line), theme, block.size(), 0, pointing}, block.corner()});
        }
        return block;
    }

    Block add_prop(const Line& line, const Prop& prop, Block place, Words words) {
        PlacedProp placed{{&prop, nullptr, place.size()}, {place.x / TILE, place.y / TILE}};
        const auto text = take_setting(words, "text"), door_column = take_setting(words, "door");
        const auto variant = take_setting(words, "variant");
        std::string link;
        std::optional<Spot> way_out = prop.door;
        Settings settings = prop.settings;
        Words rest;
        const Theme* theme = room_.cells[placed.corner].theme;
        for (const std::string& word : words) {
            const auto [key, value] = parse_setting(word);
            if (word == "if" || std::ranges::count(rest, "if")) {
                rest.push_back(word);
            } else if (value && theme->settings.contains(key)) {
                settings[key] = *value;
            } else if (parse_size(word) && prop.stretches) {
                placed.look.size = *parse_size(word);
            } else if (prop.door && parse_direction(word)) {
                way_out = parse_direction(word);
            } else if (prop.door && !value && link.empty() && !parse_size(word)) {
                link = word;
            } else {
                rest.push_back(word);
            }
        }
        if (placed.footprint().clipped(room_.cells.bounds()) != placed.footprint())
            line.fail("this reaches out of the room");
        placed.look.theme = library_.varied(theme, settings, line);
        placed.look.door_column = door_column ? line.to_integer(*door_column) : placed.look.size.x / 2;
        if (placed.look.door_column < 0 || placed.look.door_column >= placed.look.size.x)
            line.fail("the door is beside the building");
        placed.look.variant = variant ? line.to_integer(*variant) : roll(placed.corner, 0, PROP_VARIANTS);
        placed.door_open = !link.empty();
        room_.props.push_back(placed);
        if (prop.hung) restore_wall(placed.footprint());

        if (placed.door_open) {
            add_instance(line, *find_kind("Door"), {placed.door() * TILE, {1, 1}}, rest);
            room_.instances.back().link = link;
            room_.instances.back().way_out = *way_out;
            rest.clear();
        }
        add_talk_points(line, placed, text, rest);
        return placed.footprint();
    }

    /// A prop answers along its bottom row, a locked building at its door.
    void add_talk_points(const Line& line, const PlacedProp& placed, const std::optional<std::string>& text,
                         Words words) {
        const Prop& prop = *placed.look.prop;
        const Kind* kind = find_kind(text ? "ObjectDialogue" : prop.kind.empty() ? "?" : prop.kind);
        if (!kind) {
            if (!words.empty()) line.fail(fmt::format("a {} does not take '{}'", prop.name, words[0]));
            return;
        }
        if (text) words.insert(words.begin(), *text);
        const Block bottom_row(placed.corner.x, placed.door().y, placed.look.size.x, 1);
        for (Spot spot : prop.door ? Block(placed.door(), {1, 1}) : bottom_row) {
            if (!placed.door_open) add_instance(line, *kind, {spot * TILE, {1, 1}}, words);
        }
    }

    /// The marker of something that hangs was taken for floor.
    void restore_wall(Block footprint) {
        const auto in_rock = [&](Spot spot) { return is_rock(room_.cells.nearest(spot).surface); };
        const bool rocky = in_rock(footprint.corner() + NORTH) || in_rock(footprint.corner() + WEST);
        for (Spot spot : footprint) {
            if (hidden_.contains(spot)) paint(spot, rocky ? '^' : '+');
        }
    }

    const Library& library_;
    RoomPlan& room_;
    Block block_;
    Spot grid_corner_;
    int grid_row_ = 0;
    std::map<char, Marker> markers_;
    std::set<Spot> hidden_;
    std::vector<Spot> scattered_;
};

Block read_heading(const Library& library, RoomPlan& room, const Line& line) {
    if (line.words[0] == "room") {
        const auto size = parse_size(line.word(1));
        if (!size || !room.cells.bounds().empty()) line.fail("a room has one 'room WxH THEME', at the top of room.map");
        room.cells = Grid<Cell>(*size, {.theme = library.theme(line.word(2), line)});
        for (Spot spot : room.cells.bounds()) apply_sign(room.cells[spot], '#');
        return room.cells.bounds();
    }
    const bool is_cell = line.words[0] == "cell";
    const auto position = parse_position(line.word(2), {});
    const auto size = is_cell ? SCREEN_TILES : parse_size(line.word(3));
    if (!position || !size) line.fail("expected 'map NAME x,y WxH' or 'cell NAME column,row'");
    const Spot step = is_cell ? SCREEN_TILES : Spot{1, 1};
    const Block block({position->x / TILE * step.x, position->y / TILE * step.y}, *size);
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
        MapReader(library, room, read_heading(library, room, *heading)).read({heading + 1, next});
        heading = next;
    }
}

}  // namespace

RoomPlan read_room(const Library& library, const Path& folder) {
    RoomPlan room{.name = folder.filename().string(), .files = {folder / ROOM_FILE}};
    for (const Path& file : find_files(folder, ".map")) {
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
    join_doors(rooms);
    return rooms;
}

}  // namespace vorlani::bake
