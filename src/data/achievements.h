#pragma once

#include <string_view>
#include <vector>

namespace vorlani {

/// Unlocks an achievement with the store service, unless it is unlocked already.
void UNLOCK_ACHIEMENT(std::string_view name);

/// The achievements whose conditions the game meets now.
std::vector<std::string_view> earned_achievements();

}  // namespace vorlani
