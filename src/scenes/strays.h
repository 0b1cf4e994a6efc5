#pragma once

namespace vorlani {

/// Which of Nuu's starters snores in Passaway Caves. It goes by the player's own, and its figure has to agree.
int stray_in_the_crate_species();
/// The same for the one that waits on Route 14.
int stray_by_the_path_species();

}  // namespace vorlani
