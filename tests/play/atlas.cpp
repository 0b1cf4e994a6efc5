/*
 * Finds the cheapest way over the tiles of all rooms by a search that spreads from the start in
 * order of cost. Each visit to a room is a sheet, holding its layers, the things on its cells and
 * the visited marks; moves() gives the steps out of a tile, and search() collects them as nodes
 * that trace_back() turns into a way. way_to() starts on a sheet of live entities and goes on over
 * sheets of models, while within_reach() uses models alone and cut_ways() reads the marks it left.
 * Nodes and marks are not cleared, so each search wants an Atlas of its own.
 */
#include "play/atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <set>

#include "data/game_state.h"
#include "overworld/doors.h"
#include "overworld/obstacle.h"
#include "overworld/people.h"
#include "overworld/pickups.h"
#include "overworld/player.h"
#include "overworld/terrain.h"
#include "rooms/kinds.h"
#include "rooms/map_room.h"
#include "scenes/catalogue.h"
#include "scenes/trigger.h"

namespace vorlani {
namespace {

// Costs, in steps.
constexpr int COST_OF_GRASS = 3;
// A tile with a pick-up costs 15 where a bare one costs 1, so the way leads round it if that adds
// fewer than 14 bare steps.
constexpr int COST_OF_A_STOP = 15;
constexpr int COST_OF_A_SCENE = 150;

// The order matters where several directions would do: way_to() faces the first one that holds the
// goal.
constexpr Direction DIRECTIONS[] = {DIR_DOWN, DIR_LEFT, DIR_UP, DIR_RIGHT};

/// Scenes that can be had again and again and are really doors.
struct Ferry {
    std::string_view scene;
    Room room;
    // In pixels: with tiles of 16, {416, 1056} is column 26, row 66.
    Point landing;
};
constexpr Ferry FERRIES[] = {
    {"scene_raid_on_xers_confirm", rm_houses, {416, 1056}},
    {"scene_whats_the_passcode", rm_xers_base_02, {16, 512}},
    {"scene_onto_a_pirate_ship", rm_pirateship, {112, 272}},
    {"scene_a_whole_new_world", rm_xers_base_02, {960, 1488}},
    {"scene_not_supposed_tobe_here", rm_houses, {400, 1232}},
    {"scene_strong_currents", rm_worldmap, {9056, 3872}},
    {"scene_strong_currents_return", rm_worldmap, {7376, 4144}},
    {"scene_boaty_time", rm_caves, {7904, 3456}},
    {"scene_boaty_time_finished", rm_fairy_forest, {224, 400}},
};

// Null if the entity is of another kind. Derived kinds match too, so the narrower kind has to be
// asked for first.
template <class Kind>
const Kind* as(const Entity& entity) {
    return dynamic_cast<const Kind*>(&entity);
}

const Ferry* ferry_of(const CutsceneTrigger& trigger) {
    // Compares the scenes that the names look up, as a trigger holds the scene and not its name.
    const auto found = std::ranges::find(FERRIES, trigger.script_to_execute,
                                         [](const Ferry& ferry) { return find_scene(ferry.scene); });
    return found == std::end(FERRIES) ? nullptr : found;
}

/// A placed instance as an entity that is in no room, to be asked about.
struct Model {
    const placed_instance* placed;
    std::unique_ptr<Entity> entity;
};

// Made once for each room and kept until the program ends, so pointers to models and placements
// outlast any one Atlas. A room without data keeps an empty list.
const std::vector<Model>& models_of(Room room) {
    static std::map<std::uint64_t, std::vector<Model>> made;
    const auto [models, is_new] = made.try_emplace(room.hash());
    const RoomData* data = room_data(room);
    if (!is_new || !data) return models->second;
    for (const placed_instance& placed : data->instances) {
        if (auto entity = make_placed(placed)) models->second.push_back({&placed, std::move(entity)});
    }
    return models->second;
}

/// The pick-ups found missing from their rooms so far.
std::set<const placed_instance*> taken;

void note_taken_pickups() {
    for (const Model& model : models_of(current_room())) {
        if (!as<Pickups>(*model.entity)) continue;
        // Sleepers have to be counted, or every pick-up far from the player would pass for taken.
        // A pick-up is known by its exact position.
        const bool there = std::ranges::any_of(all_even_asleep<Pickups>(), [&](const Pickups* live) {
            return live->x == model.placed->x && live->y == model.placed->y;
        });
        // One that is there again is struck off the list. The casts give both branches the same
        // type.
        there ? (void)taken.erase(model.placed) : (void)taken.insert(model.placed);
    }
}

/// What the kinds decide for themselves on being created.
bool would_stay(const Entity& entity) {
    if (const auto* trainer = as<Trainer>(entity)) {
        // A trainer that vanishes stays only while its entry is 0.
        return !trainer->vanish_post_battle || game.trainers[trainer->my_message_key] == 0;
    }
    if (const auto* blocker = as<PathBlocker>(entity)) {
        // With a target value of 5 the blocker stands at quest stage 4 and is gone at 5.
        return blocker->stay_anyway || game.quest[blocker->target_quest] < blocker->target_quest_target_value;
    }
    if (as<RangerBlockout>(entity)) return game.badges < 8;
    if (as<FairyPortal>(entity)) return inv_hasitem(ITEM_HAGSTONE);
    return true;
}

/// The barrier at the top of Route 11 turns the player south, which suits one who is going that way.
bool pushes_onward(const Entity& thing, Direction dir) {
    const auto* trigger = as<CutsceneTrigger>(thing);
    return trigger && dir == DIR_DOWN && trigger->script_to_execute == find_scene("end_of_the_road");
}

// Decides how a goal is reached: such a thing is faced from the next tile, any other is stepped
// on.
bool talked_to(const Entity& thing) { return as<InteractionBase>(thing) != nullptr; }

}  // namespace

Tile Tile::towards(Direction dir, int steps) const {
    // The step comes in pixels, so dividing by the tile size leaves -1, 0 or 1 for each axis.
    const Point step = step_towards(dir);
    return {column + round(step.x / TILE) * steps, row + round(step.y / TILE) * steps};
}

// Has to hold before cell() is used: column -1 would otherwise count as the last cell of the row
// above. On a sheet without room data nothing is inside.
bool Atlas::Spot::inside() const {
    return tile.column >= 0 && tile.column < sheet->columns && tile.row >= 0 && tile.row < sheet->rows;
}

const std::vector<Entity*>& Atlas::Spot::things() const {
    static const std::vector<Entity*> nothing;
    // add_sheet() sets the flag and the list together, so at() finds an entry wherever the flag is
    // set.
    return inside() && sheet->occupied[cell()] ? sheet->things_by_cell.at(cell()) : nothing;
}

Atlas::Sheet& Atlas::add_sheet(Room room, std::vector<Entity*> things) {
    // The sheets live in a deque because spots and fresh_ keep pointers to them, which must
    // survive the adding of more.
    Sheet& sheet = sheets_.emplace_back(Sheet{.room = room, .things = std::move(things)});
    const RoomData* data = room_data(room);
    if (!data) return sheet;
    sheet.columns = data->layout.size.width / TILE;
    sheet.rows = data->layout.size.height / TILE;
    for (const TileLayer& layer : data->layout.layers) {
        // A layer the room lacks stays null, and its users test for that.
        if (layer.name == "Collision") sheet.walls = &layer;
        if (layer.name == "Water") sheet.water = &layer;
        if (layer.name == "Grass") sheet.grass = &layer;
        if (layer.name == "Areas") sheet.areas = &layer;
    }
    sheet.occupied.resize(static_cast<std::size_t>(sheet.columns) * sheet.rows);
    // Copied while no cell is marked yet, which gives the right size with every mark false.
    sheet.visited = sheet.occupied;
    for (Entity* thing : sheet.things) {
        const Box box = thing->box();
        // Leaves out what covers no ground, what was not placed with the room, and the follower.
        if (box.empty() || !as<Placed>(*thing) || as<CollFollower>(*thing)) continue;
        // The far edge counts: a box from 16 to 31 covers column 1 alone, one from 16 to 32 covers
        // columns 1 and 2.
        for (int row = static_cast<int>(box.top) / TILE; row * TILE <= box.bottom; ++row) {
            for (int column = static_cast<int>(box.left) / TILE; column * TILE <= box.right; ++column) {
                const Spot spot{&sheet, {column, row}};
                if (!spot.inside()) continue;
                sheet.occupied[spot.cell()] = true;
                sheet.things_by_cell[spot.cell()].push_back(thing);
            }
        }
    }
    return sheet;
}

Atlas::Sheet& Atlas::fresh_sheet(Room room) {
    // A reference into the map, so the assignment at the end fills the slot for later calls.
    Sheet*& sheet = fresh_[room.hash()];
    if (sheet) return *sheet;
    std::vector<Entity*> things;
    for (const Model& model : models_of(room)) {
        const bool present =
            model.placed->present.holds(story_fact) && would_stay(*model.entity) && !taken.contains(model.placed);
        // With every gate open, things that are absent now are kept too, so that they can be
        // reached.
        if (!present && gates_ != ALL_OPEN) continue;
        things.push_back(model.entity.get());
        // Only models are entered here. Looking up a live entity with at() would throw.
        placements_[model.entity.get()] = model.placed;
    }
    return *(sheet = &add_sheet(room, std::move(things)));
}

bool Atlas::blocks(const Entity& thing) const {
    if (const auto* obstacle = as<Obstacle>(thing)) {
        // An obstacle without a tool blocks for good; one with a tool blocks until the player has
        // it, or not at all with every gate open.
        return obstacle->tool() == NONE || (gates_ != ALL_OPEN && !inv_hasitem(obstacle->tool()));
    }
    // The receiving end of a pair cannot be stepped on.
    if (const auto* portal = as<FairyPortal>(thing)) return !portal->send;
    if (const auto* trigger = as<CutsceneTrigger>(thing)) {
        // One that stays is a barrier or a counter, and pushes the player off.
        const bool wanted = goal_ && goal_->thing && goal_->thing(thing);
        const bool pushes = trigger->would_fire() && !trigger->kill_after_cutscene && !ferry_of(*trigger);
        return pushes && !wanted && gates_ != ALL_OPEN;
    }
    const auto* solid = as<CollisionBase>(thing);
    if (!solid || !solid->blocks_way || as<CityDoors>(thing)) return false;
    // Pick-ups are solid, but moves() has them taken on the way. A bush still stands afterwards.
    if (as<Pickups>(thing)) return as<BerryBush>(thing) != nullptr;
    if (gates_ != ALL_OPEN) return true;

    const auto* trainer = as<Trainer>(thing);
    // With every gate open only what stands there at all times blocks: not the kinds that go away,
    // nor anything placed under a condition.
    const bool goes = as<PathBlocker>(thing) || as<RangerBlockout>(thing) || as<SlotMachineDoor>(thing) ||
                      (trainer && trainer->vanish_post_battle);
    return !goes && placements_.at(&thing)->present.unconditional();
}

std::optional<Atlas::Spot> Atlas::carried_by(const Entity& thing, Spot on) {
    // A jump within the room stays on the same sheet and its marks. Coming back to the first room
    // from another one lands on its fresh sheet, as that is a new visit.
    const auto in_room = [&](Room room) { return room == on.sheet->room ? on.sheet : &fresh_sheet(room); };
    const auto hop = [&](int right, int down) -> std::optional<Spot> {
        // Without the board the shore does not carry, and its tile is an ordinary one.
        if (gates_ != ALL_OPEN && !inv_hasitem(ITEM_SURFBOARD)) return std::nullopt;
        return Spot{on.sheet, {on.tile.column + right, on.tile.row + down}};
    };

    // Asked before the other doors, as it names its landing itself and has no partner.
    if (const auto* warp = as<CoordinatesDoor>(thing)) {
        return Spot{in_room(warp->room_to_go_to), Tile::at(warp->x_cord, warp->y_cord)};
    }
    if (const auto* door = as<DoorBase>(thing)) {
        Sheet* beyond = in_room(door->room_to_go_to);
        for (const Entity* other : beyond->things) {
            const auto* partner = as<DoorBase>(*other);
            // Doors are paired by number. A partner may be in the same room, so the door must not
            // find itself.
            if (!partner || partner == door || partner->num != door->num || as<CoordinatesDoor>(*other)) continue;
            // The offset belongs to the door gone in by, and is added to the place of the one come
            // out of.
            return Spot{beyond, Tile::at(partner->x + door->x_offset, partner->y + door->y_offset)};
        }
    }
    if (const auto* sender = as<FairyPortal>(thing)) {
        for (const Entity* other : on.sheet->things) {
            const auto* portal = as<FairyPortal>(*other);
            // Looks for the end that receives and shares the sender's value, on this sheet only.
            if (!portal || portal->send || portal->reciever != sender->reciever) continue;
            return Spot{on.sheet, Tile::at(portal->x + portal->x_offset, portal->y + portal->y_offset)};
        }
    }
    if (const auto* shore = as<SurfingTrigger>(thing)) return hop(shore->x_jump, shore->y_jump);
    if (const auto* stop = as<SurfingStop>(thing)) return hop(stop->x_jump, stop->y_jump);
    if (const auto* trigger = as<CutsceneTrigger>(thing); trigger && trigger->would_fire()) {
        if (const Ferry* ferry = ferry_of(*trigger)) {
            return Spot{in_room(ferry->room), Tile::at(ferry->landing.x, ferry->landing.y)};
        }
    }
    return std::nullopt;
}

std::vector<Atlas::Move> Atlas::moves(Spot from, Direction dir) {
    Move move{{from.sheet, from.tile.towards(dir)}};
    const Sheet& sheet = *from.sheet;
    // The bounds come first because the layers are indexed by the tile.
    if (!move.to.inside() || (sheet.walls && sheet.walls->at(move.to.tile.column, move.to.tile.row))) return {};
    if (sheet.grass && sheet.grass->at(move.to.tile.column, move.to.tile.row)) move.cost = COST_OF_GRASS;

    for (Entity* thing : move.to.things()) {
        if ((blocks(*thing) && !pushes_onward(*thing, dir)) || (as<Cliff>(*thing) && dir != DIR_DOWN)) return {};
        // Replaces the cost of grass rather than adding to it, and names the thing to be dealt
        // with before the step.
        if (as<Obstacle>(*thing) || as<Pickups>(*thing)) move = {move.to, COST_OF_A_STOP, thing};
    }
    if (std::ranges::any_of(move.to.things(), [](const Entity* thing) { return as<Cliff>(*thing); })) {
        // The step over a ledge ends one tile further on: from row 2 over a cliff on row 3 to row
        // 4. The checks below then look at the things there.
        move.to.tile = move.to.tile.towards(dir);
    }

    for (Entity* thing : move.to.things()) {
        // The goal ends the move on its own tile. A door that is the goal would otherwise carry
        // the player off, and its tile would never be a node.
        if (goal_ && goal_->thing && !talked_to(*thing) && goal_->thing(*thing)) return {move};
    }
    for (Entity* thing : move.to.things()) {
        if (const auto* pad = as<TeleportPrep>(*thing)) {
            // A pad can be lit up, or else crossed.
            const Move warp{{from.sheet, Tile::at(pad->x_cord, pad->y_cord)}, COST_OF_A_STOP, thing, true};
            // A scale of 1 either way leaves only the warp; a larger pad can also be crossed, at
            // the same cost.
            if (pad->image_xscale == 1 || pad->image_yscale == 1) return {warp};
            return {warp, {move.to, COST_OF_A_STOP}};
        }
        if (const std::optional<Spot> landing = carried_by(*thing, move.to)) {
            const Move carried{*landing, COST_OF_A_STOP, nullptr, true};
            // With every gate open the tile itself counts too, as it may not always carry.
            if (gates_ == ALL_OPEN && !as<DoorBase>(*thing)) return {carried, move};
            return {carried};
        }
        const auto* trigger = as<CutsceneTrigger>(*thing);
        // Such a trigger does not carry, so the loop goes on and a later thing on the tile still
        // may.
        if (trigger && trigger->would_fire()) move.cost = COST_OF_A_SCENE;
    }
    return {move};
}

// A tile is marked when it comes out of the queue, not when it goes in. If it is offered at cost
// 15 and later at 4, both entries wait, the 4 comes out first and the 15 is dropped.
int Atlas::search(const std::vector<Spot>& starts, const std::function<bool(int node)>& found) {
    using Entry = std::pair<int, int>;  // the cost so far, and the node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    const auto reach = [&](Node node, int cost) {
        const Spot& spot = node.move.to;
        if (!spot.inside() || spot.sheet->visited[spot.cell()]) return;
        // The queue holds indices, as nodes_ moves its elements when it grows. Between equal costs
        // the node found first comes out first.
        frontier.emplace(cost, static_cast<int>(nodes_.size()));
        nodes_.push_back(node);
    };
    for (const Spot& start : starts) reach({{start}}, 0);

    while (!frontier.empty()) {
        const auto [cost, node] = frontier.top();
        frontier.pop();
        // A copy, because reach() below adds to nodes_ and would leave a reference dangling.
        const Spot spot = nodes_[node].move.to;
        if (spot.sheet->visited[spot.cell()]) continue;
        spot.sheet->visited[spot.cell()] = true;
        if (found(node)) return node;
        for (Direction dir : DIRECTIONS) {
            for (const Move& move : moves(spot, dir)) reach({move, node, dir}, cost + move.cost);
        }
    }
    return NONE;
}

// Walks from the end to the start, whose node has no parent and gives no step. For the steps A, B
// through a door, C and D, it collects D and C, drops them on meeting B, then takes B and A. The
// way is A, B and does not arrive.
Way Atlas::trace_back(int node) const {
    Way way{.arrives = true};
    for (; nodes_[node].parent != NONE; node = nodes_[node].parent) {
        const Node& link = nodes_[node];
        // All that follows a door or a warp is planned again on its far side.
        if (link.move.carried) way = {};
        way.steps.push_back({link.dir, link.move.deal_with});
    }
    std::ranges::reverse(way.steps);
    return way;
}

std::optional<Way> Atlas::way_to(const Goal& goal) {
    // Only the address is kept, so the goal must last as long as the search.
    goal_ = &goal;
    // Comes before the search, as the fresh sheets leave out what is listed as taken.
    note_taken_pickups();
    const Player& player = *first<Player>();
    const Spot start{&add_sheet(current_room(), all_even_asleep<Entity>()), Tile::at(player.x, player.y)};

    // Set by the test below as it accepts a tile. The search stops there, so it belongs to the end
    // node.
    std::optional<Direction> face;
    const auto holds_goal = [&](Spot spot, bool to_be_faced) {
        return std::ranges::any_of(
            spot.things(), [&](const Entity* thing) { return talked_to(*thing) == to_be_faced && goal.thing(*thing); });
    };
    const int end = search({start}, [&](int node) {
        const Spot spot = nodes_[node].move.to;
        const auto [column, row] = spot.tile;
        if (goal.grass) {
            const Sheet& sheet = *spot.sheet;
            // Node 0 is the start. Leaving it out makes a player who already stands in grass get
            // the next tile of it.
            return node != 0 && sheet.grass && sheet.areas && sheet.grass->at(column, row) && spot.things().empty() &&
                   goal.grass(sheet.areas->at(column, row));
        }
        for (Direction dir : DIRECTIONS) {
            if (!face && holds_goal({spot.sheet, spot.tile.towards(dir)}, true)) face = dir;
        }
        return face || holds_goal(spot, false);
    });
    // The search has run dry: nothing that suits can be reached now.
    if (end == NONE) return std::nullopt;
    Way way = trace_back(end);
    // If the way is cut short at a door, the facing belongs to the far side and is left out.
    if (way.arrives) way.face = face;
    return way;
}

std::vector<const placed_instance*> Atlas::within_reach(const std::vector<Place>& starts) {
    std::vector<Spot> spots;
    for (const Place& start : starts) spots.push_back({&fresh_sheet(start.room), start.tile});
    std::set<const placed_instance*> reached;
    // The test always says no, so the search goes on until it has been everywhere. No goal is set,
    // so no move ends early for one.
    search(spots, [&](int node) {
        const Spot spot = nodes_[node].move.to;
        for (const Entity* thing : spot.things()) reached.insert(placements_.at(thing));
        for (Direction dir : DIRECTIONS) {
            for (const Entity* thing : Spot{spot.sheet, spot.tile.towards(dir)}.things()) {
                // A door carries the player off, so its own tile is not visited. It counts because
                // a move towards it exists; a thing to talk to counts even if it blocks.
                if (talked_to(*thing) || !moves(spot, dir).empty()) reached.insert(placements_.at(thing));
            }
        }
        return false;
    });
    return {reached.begin(), reached.end()};
}

std::vector<Place> Atlas::cut_ways() const {
    std::vector<Place> cuts;
    for (const Sheet& sheet : sheets_) {
        const auto fresh = fresh_.find(sheet.room.hash());
        // Only fresh sheets are judged, and only those with walls.
        if (!sheet.walls || fresh == fresh_.end() || fresh->second != &sheet) continue;
        const auto cell = [&](Tile tile) { return static_cast<std::size_t>(tile.row) * sheet.columns + tile.column; };
        // Bare ground: what stands on a tile that nobody gets to is out of reach of its own accord.
        const auto bare = [&](Tile tile) {
            const bool inside =
                tile.column >= 0 && tile.column < sheet.columns && tile.row >= 0 && tile.row < sheet.rows;
            return inside && !sheet.walls->at(tile.column, tile.row) &&
                   !(sheet.water && sheet.water->at(tile.column, tile.row)) && !sheet.occupied[cell(tile)];
        };
        for (int row = 0; row < sheet.rows; ++row) {
            for (int column = 0; column < sheet.columns; ++column) {
                if (sheet.walls->at(column, row) != KEPT_CLEAR) continue;
                const Tile kept{column, row};
                bool trodden = false, untrodden = false;
                for (Direction dir : DIRECTIONS) {
                    const Tile beside = kept.towards(dir);
                    // Picks the flag to set: one for ground the search stood on, the other for
                    // ground it did not.
                    if (bare(beside)) (sheet.visited[cell(beside)] ? trodden : untrodden) = true;
                }
                // Visited ground on one side and unvisited on another makes a cut. Ground that is
                // all visited or all unvisited does not.
                if (trodden && untrodden) cuts.push_back({sheet.room, kept});
            }
        }
    }
    return cuts;
}

}  // namespace vorlani
