#pragma once

namespace vorlani {

/// Fits the game picture to the window, by whatever fraction fills it, and sets `game.scaled`.
void integer_scale();
/// Puts the finished game picture on the window, and has the GUI layer and the pointer follow it.
void present_picture();

}  // namespace vorlani
