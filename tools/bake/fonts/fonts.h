// Bakes content/fonts/fonts.txt into fonts/<index>.font.
#pragma once

#include <vector>

#include "bake/job.h"

namespace vorlani::bake {

std::vector<Job> font_jobs(const Path& content);

}  // namespace vorlani::bake
