#pragma once

#include "runtime/geometry.h"

// All that this folder needs from later ones, under the folder that defines it.

namespace vorlani {

class Battle;

// overworld

/// Puts the player and their walk target there, facing left, for a battle on the map.
void stage_player_for_battle(Point place);
/// The Trainer nearest to `near`, if any, takes that picture and stands at `place`, facing right.
void stage_trainer_for_battle(Point near, Point place, int picture);
/// Creates a Monster figure.
void create_monster_figure(Point place, int species, int variant);
/// Gives the Monster figure nearest to `near`, if any, that species and colouring, and shows or hides it.
void restyle_monster_figure(Point near, int species, int variant, bool shown);

/// The Trainer nearest to `near`, if any, goes back to its start position and faces down.
void send_trainer_home(Point near);
/// Puts the player, the follower and both their targets there, facing down. Only called while there is a player.
void return_player_from_battle(Point place);
/// Removes every Camera and creates a new one there.
void recreate_camera(Point place);

// menus

/// A battle has begun: its party screens start afresh.
void reset_battle_party_screens();
/// The battle has gone to BATTLE_PARTY: the slot menu starts closed.
void open_battle_party_screen(const Battle& battle);
// Run in BATTLE_PARTY and BATTLE_PARTY_INFO, between which they switch `battle.menu` themselves. They leave through
// Battle::send_in() and Battle::leave_party_screen(), and draw with (battle.x, battle.y) as the screen's corner.
void step_party_screen(Battle& battle);
void draw_party_screen(Battle& battle);
void step_party_info_screen(Battle& battle);
void draw_party_info_screen(Battle& battle);

}  // namespace vorlani
