#pragma once

namespace vorlani {

/// The row of the palette picture that Nuu is always shown in.
constexpr int SECOND_REGION_PALETTE = 20;

/// Fits the game picture to the window, by whatever fraction fills it, and sets `game.scaled`.
void integer_scale();
/// Puts the finished game picture on the window, and has the GUI layer and the pointer follow it.
void present_picture();

}  // namespace vorlani
