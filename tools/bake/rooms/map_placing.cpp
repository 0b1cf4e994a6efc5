// What stands on a map: props and instances, at markers or at positions.
#include "bake/rooms/map_reader.h"
#include "bake/rooms/terrain.h"

namespace vorlani::bake {
namespace {

using Words = std::vector<std::string>;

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
        // An odd count of quotation marks leaves the word open: text="Hello has one, so the next
        // word joins it, and text="Hello you" has two and is closed.
        quoting = std::ranges::count(words.back(), '"') % 2 == 1;
    }
    if (quoting) line.fail("a quotation mark is missing");
    for (std::string& word : words) std::erase(word, '"');
    return words;
}

/// Takes "key=value" out of the words.
std::optional<std::string> take_setting(Words& words, const std::string& key) {
    // Only the first match is taken, and a second setting with the same key stays among the words.
    // An empty value, as in "on=", still counts as given.
    const auto found =
        std::ranges::find_if(words, [&](const std::string& word) { return word.starts_with(key + '='); });
    if (found == words.end()) return std::nullopt;
    const std::string value = found->substr(key.size() + 1);
    words.erase(found);
    return value;
}

}  // namespace

/// The blocks that a marker covers: whole rectangles for what stretches, else pieces of the usual size.
std::vector<Block> MapReader::marked_blocks(const Line& line, Spot usual_size, bool stretches) {
    if (is_terrain_sign(line.words[0][0]))
        line.fail(fmt::format("'{}' is a terrain, so it cannot be a marker", line.words[0]));
    const auto marker = markers_.find(line.words[0][0]);
    if (marker == markers_.end()) line.fail(fmt::format("there is no '{}' in the grid", line.words[0]));
    marker->second.used = true;
    // A copy, so that a second line may use the same marker and find all its spots again.
    std::set<Spot> left(marker->second.spots.begin(), marker->second.spots.end());
    const auto all_left = [&](Block block) {
        for (Spot spot : block) {
            if (!left.contains(spot)) return false;
        }
        return true;
    };
    std::vector<Block> blocks;
    // The spots come row by row, so the first one left is the top left corner of its block.
    for (Spot corner : marker->second.spots) {
        if (!left.contains(corner)) continue;
        // Grows east as far as the signs go, then south by whole rows. A 3x2 patch becomes one
        // block, while three signs with one more under the first become a 3x1 and a single sign.
        Block block(corner, {1, 1});
        while (stretches && all_left({corner, block.size() + EAST})) ++block.w;
        while (stretches && all_left({corner, block.size() + SOUTH})) ++block.h;
        // A lone sign stands for a piece of the usual size. With a prop of 2x1, "tttt" gives two
        // pieces, because each one uses up the sign beneath its second tile.
        if (block.size() == Spot{1, 1}) block = {corner, usual_size};
        for (Spot spot : block) left.erase(spot);
        blocks.push_back(block);
    }
    return blocks;
}

/// In pixels, since a few figures stand off the grid.
std::vector<Block> MapReader::places(const Line& line, Spot usual_size, bool stretches) {
    std::vector<Block> found;
    // One character is a marker, and anything longer is read as positions joined by '+', as in
    // "3,4+7,4". In the blocks returned the corner is in pixels, but the size is in tiles.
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

void MapReader::place(const Line& line) {
    const std::string& name = line.word(1);
    const Words all = joined_words(line);
    // The first two words, the place and the name, are already spoken for.
    Words words(all.begin() + 2, all.end());
    const auto ground = take_setting(words, "on");
    const Kind* kind = find_kind(name);
    // The theme at the map's top left corner decides which prop the name means, even if the prop
    // lands where another theme holds. A kind of the same name goes before the prop.
    const Prop* prop = library_.find_prop(name, *room_.cells[block_.corner()].theme);
    if (!kind && !prop) line.fail(fmt::format("there is no kind or prop '{}'", name));

    const bool stretches = kind ? kind->name == "CutsceneTrigger" || kind->name == "TeleportPrep" : prop->stretches;
    for (Block place : places(line, kind ? Spot{1, 1} : prop->size, stretches)) {
        const Block block = kind ? add_instance(line, *kind, place, words) : add_prop(line, *prop, place, words);
        // Without "on=" the block is empty and nothing is painted. This comes after the placing,
        // so the terrain asked for wins over a restored wall.
        for (Spot spot : ground ? block : Block()) paint(spot, terrain_sign(line, *ground));
    }
}

Block MapReader::add_instance(const Line& line, const Kind& kind, Block place, const Words& words) {
    Instance instance{.kind = kind.name, .position = place.corner(), .scale = place.size(), .source = line};
    if (kind.takes("x_cord")) instance.overrides.emplace_back("room_to_go_to", room_.name);
    configure(instance, words, block_.corner());
    room_.instances.push_back(instance);

    // Taken from the configured instance and not from the place, so that the cue and any "on="
    // terrain follow where it ended up.
    const Block block(instance.tile(), instance.scale);
    if (!kind.cue.empty()) {
        const Theme* theme = room_.cells[instance.tile()].theme;
        // The index of way_out within SIDES, or one past the last if it is none of them.
        const int pointing = std::ranges::find(SIDES, instance.way_out) - SIDES.begin();
        room_.props.push_back(
            {{&library_.prop(kind.cue, *theme, line), theme, block.size(), 0, pointing}, block.corner()});
    }
    return block;
}

Block MapReader::add_prop(const Line& line, const Prop& prop, Block place, Words words) {
    // The place has its corner in pixels, while a placed prop counts in tiles.
    PlacedProp placed{{&prop, nullptr, place.size()}, {place.x / TILE, place.y / TILE}};
    // These three come out first, or the loop below could take them for settings of the theme.
    const auto text = take_setting(words, "text"), door_column = take_setting(words, "door");
    const auto variant = take_setting(words, "variant");
    std::string link;
    std::optional<Spot> way_out = prop.door;
    Settings settings = prop.settings;
    Words rest;
    const Theme* theme = room_.cells[placed.corner].theme;
    for (const std::string& word : words) {
        const auto [key, value] = parse_setting(word);
        // From "if" onwards the words belong to the instance and pass through untouched, even
        // those that look like a size, a direction or a setting.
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
    // Checked after the loop, since a size among the words may have changed the footprint.
    if (placed.footprint().clipped(room_.cells.bounds()) != placed.footprint())
        line.fail("this reaches out of the room");
    placed.look.theme = library_.varied(theme, settings, line);
    // The middle column by default: 2 for a width of 5, counted from 0.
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
        // add_instance() put the door last in the list, so back() is that door. A link is taken
        // only if the prop has a door, so way_out holds a value here.
        room_.instances.back().way_out = *way_out;
        // The door has used these words. Left in place, they would be refused below for a prop
        // without a kind.
        rest.clear();
    }
    add_talk_points(line, placed, text, rest);
    return placed.footprint();
}

/// A prop answers along its bottom row, a locked building at its door.
void MapReader::add_talk_points(const Line& line, const PlacedProp& placed, const std::optional<std::string>& text,
                                Words words) {
    const Prop& prop = *placed.look.prop;
    // A text makes any prop an ObjectDialogue, ahead of the prop's own kind.
    const Kind* kind = find_kind(text ? "ObjectDialogue" : prop.kind.empty() ? "?" : prop.kind);
    if (!kind) {
        // Nothing is left that could take these words, so a misspelt one is reported here.
        if (!words.empty()) line.fail(fmt::format("a {} does not take '{}'", prop.name, words[0]));
        return;
    }
    // The text goes in front, as the first word that configure() sees.
    if (text) words.insert(words.begin(), *text);
    const Block bottom_row(placed.corner.x, placed.door().y, placed.look.size.x, 1);
    // A prop three tiles wide without a door gets three instances with the same words.
    for (Spot spot : prop.door ? Block(placed.door(), {1, 1}) : bottom_row) {
        if (!placed.door_open) add_instance(line, *kind, {spot * TILE, {1, 1}}, words);
    }
}

/// The marker of something that hangs was taken for floor.
void MapReader::restore_wall(Block footprint) {
    const auto in_rock = [&](Spot spot) { return is_rock(room_.cells.nearest(spot).surface); };
    // The cells north and west of the corner lie outside the footprint, so the marker's own
    // provisional floor does not affect the choice.
    const bool rocky = in_rock(footprint.corner() + NORTH) || in_rock(footprint.corner() + WEST);
    for (Spot spot : footprint) {
        // Only spots with unsettled terrain are changed. What the map painted outright stays.
        if (hidden_.contains(spot)) paint(spot, rocky ? '^' : '+');
    }
}

}  // namespace vorlani::bake
