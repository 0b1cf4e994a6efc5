/*
 * Loads a baked room from its two files and keeps the result for the rest of the run. room_data is
 * the way in: on the first request for a room it calls read_room, which takes the tile layers from
 * a binary file and the placed instances from a text file with one per line. The parsers report
 * bad input by throwing, and read_room turns that into a logged, empty result. Callers therefore
 * see either a whole room or null.
 */
#include "rooms/room_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "data/constants.h"
#include "runtime/files.h"
#include "runtime/system.h"

namespace vorlani {
namespace {

/// What lies beyond the edge of a room is as dark as what lies between interiors.
constexpr Color BEYOND_THE_EDGE = 0x26161B;
// Bounds the cell count before memory is set aside: at most 4096 * 4096 = 16,777,216 cells, which
// fits an int.
constexpr int LARGEST_SIDE = 4096;

/// The layers that are drawn. The others only carry logic.
const std::map<std::string, double> LAYER_DEPTHS = {
    {"Sub_Floor", 800}, {"Floor", 700}, {"Above_Floor", 600}, {"Above_Player", 300}};

std::vector<std::uint16_t> read_cells(std::istream& file, std::size_t count) {
    std::string bytes(2 * count, '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::invalid_argument("a layer is cut short");
    std::vector<std::uint16_t> cells(count);
    const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::uint16_t& cell : cells) {
        // Low byte first, whatever the machine: 0x34 then 0x12 gives 0x1234. The bytes are read as
        // unsigned, since a negative char would spoil the upper bits.
        cell = byte[0] | byte[1] << 8;
        byte += 2;
    }
    return cells;
}

RoomLayout read_layout(Room room, std::istream& file) {
    RoomLayout layout{.background = BEYOND_THE_EDGE};
    // A layer is a text header of name, columns and rows, one separator byte, then its raw cells.
    // The ignore drops that separator, without which all cells would be shifted by a byte. Reading
    // ends when no further header can be read.
    for (TileLayer layer; file >> layer.name >> layer.columns >> layer.rows && file.ignore(); layer = {}) {
        if (std::min(layer.columns, layer.rows) < 1 || std::max(layer.columns, layer.rows) > LARGEST_SIDE) {
            throw std::invalid_argument("a layer has an impossible size");
        }
        layer.cells = std::make_shared<const std::vector<std::uint16_t>>(read_cells(file, layer.columns * layer.rows));
        layer.visible = LAYER_DEPTHS.contains(layer.name);
        if (layer.visible) {
            layer.depth = LAYER_DEPTHS.at(layer.name);
            layer.tileset =
                Sprite::named(fmt::format("ts_{}{}", room.name(), layer.name == "Sub_Floor" ? "_moving" : ""));
        }
        // Overwritten by each layer, so the last one in the file decides the size of the room.
        layout.size = {layer.columns * TILE, layer.rows * TILE};
        layout.layers.push_back(layer);
    }
    return layout;
}

placed_instance read_instance(const std::string& line) {
    std::istringstream fields(line);
    std::string field;
    // Moves on to the next tab-separated field and leaves it in field, where it can be read again
    // until the next call. Past the end of the line it gives an empty string.
    const auto next = [&]() -> const std::string& {
        if (!std::getline(fields, field, '\t')) field.clear();
        return field;
    };
    // Braced initialisers run from left to right, so the source is copied out before the kind
    // overwrites field.
    placed_instance instance{.source = next(), .kind = next()};
    // A field that is not a number makes stoi throw a logic_error, which read_room catches.
    instance.x = std::stoi(next());
    instance.y = std::stoi(next());
    instance.frame = std::stoi(next());
    instance.xscale = std::stoi(next());
    instance.yscale = std::stoi(next());
    if (!next().empty()) instance.present = Condition::parse(field);
    instance.setup = next();
    while (!next().empty()) {
        // Split at the first sign, so a value may itself contain one.
        const std::size_t sign = field.find('=');
        instance.overrides.push_back({field.substr(0, sign), field.substr(sign + 1)});
    }
    return instance;
}

std::optional<RoomData> read_room(Room room, const std::string& path) {
    std::ifstream layers(path + ".layers", std::ios::binary), instances(path + ".instances");
    if (!layers || !instances) return std::nullopt;
    try {
        RoomData data{read_layout(room, layers)};
        for (std::string line; std::getline(instances, line);) data.instances.push_back(read_instance(line));
        // One damaged layer or line costs the whole room, so that no half-read room is ever built.
        return data;
    } catch (const std::logic_error& fault) {
        debug_log(fmt::format("Room {} is damaged: {}", path, fault.what()));
        return std::nullopt;
    }
}

}  // namespace

// Searched from the back because overrides are applied in order and the last one wins. The view
// points into this instance and must not outlive it.
std::string_view placed_instance::value_of(std::string_view variable) const {
    const auto found = std::ranges::find(overrides.rbegin(), overrides.rend(), variable, &Override::variable);
    return found == overrides.rend() ? std::string_view() : found->value;
}

const RoomData* room_data(Room room) {
    static std::map<std::string, std::optional<RoomData>> known;
    // The entry is made before reading and stays empty on failure, so a missing or damaged room is
    // not tried again. Map entries do not move when others are added, which keeps the returned
    // pointers valid.
    const auto [found, is_new] = known.try_emplace(asset_path(fmt::format("rooms/{}", room.name())));
    if (is_new) found->second = read_room(room, found->first);
    return found->second ? &*found->second : nullptr;
}

}  // namespace vorlani
