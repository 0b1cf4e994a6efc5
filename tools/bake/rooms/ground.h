// Paints the ground: surfaces, and the shores, verges, cliffs and walls where they meet.
#pragma once

#include "bake/rooms/plan.h"

namespace vorlani::bake {

/// A tile and its eight neighbours, row by row: all that decides how its ground looks.
struct Patch {
    std::array<Surface, 9> surfaces;
    std::array<const Theme*, 9> themes;
    /// Which quarter of a texture two tiles across and two down it shows.
    Spot quarter;

    Patch(const Grid<Cell>& cells, Spot spot);
    Surface at(Spot step) const { return surfaces[(step.y + 1) * 3 + step.x + 1]; }
    bool moves() const;
    auto operator<=>(const Patch&) const = default;
};

/// Paints each look of a prop once.
class Pictures {
public:
    explicit Pictures(const Library& library) : library_(library) {}

    const Image& of(const PropLook& look, int frame);
    const Image& texture(const char* name, const Theme* theme, int frame);

private:
    const Library& library_;
    std::map<std::pair<PropLook, int>, Image> painted_;
    std::map<std::tuple<const char*, const Theme*, int>, const Image*> textures_;
};

Image paint_ground(Pictures& pictures, const Patch& patch, int frame);

}  // namespace vorlani::bake
