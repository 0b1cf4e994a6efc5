#pragma once

#include "menus/screen.h"

// The pages about one creature: of the party, of the party during a battle, or of the storage.

namespace vorlani {

class Battle;

extern const Screen info_screen;
extern const Screen stored_info_screen;

void open_info_screen(int party_row);
/// In a battle the pages only show.
void open_info_screen(Battle& battle, int party_row);
/// Of a stored creature only the effort points can be changed.
void open_stored_info_screen(int row);

/// Back from the nickname keyboard; a stored name also closes the menu that led there.
void return_to_info_screen(bool renamed);

}  // namespace vorlani
