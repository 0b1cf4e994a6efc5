#pragma once

#include <array>
#include <string_view>

namespace vorlani {

enum Element : int {
    ELEMENT_NONE = -1,
    ELEMENT_FIRE,
    ELEMENT_GRASS,
    ELEMENT_WATER,
    ELEMENT_ELECTRIC,
    ELEMENT_DARK,
    ELEMENT_LIGHT,
    ELEMENT_FLYING,
    ELEMENT_FIGHTING,
    ELEMENT_POISON,
    ELEMENT_DRAGON,
    ELEMENT_FAIRY,
    ELEMENT_GHOST,
    ELEMENT_ICE,
};
constexpr int ELEMENT_COUNT = 13;

/// The same in every language.
inline constexpr std::array<std::string_view, ELEMENT_COUNT> element_string{
    "Fire",     "Grass",  "Water",  "Electric", "Dark",  "Light", "Flying",
    "Fighting", "Poison", "Dragon", "Fairy",    "Ghost", "Ice"};

/// The damage multiplier, as `typechart[attacking][defending]`.
extern const std::array<std::array<double, ELEMENT_COUNT>, ELEMENT_COUNT> typechart;

/// The multiplier of a move against a creature of one or two elements.
double TYPE_EFF(Element move, Element defender1, Element defender2);

/// The bonus for using a move of one's own element: 2 for a creature of one element, 1.5 for one of two.
double CHECK_STAB(Element own1, Element own2, Element move);

}  // namespace vorlani
