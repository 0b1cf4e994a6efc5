/*
 * Gives the signs of a map their meaning and works out the terrain beneath tiles whose own is
 * unknown. The two tables serve both the test for a sign and its use on a cell; the guess then
 * takes terrain from neighbouring cells, so these must already hold their surfaces.
 */
#include "bake/rooms/terrain.h"

namespace vorlani::bake {
namespace {

struct Terrain {
    Surface surface;
    bool wild = false;

    auto operator<=>(const Terrain&) const = default;
};

constexpr char BULK = '#', FENCED = 'x';

const std::map<char, Terrain> TERRAINS = {
    {'.', {Surface::Ground}}, {',', {Surface::Moss, true}},  {'\'', {Surface::Moss}},     {';', {Surface::Sand}},
    {':', {Surface::Path}},   {'i', {Surface::Ice}},         {'_', {Surface::Paving}},    {'r', {Surface::Carpet}},
    {'~', {Surface::Water}},  {'w', {Surface::Water, true}}, {'d', {Surface::DeepWater}}, {'%', {Surface::Lava}},
    {'?', {Surface::Pit}},    {'=', {Surface::Deck}},        {'/', {Surface::Stairs}},    {'&', {Surface::Thicket}},
    {'^', {Surface::Rock}},   {'+', {Surface::Wall}},
};

const std::map<char, const char*> COVERS = {
    {'t', "sapling"}, {'b', "bush"},  {'o', "boulder"}, {'*', "flowers"},
    {'f', "fence"},   {'h', "hedge"}, {'!', "lamp"},    {LEDGE, "ledge"},
};

std::optional<Terrain> likeliest_terrain(const Grid<Cell>& cells, Spot spot, const std::set<Spot>& hidden) {
    std::map<Terrain, int> votes;
    for (Spot side : SIDES) {
        const Cell& neighbour = cells.nearest(spot + side);
        const bool known = cells.bounds().contains(spot + side) && !hidden.contains(spot + side);
        if (known && !is_solid(neighbour.surface) && neighbour.surface != Surface::Stairs) {
            ++votes[{neighbour.surface, neighbour.wild}];
        }
    }
    if (votes.empty()) return std::nullopt;
    // In a tie people stand on the road, fences beside it, and nothing in the water.
    const auto standing = [&](const std::pair<const Terrain, int>& vote) {
        const int rank = static_cast<int>(vote.first.surface);
        // With one vote each for Moss and Path, an empty cell becomes Path, which comes later in
        // Surface, and a cell with a cover becomes Moss.
        return std::tuple(vote.second, !is_water(vote.first.surface), cells[spot].cover ? -rank : rank);
    };
    return std::ranges::max_element(votes, {}, standing)->first;
}

}  // namespace

bool is_terrain_sign(char sign) {
    return TERRAINS.contains(sign) || sign == BULK || sign == FENCED || cover_prop(sign);
}

const char* cover_prop(char sign) { return COVERS.contains(sign) ? COVERS.at(sign) : nullptr; }

void apply_sign(Cell& cell, char sign) {
    // Replaced first, so that the checks below see the sign the theme stands for. The cell needs
    // its theme by now.
    if (sign == BULK) sign = cell.theme->resolve("bulk")[0];
    cell.fenced = sign == FENCED;
    cell.cover = cover_prop(sign) ? sign : 0;
    cell.wild = false;
    if (TERRAINS.contains(sign)) {
        cell.surface = TERRAINS.at(sign).surface;
        cell.wild = TERRAINS.at(sign).wild;
    } else if (is_solid(cell.surface) && !is_water(cell.surface)) {
        // A cover or fence can't stand in solid matter; water and open surfaces stay as they were.
        cell.surface = Surface::Ground;
    }
}

// Works inwards in rounds. Each round decides from the cells as they were before it, so the order
// within the set doesn't matter: of three hidden cells in a row beside a path, one is settled per
// round.
void guess_hidden_terrain(Grid<Cell>& cells, std::set<Spot> hidden) {
    while (!hidden.empty()) {
        std::map<Spot, Terrain> found;
        for (Spot spot : hidden) {
            if (const auto terrain = likeliest_terrain(cells, spot, hidden)) found[spot] = *terrain;
        }
        // When no neighbour helps, one cell is made Ground. This starts the next round off and
        // makes sure that the loop ends.
        if (found.empty()) found[*hidden.begin()] = {Surface::Ground};
        for (const auto& [spot, terrain] : found) {
            cells[spot].surface = terrain.surface;
            cells[spot].wild = terrain.wild && !cells[spot].cover;
            hidden.erase(spot);
        }
    }
}

}  // namespace vorlani::bake
