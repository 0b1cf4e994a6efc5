#pragma once

#include "menus/screen.h"

namespace vorlani {

extern const Screen nickname_screen;

/// The entry starts empty, whatever the creature is called.
void open_nickname_keyboard(int party_row);

}  // namespace vorlani
