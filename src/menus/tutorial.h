#pragma once

#include "menus/screen.h"

namespace vorlani {

/// The fairy's help pages, more of which open as the story goes on. She calls TUTORIAL_OPEN().
extern const Screen tutorial_screen;

}  // namespace vorlani
