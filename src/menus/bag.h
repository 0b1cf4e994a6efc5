#pragma once

#include "menus/screen.h"

namespace vorlani {

extern const Screen bag_screen;

/// On the first pocket's tab.
void open_bag();

// The two ways back from choosing a creature for an item. The bag reads its lists afresh by itself.
/// The player backed out: the cursor is on the item again, with its prompt open.
void return_to_bag_item();
/// The last one was used: the cursor is on the pocket tabs.
void return_to_bag_pockets();

}  // namespace vorlani
