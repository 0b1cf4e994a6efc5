#pragma once

// All that this folder needs from later ones, under the folder that defines it.

namespace vorlani {

class Entity;

// overworld

/// The player, or the flashback avatar; null when the room has neither.
Entity* player_entity();
bool flashback_avatar_exists();
/// Creates the two NightTime overlays, at depths 500 and 200, unless one exists.
void ensure_night_overlay();

// frontend

/// Saves to the slot's autosave twin, with the indicator.
void autosave();
/// Applies the taken pick-ups to the room that has just started.
void load_world();

// menus

/// Shows the area's name for 180 frames, when there is a camera and its banner is not up already.
void start_area_banner();

// scenes

/// Empties the scene queue.
void init_cutscenes();

}  // namespace vorlani
