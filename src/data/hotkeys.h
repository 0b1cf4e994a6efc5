#pragma once

// The keys that work everywhere in the game.

namespace vorlani {

/// Run lock, mute, full screen, screenshot and palettes.
void read_hotkeys();
void read_language_key();
/// Q, W, E, R and Space, all held.
bool soft_reset_chord();
/// Takes the screenshot that the store service asks for, if it does.
void serve_store_screenshot();

}  // namespace vorlani
