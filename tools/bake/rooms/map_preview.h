// The commands with which an author looks at maps. They are run from the project's folder.
#pragma once

#include <string>
#include <vector>

namespace vorlani::bake {

/// Draws a room, a map or the maps of a file, and prints their faults.
void map_command(const std::vector<std::string>& arguments);
/// Draws props side by side in a theme, each with its name.
void props_command(const std::vector<std::string>& arguments);
/// Prints the faults of every room, and fails if there is one.
void check_maps_command(const std::vector<std::string>& arguments);

}  // namespace vorlani::bake
