#pragma once

#include "menus/screen.h"

// The six party slots: to reorder or inspect, to take an item, or to be sent into a battle.

namespace vorlani {

extern const Screen party_screen;
extern const Screen item_target_screen;

/// On the lead.
void open_party_screen();
/// Asks which creature gets this item of the bag.
void open_item_target(int item);

/// The info screen closes on that slot. Outside battles the slot menu is open again.
void return_to_party(int slot);
void return_to_battle_party(int slot);

}  // namespace vorlani
