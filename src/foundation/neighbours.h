#pragma once

#include <optional>
#include <string>

#include "runtime/geometry.h"

// All that this folder needs from later ones, under the folder that defines it.

namespace vorlani {

// data

/// What the tags /name/, /dosh/ and /region/ stand for.
std::string tag_player_name();
double tag_money();
std::string tag_region();
/// The nickname of that row of the creature table, or else its species' name in the current language.
std::string creature_display_name(int row);
/// Sets the global controller's timer 0, which ends in stop_outgoing_bgm().
void arm_music_timer(int frames);
/// The input is held and the player has an interaction target.
bool in_conversation();
void SAVE_SETTINGS();
/// The menu screens that show only some of the touch buttons.
enum class TouchScreen { OTHER, SPECIES_DETAIL, WORLD_MAP, ID_CARD };
TouchScreen touch_screen();

// battle

bool battle_exists();
/// The battle is in its intro, or either side acts, or a move resolves.
bool battle_hides_touch_buttons();

// overworld

/// The player's interaction target is a trainer, fishing spot, obstacle or pedestal with a yes/no question open.
bool conversation_asks_yes_no();
/// The centre of the view, when there is a camera.
std::optional<Point> camera_center();
void remove_camera();

// frontend

/// The name keyboard, the character choice or the language screen is up.
bool prologue_needs_touch_buttons();

// scenes

bool scene_running();
/// Both are false when no scene runs.
bool scene_offers_choice();
bool scene_input_waiting();

}  // namespace vorlani
