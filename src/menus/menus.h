#pragma once

#include "data/constants.h"
#include "overworld/neighbours.h"

// What the screens share. The camera gives them their turn through the functions of overworld/neighbours.h.

namespace vorlani {

/// Closes whatever is open and hands the input back to the overworld.
void unpause();

/// Both leave the cursor where it was when the player went on from there.
void return_to_pause_menu();
void return_to_device();

/// The bob of small creature pictures, 1 or -1. It turns every 12 frames.
int mon_hop();
/// The frame for animated marks, such as the red arrow.
int menu_animation();

}  // namespace vorlani
