#pragma once

// The items that act at once from the bag, without a creature being chosen.

namespace vorlani {

/// It needs a creature to be chosen instead.
bool is_for_creatures(int item);

/// Does nothing for an item that works by being carried. The hovercraft and the way home close the menus.
void use_field_item(int item);

}  // namespace vorlani
