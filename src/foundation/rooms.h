/*
 * Names rooms as compile-time constants and turns a name back into its constant by searching
 * ALL_ROOMS, so code can refer to a room directly or find it from text.
 */
#pragma once

#include "runtime/names.h"

namespace vorlani {

inline constexpr Room rm_battle{"rm_battle"};
inline constexpr Room rm_caves{"rm_caves"};
inline constexpr Room rm_choosestarter{"rm_choosestarter"};
inline constexpr Room rm_cutscene{"rm_cutscene"};
inline constexpr Room rm_fairy_forest{"rm_fairy_forest"};
inline constexpr Room rm_houses{"rm_houses"};
inline constexpr Room rm_houses_1{"rm_houses_1"};
inline constexpr Room rm_legendary_01{"rm_legendary_01"};
inline constexpr Room rm_legendary_02{"rm_legendary_02"};
inline constexpr Room rm_maiko_flashback{"rm_maiko_flashback"};
inline constexpr Room rm_maiko_flashback_2{"rm_maiko_flashback_2"};
inline constexpr Room rm_pirateship{"rm_pirateship"};
inline constexpr Room rm_prologue{"rm_prologue"};
inline constexpr Room rm_saves{"rm_saves"};
inline constexpr Room rm_setup{"rm_setup"};
inline constexpr Room rm_splash{"rm_splash"};
inline constexpr Room rm_title{"rm_title"};
inline constexpr Room rm_worldmap{"rm_worldmap"};
inline constexpr Room rm_worldmap_1{"rm_worldmap_1"};
inline constexpr Room rm_xers_base_01{"rm_xers_base_01"};
inline constexpr Room rm_xers_base_02{"rm_xers_base_02"};

// Written by hand beside the constants above: a new room needs an entry here as well, or
// find_room() returns none for its name. The order does not affect the result as long as the names
// differ.
inline constexpr Room ALL_ROOMS[] = {
    rm_battle,
    rm_caves,
    rm_choosestarter,
    rm_cutscene,
    rm_fairy_forest,
    rm_houses,
    rm_houses_1,
    rm_legendary_01,
    rm_legendary_02,
    rm_maiko_flashback,
    rm_maiko_flashback_2,
    rm_pirateship,
    rm_prologue,
    rm_saves,
    rm_setup,
    rm_splash,
    rm_title,
    rm_worldmap,
    rm_worldmap_1,
    rm_xers_base_01,
    rm_xers_base_02,
};

/// The room of that name, or none.
constexpr Room find_room(std::string_view name) {
    // Only a whole name matches: "rm_caves" is found, while "rm_cave" runs through the list and
    // ends in the empty Room.
    for (Room room : ALL_ROOMS) {
        if (room.name() == name) return room;
    }
    return {};
}

}  // namespace vorlani
