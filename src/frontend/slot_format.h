#pragma once

#include <optional>
#include <string_view>

#include "runtime/ini.h"

// The keys of a slot file: the only place that knows which part of the game each one carries.

namespace vorlani {

constexpr std::string_view PLAYER_SECTION = "Player";

constexpr int PLAYABLE_CHARACTERS = 9;

/// What a slot file says without reading its game. A play time is nothing unless it reads as one, and a flag unless it
/// is 0 or 1.
std::optional<double> saved_play_time(const Ini& file);
std::optional<bool> saved_autosave_flag(const Ini& file);
int saved_story_stage(const Ini& file);

/// Overwrites the keys of the running game and leaves all others.
void write_game(Ini& file);

/// Makes the file's game the running one. A number out of its range keeps its present value or takes the nearest one
/// in range; a missing key, or an impossible creature, item or room, changes nothing at all, and gives false.
[[nodiscard]] bool read_game(const Ini& file);
/// Whether read_game() would take the file, without taking it.
bool readable_game(const Ini& file);

}  // namespace vorlani
