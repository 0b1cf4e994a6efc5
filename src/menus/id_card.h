#pragma once

#include "menus/screen.h"

namespace vorlani {

extern const Screen id_card_screen;

/// On the side last shown.
void open_id_card();

}  // namespace vorlani
