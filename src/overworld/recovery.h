#pragma once

// Setting things right between rooms.

namespace vorlani {

/// Brings the party, counters, badges and key items into line with the main story. It runs whenever a player is made.
void repair_story_state();
/// Takes the player home, where the party is healed.
void return_home();

}  // namespace vorlani
