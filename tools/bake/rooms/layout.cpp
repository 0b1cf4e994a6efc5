#include "bake/rooms/layout.h"

#include <algorithm>
#include <ranges>

#include "bake/rooms/instances.h"
#include "bake/rooms/prop_painter.h"
#include "bake/rooms/terrain.h"
#include "rooms/room_data.h"

namespace vorlani::bake {
namespace {

enum Salt { SALT_VARIANT, SALT_MOSS, SALT_DETAIL, SALT_DRIFT_X, SALT_DRIFT_Y };

constexpr Spot TREE_SIZE{2, 2};
/// A battle on the map takes up a row of tiles, from one left of its anchor to two right of it.
constexpr int BATTLE_ROW = 4;
constexpr Spot BATTLE_DISTRICT{10, 8};
/// Signs, counters and machines that are used from the tile beside them.
const std::set<std::string> ANSWERING_KINDS = {"ObjectDialogue", "OpenPc",        "OpenShop",
                                               "OpenFlight",     "TradeTerminal", "BattleTerminal"};

bool all_of(Block block, const auto& holds) {
    for (Spot spot : block) {
        if (!holds(spot)) return false;
    }
    return true;
}

class Builder {
public:
    Builder(const Library& library, const RoomPlan& plan)
        : library_(library),
          plan_(plan),
          layout_{plan.cells, plan.props, plan.instances},
          cells_(layout_.cells),
          bounds_(cells_.bounds()),
          taken_(bounds_.size()) {}

    Layout build() {
        for (const PlacedProp& prop : plan_.props) {
            for (Spot spot : prop.footprint()) {
                taken_[spot] = true;
                cells_[spot].wild = false;
            }
        }
        turn_edges_to_faces();
        add_covers();
        derive_logic();
        plant(Surface::Thicket, "tree", "sapling");
        plant(Surface::Rock, "peak", "");
        add_details();
        add_battle_anchors();
        put_in_order();
        return std::move(layout_);
    }

private:
    /// The two rows of a wall or a rock that stand over open ground are the side one sees.
    void turn_edges_to_faces() {
        for (Spot spot : bounds_) {
            const Surface surface = cells_[spot].surface;
            if (surface != Surface::Rock && surface != Surface::Wall) continue;
            const auto open = [&](int rows) {
                const Surface below = plan_.cells.nearest(spot + SOUTH * rows).surface;
                return !is_rock(below) && !is_wall(below);
            };
            if (open(1) || open(2))
                cells_[spot].surface = surface == Surface::Rock ? Surface::RockFace : Surface::WallFace;
        }
    }

    PlacedProp& add(const std::string& name, Spot corner, const Theme* theme) {
        const Prop*& prop = known_props_[{theme, name}];
        if (!prop) prop = &library_.prop(name, *theme);
        const int variant = roll(corner, SALT_VARIANT, PROP_VARIANTS);
        return layout_.props.emplace_back(PlacedProp{{prop, theme, prop->size, 0, variant}, corner});
    }

    void add_instance(const std::string& kind, Spot tile) {
        layout_.instances.push_back({.kind = kind, .position = tile * TILE, .source = {plan_.files[0].string(), 1}});
    }

    void add_covers() {
        for (Spot spot : bounds_) {
            const Cell& cell = cells_[spot];
            if (cell.wild) add(is_water(cell.surface) ? "waterweed" : "tuft", spot, cell.theme);
            if (!cell.cover) continue;
            PropLook& look = add(cover_prop(cell.cover), spot, cell.theme).look;
            for (size_t side = 0; side < SIDES.size() && look.prop->joins; ++side) {
                look.joined[side] = cells_.nearest(spot + SIDES[side]).cover == cell.cover;
            }
            if (cell.cover == LEDGE) add_instance("Cliff", spot);
        }
    }

    void derive_logic() {
        layout_.collision = layout_.hovercraft = layout_.water = layout_.grass = layout_.areas = Layer(bounds_.size());
        for (Spot spot : bounds_) {
            const Cell& cell = cells_[spot];
            const auto dry = [&](Spot step) {
                const Surface beside = cells_.nearest(spot + step).surface;
                return !is_water(beside) && !is_solid(beside);
            };
            // The rim of the water is a wall, which surfers hop over.
            const bool rim = is_water(cell.surface) && std::ranges::any_of(SIDES, dry);
            layout_.hovercraft[spot] = is_solid(cell.surface) || cell.fenced;
            layout_.collision[spot] = layout_.hovercraft[spot] || rim;
            layout_.water[spot] = is_water(cell.surface) && !is_solid(cell.surface);
            layout_.areas[spot] = cell.area;
            if (cell.wild) {
                layout_.grass[spot] =
                    1 + std::stoi(cell.theme->resolve(is_water(cell.surface) ? "weed_row" : "tuft_row"));
            }
        }
        for (const PlacedProp& placed : layout_.props) block_footprint(placed);
        // Told apart from walls, for the test that no way through the world is cut.
        const Layer walls = layout_.collision;
        for (const PlacedProp& placed : layout_.props) block_behind(placed);
        for (Spot spot : bounds_) {
            if (layout_.collision[spot] && !walls[spot]) layout_.collision[spot] = KEPT_CLEAR;
        }
    }

    /// Behind something that rises over most of a figure's body in the tile above it, whoever stood there would be
    /// hidden but for the head, and a follower would seem to sit on top of it. So nobody stands there, or where that
    /// tile has to stay open, a prop a tile wide gives way there and is drawn under the figure.
    void block_behind(const PlacedProp& placed) {
        const Prop& prop = *placed.look.prop;
        if (prop.walkable || prop.flat || prop.hung || prop.arch) return;
        for (int column = 0; column < placed.look.size.x; ++column) {
            const Spot behind = placed.corner + Spot{column, -1};
            if (!bounds_.contains(behind) || layout_.collision[behind] || !hides_a_figure(placed.look, column))
                continue;
            if (must_stay_open(behind)) {
                // Someone walking behind a building or a shelf is out of sight, as anyone would expect; drawn over
                // it, they would stand on its roof.
                if (placed.look.size.x == 1) layout_.under_figures.emplace(placed.corner, behind);
            } else {
                layout_.collision[behind] = true;
            }
        }
    }

    /// When a way leads only through the tile, something was placed on it, a door sets the player down there or is
    /// entered from there, or a thing is talked to from there.
    bool must_stay_open(Spot spot) const {
        const auto needs = [&](const Instance& instance) {
            const Spot tile = instance.tile();
            const bool beside = std::abs(tile.x - spot.x) + std::abs(tile.y - spot.y) == 1;
            const bool door = instance.kind.find("Door") != std::string::npos || instance.kind == "TeleportPrep";
            return Block(tile, instance.scale).contains(spot) || (door && tile + instance.way_out == spot) ||
                   (beside && (door || ANSWERING_KINDS.contains(instance.kind)));
        };
        return std::ranges::any_of(layout_.instances, needs) || !closes_no_way(spot);
    }

    /// Whether the open tiles round this one still meet each other without it. Beyond the map's edge, and on water, no
    /// one walks.
    bool closes_no_way(Spot spot) const {
        constexpr std::array<Spot, 8> RING{Spot{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        const auto open = [&](int index) {
            const Spot around = spot + RING[index % 8];
            return bounds_.contains(around) && !layout_.collision[around] && !layout_.water[around];
        };
        // The runs of open tiles along the ring, and how many of them touch the tile by a side.
        int runs_with_a_side = 0;
        for (int index = 0; index < 8; ++index) {
            if (!open(index) || open(index + 7)) continue;
            bool side = false;
            for (int along = index; open(along) && along < index + 8; ++along) side |= along % 2 == 0;
            runs_with_a_side += side;
        }
        const bool ring_all_open = std::ranges::all_of(std::views::iota(0, 8), open);
        return ring_all_open || runs_with_a_side <= 1;
    }

    /// Whether the column of the prop covers more than half the body of a figure in the tile above it. A figure
    /// is drawn 6 pixels above its tile, and its head fills the top of the tile. Behind a thing wider than a tile,
    /// as behind a tree, the body may go out of sight as long as the face shows; a narrow one that covers the body
    /// looks as if the figure sat on it.
    bool hides_a_figure(const PropLook& look, int column) {
        const auto [found, fresh] = hiding_.try_emplace({look, column});
        if (!fresh) return found->second;
        constexpr int LEFT = 4, WIDTH = 8, FACE_TOP = 2, SHOULDERS = 9;
        const Image picture = paint_prop(library_, look, 0);
        const auto covered = [&](int top, int bottom) {
            int count = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = LEFT; x < LEFT + WIDTH; ++x) {
                    count += picture.at((MARGIN_SIDE + column) * TILE + x, (MARGIN_ABOVE - 1) * TILE + y).a != 0;
                }
            }
            return 2 * count > WIDTH * (bottom - top);
        };
        return found->second = covered(SHOULDERS, TILE) && (look.size.x == 1 || covered(FACE_TOP, SHOULDERS));
    }

    void block_footprint(const PlacedProp& placed) {
        const Prop& prop = *placed.look.prop;
        const Block footprint = placed.footprint();
        for (Spot spot : prop.walkable ? Block() : footprint) {
            if (prop.arch && spot.x > footprint.x && spot.x < footprint.x + footprint.w - 1) continue;
            layout_.collision[spot] = true;
            layout_.hovercraft[spot] |= prop.tall;
        }
        if (placed.door_open) layout_.collision[placed.door()] = false;
    }

    /// Woods of two themes mingle instead of meeting in a straight line.
    const Theme* drifted_theme(Spot spot) const {
        const Cell& other =
            cells_.nearest(spot + Spot{roll(spot, SALT_DRIFT_X, 5) - 2, roll(spot, SALT_DRIFT_Y, 5) - 2});
        return other.surface == cells_[spot].surface ? other.theme : cells_[spot].theme;
    }

    /// Covers a surface with big props in staggered rows, then wherever one still fits, then with small ones.
    void plant(Surface surface, const std::string& big, const std::string& small) {
        Grid<uint8_t> covered(bounds_.size());
        const auto suits = [&](Spot spot) { return cells_.nearest(spot).surface == surface && !taken_.nearest(spot); };
        const auto try_big = [&](Spot corner) {
            const Block block(corner, TREE_SIZE);
            if (!all_of(block, suits)) return false;
            const Block inside = block.clipped(bounds_);
            add(big, corner, drifted_theme(inside.corner()));
            for (Spot spot : inside) covered[spot] = true;
            return true;
        };
        for (int y = 0; y < bounds_.h; y += TREE_SIZE.y) {
            for (int x = -(y / TREE_SIZE.y % 2); x < bounds_.w; x += TREE_SIZE.x) try_big({x, y});
        }
        for (Spot spot : small.empty() ? Block() : bounds_) {
            if (covered[spot] || !suits(spot)) continue;
            const bool planted =
                try_big(spot) || try_big(spot + WEST) || try_big(spot + NORTH) || try_big(spot + NORTH + WEST);
            if (!planted) add(small, spot, cells_[spot].theme);
        }
    }

    /// Darker patches, blades and pebbles, so that no stretch of ground is bare.
    void add_details() {
        for (Spot spot : bounds_) {
            Cell& cell = cells_[spot];
            if (cell.surface != Surface::Ground) continue;
            if (hills(spot, SALT_MOSS, 3) * 100 < std::stoi(cell.theme->resolve("mossy"))) cell.surface = Surface::Moss;
            if (!taken_[spot] && !cell.cover && roll(spot, SALT_DETAIL, 9) == 0) add("detail", spot, cell.theme);
        }
    }

    void add_battle_anchors() {
        Grid<uint8_t> occupied(bounds_.size());
        std::map<Spot, Spot> fights;  // one for each district
        const auto note_fight = [&](Spot spot) {
            fights.try_emplace({spot.x / BATTLE_DISTRICT.x, spot.y / BATTLE_DISTRICT.y}, spot);
        };
        for (const Instance& instance : layout_.instances) {
            for (Spot spot : Block(instance.tile(), instance.scale).clipped(bounds_)) occupied[spot] = true;
            if (instance.kind == "Trainer" || instance.kind == "Fishing") note_fight(instance.tile());
        }
        for (Spot spot : bounds_) {
            if (layout_.grass[spot] && !layout_.collision[spot]) note_fight(spot);
        }
        const auto free = [&](Spot spot) {
            return bounds_.contains(spot) && !layout_.collision[spot] && !occupied[spot];
        };
        for (const auto& [district, fight] : fights) {
            std::optional<std::pair<int, Spot>> best;
            for (Spot start : Block(fight, {1, 1}).grown(BATTLE_DISTRICT.y)) {
                const std::pair choice{std::abs(start.x + 1 - fight.x) + std::abs(start.y - fight.y), start};
                if (all_of({start, {BATTLE_ROW, 1}}, free)) best = std::min(best.value_or(choice), choice);
            }
            if (best) add_instance("WorldBattlePoints", best->second + EAST);
        }
    }

    void put_in_order() {
        std::ranges::stable_sort(layout_.props, {}, [](const PlacedProp& placed) {
            const Prop& prop = *placed.look.prop;
            return prop.flat ? -1 : placed.corner.y + placed.look.size.y;
        });
        std::erase_if(layout_.instances, lacks_partner);
        const auto is_player = [](const Instance& instance) {
            return instance.kind == "Player" || instance.kind == "Maiko";
        };
        if (std::ranges::none_of(layout_.instances, is_player)) add_instance("Player", {});
        // Set-up functions write story state that other instances' conditions read.
        std::ranges::stable_sort(layout_.instances, {}, [&](const Instance& instance) {
            return std::pair(!is_player(instance), instance.setup.empty());
        });
    }

    const Library& library_;
    const RoomPlan& plan_;
    Layout layout_;
    Grid<Cell>& cells_;
    Block bounds_;
    /// Under a prop that a map placed.
    Grid<uint8_t> taken_;
    std::map<std::pair<const Theme*, std::string>, const Prop*> known_props_;
    std::map<std::pair<PropLook, int>, bool> hiding_;
};

const std::set<std::string> STANDING_KINDS = {"Npc",  "Character", "Trainer",        "Pickups",     "BerryBush",
                                              "Door", "Maiko",     "SurfingTrigger", "SurfingStop", "CoordinatesDoor"};

std::optional<std::string> fault_of(const Instance& instance, const Layout& layout) {
    const auto blocked = [&](Spot spot) { return layout.collision.nearest(spot) != 0; };
    const auto wet = [&](Spot spot) { return is_water(layout.cells.nearest(spot).surface); };
    const Spot tile = instance.tile();
    if (lacks_partner(instance)) return fmt::format("the door '{}' has no partner", instance.link);
    if (STANDING_KINDS.contains(instance.kind) && blocked(tile))
        return fmt::format("this {} is inside a wall", instance.kind);
    if (instance.kind == "Door" && blocked(tile + instance.way_out))
        return "whoever comes out of this door lands in a wall";
    if (instance.kind == "Cliff" && blocked(tile + SOUTH))
        return fmt::format("the ledge at @{},{} drops into a wall", instance.position.x, instance.position.y);
    if (instance.kind != "SurfingTrigger" && instance.kind != "SurfingStop") return std::nullopt;

    Spot landing = tile;
    for (const auto& [variable, value] : instance.overrides) {
        if (variable.ends_with("_jump")) landing = tile + (variable[0] == 'x' ? EAST : SOUTH) * std::stoi(value);
    }
    if (blocked(landing) || wet(landing) != (instance.kind == "SurfingTrigger"))
        return "this hop lands in a wall or on the wrong side of the shore";
    const auto hops_back = [&](const Instance& other) {
        return other.kind.starts_with("Surfing") && other.tile() == landing;
    };
    if (std::ranges::any_of(layout.instances, hops_back)) return "this hop lands on another";
    return std::nullopt;
}

}  // namespace

Layout lay_out(const Library& library, const RoomPlan& plan) { return Builder(library, plan).build(); }

std::vector<std::string> find_faults(const RoomPlan& plan, const Layout& layout) {
    std::vector<Instance> instances = layout.instances;
    std::ranges::copy_if(plan.instances, std::back_inserter(instances), lacks_partner);
    std::vector<std::string> faults;
    for (const Instance& instance : instances) {
        const auto fault = fault_of(instance, layout);
        if (!fault) continue;
        const auto map =
            std::ranges::find_if(plan.maps, [&](const MapPart& part) { return part.block.contains(instance.tile()); });
        const Line& source = instance.kind == "Cliff" && map != plan.maps.end() ? map->source : instance.source;
        faults.push_back(fmt::format("{}:{}: {}", source.file, source.number, *fault));
    }
    return faults;
}

}  // namespace vorlani::bake
