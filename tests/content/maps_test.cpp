/*
 * Checks that the maps can be played: that places are clear, that things and areas can be reached,
 * and that the areas on the maps agree with the area table. Fixed positions come from places.txt
 * through read_listing, and walls, water, grass and areas are read from the tile layers through
 * tile_at. The fixture's helpers combine tiles with placements and gates, since a thing matters
 * only in games where it is present. Positions are in pixels unless a Tile is named.
 */
#include <cmath>
#include <cstdio>
#include <map>

#include "bake/rooms/layout.h"
#include "content/content_fixture.h"
#include "content/listing.h"
#include "data/areas.h"
#include "foundation/rooms.h"
#include "foundation/tiles.h"
#include "overworld/doors.h"
#include "overworld/pickups.h"
#include "play/atlas.h"
#include "play/reach.h"
#include "scenes/trigger.h"
#include "support/folders.h"

namespace vorlani {
namespace {

constexpr int NEARBY = 5 * TILE;

Point position_of(const Placement& it) { return {it.placed->x, it.placed->y}; }

class ContentMaps : public ContentFixture {
public:
    /// Why the player cannot be put down there while the gate holds, if that is so.
    std::optional<std::string> obstruction(Room room, Point spot, const Gate& gate) const {
        // The wall is tested first, because it stands whatever the gate says.
        if (tile_at(room, LAYER_COLLISION, spot)) return "is inside a wall";
        for (const Placement& it : placements) {
            if (it.room != room || !it.covers(spot) || !it.gate.overlaps(gate)) continue;
            // Passable things do not obstruct, and neither do the CityDoors as solid bodies. A
            // door or a trigger with the word "any" does, though it may block nothing, since the
            // player would be put down on top of it.
            const bool solid = it.as<CollisionBase>() && it.as<CollisionBase>()->blocks_way && !it.as<CityDoors>();
            if (solid || it.as<DoorBase>() || it.words.contains("any"))
                return fmt::format("is taken by the {} of {}", it.placed->kind, it.place());
        }
        return std::nullopt;
    }

    bool leads_home(Room room, Point spot) const {
        // Character 0 stands for home and must be among the placements, as the result is used
        // without a test.
        const auto mom = std::ranges::find_if(placements, [](auto& it) { return it.answers_to("character", "0", {}); });
        const auto reached = Atlas(Atlas::ALL_OPEN).within_reach({{room, Tile::at(spot.x, spot.y)}});
        // The search needs the reached things in ascending order of their pointers.
        return std::ranges::binary_search(reached, mom->placed);
    }

    bool holds(const Listed& row, Point spot) const {
        return std::ranges::any_of(placements, [&](const Placement& it) {
            // A square, not a circle: five tiles off on both axes still counts as near.
            const bool near = std::abs(it.placed->x - spot.x) <= NEARBY && std::abs(it.placed->y - spot.y) <= NEARBY;
            return it.room == row.room && (it.covers(spot) || (row.kind == "near" && near)) &&
                   it.answers_to(row.words.at(0), row.words.at(1), std::span(row.words).subspan(2)) &&
                   row.gate.implies(it.gate);
        });
    }

    /// Each area that can be walked or surfed into from a door or a hop, and whether wild ground can be in it.
    std::map<int, bool> open_areas() const {
        std::map<int, bool> areas;
        // Shared by all starts, so ground already walked from one door is not walked again from
        // the next.
        std::set<std::tuple<std::uint64_t, double, double>> seen;
        for (const Placement& start : placements) {
            if (!start.as<DoorBase>() && !start.as<CutsceneTrigger>() && !start.placed->kind.starts_with("Surfing"))
                continue;
            const Size size = room_data(start.room)->layout.size;
            // The vector serves as a stack of points still to visit. The walk stays in the room of
            // its start, and heeds walls but not props, water or gates.
            for (std::vector<Point> edge{position_of(start)}; !edge.empty();) {
                const auto [x, y] = edge.back();
                edge.pop_back();
                const bool inside = x >= 0 && y >= 0 && x < size.width && y < size.height;
                // The bounds come first, so that no tile is looked up outside the room.
                if (!inside || tile_at(start.room, LAYER_COLLISION, {x, y})) continue;
                if (!seen.emplace(start.room.hash(), x, y).second) continue;
                // A new area starts as false, and one grass tile turns it true for good, in
                // whatever room it lies.
                areas[tile_at(start.room, LAYER_AREAS, {x, y})] |= tile_at(start.room, LAYER_GRASS, {x, y}) != 0;
                edge.insert(edge.end(), {{x - TILE, y}, {x + TILE, y}, {x, y - TILE}, {x, y + TILE}});
            }
        }
        return areas;
    }
};

TEST_F(ContentMaps, DoorsHavePartnersAndNothingStandsOrLandsInAWall) {
    const std::filesystem::path content = source_folder() / "content";
    const bake::Library library(content);
    for (const bake::RoomPlan& room : bake::read_rooms(library, content)) {
        for (const std::string& fault : bake::find_faults(room, bake::lay_out(library, room)))
            faults.add(room.name, "{}", fault);
    }

    std::set<std::tuple<std::uint64_t, double, double>> pickups;
    // Gates are left out of the comparison: two pick-ups on one tile are a fault even if they are
    // not there at the same time.
    for (const Placement& it : placements) {
        // The position is all that a save knows a pick-up by.
        if (it.as<Pickups>() && !pickups.emplace(it.room.hash(), it.placed->x, it.placed->y).second)
            faults.add(it.place(), "another pick-up lies on this tile");
        const auto* portal = it.as<FairyPortal>();
        // A battle and a warp would both start with the same step.
        if ((portal || it.as<DoorBase>() || it.as<TeleportPrep>()) && tile_at(it.room, LAYER_GRASS, position_of(it)))
            faults.add(it.place(), "the {} lies on wild ground", it.placed->kind);
        // A portal that does not send is where the player arrives, at an offset from it. The
        // landing has to be clear in the games where the portal exists.
        if (portal && !portal->send) {
            const Point landing{it.placed->x + portal->x_offset, it.placed->y + portal->y_offset};
            if (const auto why = obstruction(it.room, landing, it.gate)) faults.add(it.place(), "the landing {}", *why);
        }
    }
}

TEST_F(ContentMaps, FitThePositionsThatScenesUse) {
    for (const Listed& row : read_listing("places.txt")) {
        Point spot;
        std::sscanf(row.subject.c_str(), "%lf,%lf", &spot.x, &spot.y);
        const auto complain = [&](std::string_view what) {
            faults.add(row.place, "@{} of {} {}", row.subject, row.room.name(), what);
        };
        // The branches run from kind to kind, and a row gets its first complaint only. "at" and
        // "near" ask for a thing, "floor" for a tile without a wall, and other kinds for a spot
        // where the player can be put down.
        if (row.kind == "at" || row.kind == "near") {
            if (!holds(row, spot)) complain(fmt::format("lacks its {}{}", fmt::join(row.words, " "), row.condition));
        } else if (row.kind == "floor") {
            if (tile_at(row.room, LAYER_COLLISION, spot)) complain("is inside a wall");
        } else if (const auto why = obstruction(row.room, spot, row.gate)) {
            // The two sides must agree: "afloat" on land gives false against true, and another
            // kind on water gives true against false.
            complain(*why);
        } else if ((tile_at(row.room, LAYER_WATER, spot) != 0) != (row.kind == "afloat")) {
            complain("is on the wrong side of the shore");
        } else if (!leads_home(row.room, spot)) {
            complain("has no way home");
        }
    }
}

TEST_F(ContentMaps, EveryDoorPickUpTalkerAndTriggerCanBeReached) {
    const OutOfReach missed = out_of_reach();
    for (const placed_instance* thing : missed.things)
        faults.add("content/maps/" + thing->source, "the {} at @{},{} is out of reach", thing->kind, thing->x,
                   thing->y);
    for (const Place& cut : missed.cuts) {
        faults.add(fmt::format("content/maps/{}", cut.room.name()),
                   "@{},{} is kept clear behind a prop, and cuts off the open ground beyond it", cut.tile.column * TILE,
                   cut.tile.row * TILE);
    }
}

TEST_F(ContentMaps, EveryAreaCanBeEnteredAndItsWildCreaturesHaveGround) {
    const std::map<int, bool> areas = open_areas();
    for (const area_entry& area : area_table()) {
        const bool wild = area.wild[0].weight > 0;
        const std::string what = fmt::format("area {} \"{}\"", area.id, area.name);
        if (!areas.contains(area.id)) {
            // An area without a name or wild creatures may be missing from the maps.
            if (wild || !area.name.empty()) faults.add("src/data/area_table.cpp", "{} is nowhere to be entered", what);
        } else if (wild && !areas.at(area.id)) {
            faults.add("src/data/area_table.cpp", "{} has wild creatures, but no wild ground", what);
        }
    }
    for (const auto& [id, has_grass] : areas) {
        // 0 is also what tile_at gives where a room has no layer of areas, so it needs no entry.
        if (id != 0 && !find_area(id)) faults.add("content/maps", "area {} is not in the table", id);
    }
}

}  // namespace
}  // namespace vorlani
