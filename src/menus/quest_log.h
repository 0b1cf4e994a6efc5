#pragma once

// The stages of the main story that the player has reached, shown on the back of the map.

namespace vorlani {

/// Chooses between the texts of the two stages that have more than one.
void build_quest_log();
void select_current_quest();

void step_quest_log();
void draw_quest_log();

}  // namespace vorlani
