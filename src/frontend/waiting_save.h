#pragma once

namespace vorlani {

/// The room has a player who is not yet in their place: its start, or the door they came through, puts them there.
/// Until then they stand where the room's data made them, and a save would strand them there.
bool player_out_of_place();
/// Autosaves in the first frame in which the player is in their place. Asked again meanwhile, it is still one save,
/// with the indicator when any of the wishes wanted it.
void autosave_once_placed(bool quietly);

}  // namespace vorlani
