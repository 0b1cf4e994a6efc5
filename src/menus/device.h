#pragma once

#include "menus/screen.h"

namespace vorlani {

/// The handheld: species index, remote storage, map, ID card, and a second page of links with a clock.
extern const Screen device_screen;

void open_device();

}  // namespace vorlani
