// Bakes content/music and content/sounds into sounds/<name>.ogg.
#pragma once

#include "bake/job.h"

namespace vorlani::bake {

std::vector<Job> sound_jobs(const Path& content);

/// `vorlani-bake proofread SCORE...`
void proofread_command(const std::vector<std::string>& scores);

}  // namespace vorlani::bake
