#pragma once

#include "runtime/entity.h"

// All that this folder needs from later ones, under the folder that defines it.

namespace vorlani {

// frontend

/// The autosave at the end of a room change, which shows no indicator.
void autosave_quietly();

// menus

/// A new camera has been made, and with it every cursor and menu timer starts afresh.
void reset_menus();
/// The camera's update: the map, menu and back keys, and the screens that read their input before drawing.
void step_menus();
/// The camera's draw: the open screen, in room coordinates.
void draw_menus();
/// The camera's GUI draw: the window-size countdown, the pedestal notice and the log-off cover.
void draw_menu_overlays();

// Each of these four sets up its screen and `game.pause`.
/// Sells what `game.shop` holds.
void open_shop();
/// As from a PC, so leaving it closes the menus.
void open_storage();
void open_flight_map();
void TUTORIAL_OPEN();
/// There is a tutorial that the player has not read.
bool TUTORIAL_NEW();

enum class CodeCenter { TRADE, BATTLE };
/// Also notes the terminal, plays the sound and consumes the confirm.
void open_code_center(Entity& terminal, CodeCenter center);

/// The pause menu's cursor is on "Save".
bool save_row_selected();
/// Says that no save is made while a creature stands on a pedestal, and puts the cursor back on the first row.
void show_pedestal_notice();
/// Ends the log-off fade and closes the menu.
void cancel_log_off();
bool quest_log_has_title(int stage);

// scenes

bool on_scene_trigger(const Entity& player);
/// The player overlaps a trigger, and the nearest one's story counter holds the value it waits for.
bool on_armed_scene_trigger(const Entity& player);

// These two fill the queue and create the Cutscene at the player's position.
void start_duplicate_code_scene();
void start_fairy_island_intro();
/// Lays a one-off trigger for scene_ai_heal_party under the player.
void offer_partner_heal(const Entity& player);

/// What happens as a story character turns to that page.
void char_message_action(int character_key, int page);

}  // namespace vorlani
