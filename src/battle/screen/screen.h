#pragma once

#include "battle/battle.h"

namespace vorlani {

/// The whole picture of a battle in its present state.
void draw_battle(Battle& battle);

// Its parts.

/// The backdrop, the creatures and the trainers.
void draw_stage(const Battle& battle);
void draw_plate(const Battle& battle, Side lead);
/// A card for each creature of both teams.
void draw_team_cards(const Battle& battle);
void draw_stat_stages(const Battle& battle);

void draw_command_menu(const Battle& battle);
void draw_move_menu(const Battle& battle);
void draw_target_menu(const Battle& battle);
void draw_captal_list(const Battle& battle);

}  // namespace vorlani
