#pragma once

// All that this folder needs from later ones, under the folder that defines it.

namespace vorlani {

// menus

/// The storage screen's hand holds a creature, which is then in no row and would be missing from a save.
bool creature_lifted();

}  // namespace vorlani
