#pragma once

#include "data/constants.h"

namespace vorlani {

/// What becomes of the rest of the camera's update after the back key.
enum class AfterBack { GO_ON, STOP };

/// The pass of a frame in which a screen reads its keys.
enum class InputPass { UPDATE, DRAW };

/// One value of `game.pause`. A screen keeps its cursors in its own file, is entered through its own open function,
/// which sets them, and is listed in the table of menus.cpp. Any of the functions may be left out.
struct Screen {
    PauseScreen id = PAUSE_NONE;
    InputPass input = InputPass::UPDATE;
    /// A new camera has been made: forget everything.
    void (*reset)() = nullptr;
    /// The menu or the back key is down. Runs before step(), which is then that of the screen it has gone to.
    AfterBack (*back)() = nullptr;
    void (*step)() = nullptr;
    /// In room coordinates; layout.h has the shortcuts for that.
    void (*draw)() = nullptr;
};

}  // namespace vorlani
