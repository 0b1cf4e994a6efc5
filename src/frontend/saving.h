#pragma once

// Saving and loading the slot in use, `game.save_num`. docs/saves.md explains the files and why a power cut cannot
// spoil them.

namespace vorlani {

/// A full save. On failure the slot keeps the game it had, and the player has been told. It is also refused, without
/// a word, while a creature stands on a pedestal or is lifted out of its row, and while a new room's player is not
/// yet in their place.
bool save();
/// Saves to the slot's autosave twin, unless a scene runs or the option is off. Asked for while a new room's player
/// is not yet in their place, it is made once they are.
void autosave();
/// The same without the indicator.
void autosave_quietly();

/// Restores the slot's newest game and asks for its room. A slot that cannot be played changes nothing, neither in
/// the game nor on disk; the player is told.
bool load();

}  // namespace vorlani
