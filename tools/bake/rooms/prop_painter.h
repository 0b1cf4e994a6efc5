// Turns a prop's strokes into a picture. docs/content.md lists the strokes.
#pragma once

#include "bake/rooms/library.h"

namespace vorlani::bake {

/// How far, in tiles, a picture may reach beyond the tiles its prop stands on. A texture has no margin.
constexpr int MARGIN_SIDE = 2, MARGIN_ABOVE = 6, MARGIN_BELOW = 1;

constexpr int PROP_VARIANTS = 4;

/// Everything that shapes one picture of a prop.
struct PropLook {
    const Prop* prop = nullptr;
    const Theme* theme = nullptr;
    Spot size{1, 1};
    int door_column = 0;
    int variant = 0;
    std::array<bool, 4> joined{};  // in the order of SIDES

    auto operator<=>(const PropLook&) const = default;
};

Image paint_prop(const Library& library, const PropLook& look, int frame);

/// `top` laid over `bottom`. A shadow that falls on a lit pixel leaves it lit.
Rgba laid_over(Rgba top, Rgba bottom);

}  // namespace vorlani::bake
