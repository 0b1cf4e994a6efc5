#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlani {

/// Which pick-ups have been taken during this run.
constexpr std::string_view WORLD_WORKING_FILE = "world_temp_data.sav";

/// Chooses the edition and gives all game, sound, input and text state its start values. The settings file comes after.
void init_all();

/// Empties the creature table, the flying partner, the species index and the enemy party, and rebuilds the moves and
/// learnsets. A new game starts with it.
void init_battles();

/// Notes which release this is in `game.game_version`.
void set_version_info();
/// Switches every developer aid off.
void set_admin();

/// Logs the system information and gives its manufacturer entry.
std::optional<std::string> get_os_info();

/// Takes the resolution of the creatures' battle sheet from "battle_options.ini".
void assign_battle_customization();

}  // namespace vorlani
