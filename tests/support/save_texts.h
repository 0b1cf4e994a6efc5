#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "data/game_state.h"
#include "frontend/slot_format.h"
#include "runtime/ini.h"

// Slot files made by hand, for the tests and the fuzzer.

namespace vorlani {

/// The slot file of a game at its start values, with `edits` laid over it: its keys replace those of the same name.
/// The game refuses a slot file that lacks any key, so one made by hand starts from this.
inline std::string whole_save(std::string_view edits = "") {
    const GameState kept = std::exchange(game, GameState{});
    Ini file;
    write_game(file);
    game = kept;
    // The reader takes the last of two keys of the same name.
    return file.to_text() + std::string(edits);
}

/// A pick-up record as the game writes it, with one pick-up taken in the caves.
inline constexpr std::string_view TAKEN_IN_THE_CAVES = "[rm_caves]\n0 Availability=\"0\"\n0 X=\"16\"\n0 Y=\"32\"\n";

/// Every `from` in the text is `to`.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace vorlani
