// A drawing made of coloured body parts, read from SVG.
#pragma once

#include "bake/art/colour.h"
#include "bake/art/geometry.h"
#include "bake/art/xml.h"

namespace vorlani::bake {

/// How a part meets what lies behind it; docs/art.md describes each.
enum class Role { SOLID, JOIN, MARK, FLAT, GLOW, SHADE, LIGHT, CUT };

struct Part {
    Shape shape;
    bool even_odd = false;
    Rgba colour;
    Role role = Role::SOLID;
    bool eye = false;
    bool keeps_colour = false;     // the same in every colour variant
    bool detail = false;           // left out of a creature's icon
    std::vector<std::string> ids;  // its own and those of the groups round it

    bool adds_area() const {
        return role == Role::SOLID || role == Role::JOIN || role == Role::FLAT || role == Role::GLOW;
    }
};

struct Figure {
    Bounds view;
    bool outlined = true;
    std::vector<Part> parts;  // back to front
};

Figure read_figure(const Element& svg, const Path& file, const Palette& palette);

}  // namespace vorlani::bake
