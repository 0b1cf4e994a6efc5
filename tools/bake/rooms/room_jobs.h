// Bakes each folder of content/maps into a room: its tile sheets, its layers and its list of instances.
#pragma once

#include "bake/job.h"

namespace vorlani::bake {

std::vector<Job> room_jobs(const Path& content);

}  // namespace vorlani::bake
