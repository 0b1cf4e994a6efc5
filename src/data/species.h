#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/constants.h"
#include "data/elements.h"
#include "data/stats.h"
#include "runtime/names.h"

namespace vorlani {

constexpr int monster_count = 144;

struct species_record {
    PerStat<int> base;
    Element element1;
    Element element2;     // ELEMENT_NONE for a species of one element
    int evolution_level;  // at which it becomes the next species; see evolves()

    constexpr bool evolves() const { return evolution_level > 1; }
    constexpr bool has_element(Element element) const { return element1 == element || element2 == element; }
};

extern const std::array<species_record, monster_count> mondex;

constexpr bool is_species(int id) { return id >= 0 && id < monster_count; }

// In the current language.
std::string species_name(int species);
std::string species_subtitle(int species);
std::string species_description(int species);

/// What a creature says when spoken to, the same in every language.
struct Cry {
    std::string_view text;
    Sound sound;
};
Cry species_cry(int species);

}  // namespace vorlani
