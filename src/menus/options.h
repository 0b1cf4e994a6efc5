#pragma once

#include "menus/screen.h"

namespace vorlani {

extern const Screen options_screen;
/// The picture of the keys, reached from the last row of the options.
extern const Screen controls_screen;

/// On the header of the first page.
void open_options();

}  // namespace vorlani
