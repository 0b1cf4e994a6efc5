// Bakes content/art into the sprite files that the game loads, and draws previews of it.
#pragma once

#include "bake/job.h"

namespace vorlani::bake {

std::vector<Job> sprite_jobs(const Path& content);

/// vorlani-bake show CONTENT WHAT... OUT.png [--scale N] [--back COLOUR]
void show_art(const std::vector<std::string>& arguments);

}  // namespace vorlani::bake
