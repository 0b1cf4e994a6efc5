#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/constants.h"
#include "rooms/room_data.h"
#include "runtime/entity.h"

// Finding the way through the whole world. It only reads the game.

namespace vorlani {

struct Tile {
    int column = 0, row = 0;

    static Tile at(double x, double y) { return {round(x / TILE), round(y / TILE)}; }
    Tile towards(Direction dir, int steps = 1) const;
    bool operator==(const Tile&) const = default;
};

struct Place {
    Room room;
    Tile tile;
};

/// Where to go: in front of a thing that can be talked to, onto a thing that cannot, or onto a kind of ground.
struct Goal {
    std::function<bool(const Entity&)> thing;
    /// Is given the area of a tile of wild grass.
    std::function<bool(int area)> grass;
};

/// The part of a way that lies in the present visit to the present room.
struct Way {
    struct Step {
        Direction dir;
        /// An obstacle to clear or a pick-up to take first, or a teleport pad to light up afterwards.
        Handle<Entity> deal_with;
    };

    std::vector<Step> steps;
    /// False when the steps only lead to a door, a hop or a warp on the way.
    bool arrives = false;
    /// The goal is to be faced and talked to.
    std::optional<Direction> face;
};

/// The world as it stands at one moment: this room by its live entities, and every room, this one too, as it would be
/// on entering it now.
class Atlas {
public:
    enum Gates { AS_THE_STORY_STANDS, ALL_OPEN };

    explicit Atlas(Gates gates = AS_THE_STORY_STANDS) : gates_(gates) {}

    /// From where the player stands to the nearest goal.
    std::optional<Way> way_to(const Goal& goal);
    /// Every placed instance that can be stepped on or faced, setting out from those places.
    std::vector<const placed_instance*> within_reach(const std::vector<Place>& starts);
    /// After within_reach(): the tiles kept clear behind a prop that part open ground it set foot on from open ground
    /// it never did.
    std::vector<Place> cut_ways() const;

private:
    /// One visit to a room.
    struct Sheet {
        Room room;
        int columns = 0, rows = 0;
        const TileLayer *walls = nullptr, *water = nullptr, *grass = nullptr, *areas = nullptr;
        std::vector<Entity*> things;
        std::unordered_map<int, std::vector<Entity*>> things_by_cell;
        std::vector<bool> occupied, visited;
    };
    struct Spot {
        Sheet* sheet = nullptr;
        Tile tile;

        bool inside() const;
        int cell() const { return tile.row * sheet->columns + tile.column; }
        const std::vector<Entity*>& things() const;
    };
    struct Move {
        Spot to;
        int cost = 1;
        Entity* deal_with = nullptr;
        /// The player does not simply end up on the next tile.
        bool carried = false;
    };
    struct Node {
        Move move;
        int parent = NONE;
        Direction dir = DIR_DOWN;
    };

    Sheet& add_sheet(Room room, std::vector<Entity*> things);
    Sheet& fresh_sheet(Room room);
    std::vector<Move> moves(Spot from, Direction dir);
    bool blocks(const Entity& thing) const;
    std::optional<Spot> carried_by(const Entity& thing, Spot on);
    /// Visits the nodes nearest first, until `found` says so. Gives that node, or NONE.
    int search(const std::vector<Spot>& starts, const std::function<bool(int node)>& found);
    Way trace_back(int node) const;

    Gates gates_;
    std::deque<Sheet> sheets_;
    std::unordered_map<std::uint64_t, Sheet*> fresh_;
    std::unordered_map<const Entity*, const placed_instance*> placements_;
    std::vector<Node> nodes_;
    const Goal* goal_ = nullptr;
};

}  // namespace vorlani
