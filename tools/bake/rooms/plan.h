// A room as its map files describe it, before anything is painted.
#pragma once

#include "bake/rooms/prop_painter.h"

namespace vorlani::bake {

/// What a tile is made of. Where two meet, the later one lies over the earlier.
enum class Surface : uint8_t {
    Ground,
    Moss,
    Thicket,
    Sand,
    Path,
    Ice,
    Paving,
    Carpet,
    Water,
    DeepWater,
    Lava,
    Pit,
    Deck,
    Rock,
    RockFace,
    Stairs,
    Wall,
    WallFace,
};

struct Cell {
    const Theme* theme = nullptr;
    Surface surface = Surface::Ground;
    /// The sign of the small prop that stands here, or 0.
    char cover = 0;
    bool wild = false;    // creatures live here
    bool fenced = false;  // blocks, with nothing to show for it
    uint8_t area = 0;
};

struct PlacedProp {
    PropLook look;
    Spot corner;
    bool door_open = false;

    Block footprint() const { return {corner, look.size}; }
    Spot door() const { return corner + Spot{look.door_column, look.size.y - 1}; }
};

struct Instance {
    std::string kind;
    Spot position;  // in pixels
    int frame = 0;
    Spot scale{1, 1};
    std::vector<std::pair<std::string, std::string>> overrides;
    std::string condition;
    std::string setup;
    /// A door's name, which its partner shares, and the direction in which one steps out of it.
    std::string link;
    Spot way_out;
    Line source;

    Spot tile() const { return {position.x / TILE, position.y / TILE}; }
};

/// One `map` or `cell` of a file.
struct MapPart {
    std::string name;
    Block block;
    Line source;
};

struct RoomPlan {
    std::string name;
    std::vector<Path> files;
    Grid<Cell> cells;
    std::vector<MapPart> maps;
    std::vector<PlacedProp> props;
    std::vector<Instance> instances;
    /// Only rooms under the sky need night tiles.
    bool has_nights = false;
};

/// Reads a room's folder: room.map first, then the other files by name.
RoomPlan read_room(const Library& library, const Path& folder);
/// Reads every room under content/maps and joins their doors.
std::vector<RoomPlan> read_rooms(const Library& library, const Path& content);

}  // namespace vorlani::bake
